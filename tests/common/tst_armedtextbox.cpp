/*
 * Checks ArmedTextBox, a line edit that arms when it takes the focus: it turns white on blue, and
 * its first key either empties the old text or keeps it, then it disarms back to black on white.
 * Boxes builds an active window holding the box and a plain QLineEdit, and it parks the focus on
 * the plain box so that enter() and leave() are real focus moves. The tests send QTest key clicks
 * and raw focus events. They watch the GotFocus, LostFocus, KeyDown, KeyPress and Change signals
 * through spies or lambdas, read the armed state and palette colours at each step, and check the
 * platformKeyCode mapping on its own.
 */
#include "common/armedtextbox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

namespace {

// Armed colours are white text on a blue base, and disarmed colours are black text on white.
const QColor white(255, 255, 255);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// A shown, active window with the box under test and a plain box to move the focus to.
struct Boxes {
    QWidget window;
    ArmedTextBox box;
    QLineEdit other;

    explicit Boxes(ArmedTextBox::LeaveOrder order = ArmedTextBox::LeaveOrder::ColoursFirst)
        : box(&window, order), other(&window) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(&box);
        layout->addWidget(&other);
        // Every test starts from the text "4.030", which is 5 characters long, so caret 5 is its
        // end.
        box.setText("4.030");
        window.show();
        // The window must be active, or setFocus would not give the box real focus events.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Parking the focus on the other box keeps the box under test disarmed until enter() moves
        // the focus in.
        other.setFocus(Qt::OtherFocusReason);
    }
    // MouseFocusReason stands for clicking into the box; firstKey also tries TabFocusReason.
    void enter() { box.setFocus(Qt::MouseFocusReason); }
    void leave() { other.setFocus(Qt::MouseFocusReason); }

    QColor textColour() const { return box.palette().color(QPalette::Text); }
    QColor backColour() const { return box.palette().color(QPalette::Base); }
};

}  // namespace

// Registers the enums, so they can be used as QTest data columns.
Q_DECLARE_METATYPE(ArmedTextBox::LeaveOrder)
Q_DECLARE_METATYPE(Qt::FocusReason)

class ArmedTextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void focusArmsAndLeavingWithoutAKeyKeepsTheText() {
        Boxes boxes;
        QSignalSpy gotFocus(&boxes.box, &ArmedTextBox::GotFocus);
        QSignalSpy lostFocus(&boxes.box, &ArmedTextBox::LostFocus);
        // The box does not arm until it has had the focus.
        QVERIFY(!boxes.box.armed());

        boxes.enter();
        QVERIFY(boxes.box.armed());
        QCOMPARE(boxes.textColour(), white);
        QCOMPARE(boxes.backColour(), blue);
        QCOMPARE(gotFocus.count(), 1);

        boxes.leave();
        QVERIFY(!boxes.box.armed());
        QCOMPARE(boxes.textColour(), black);
        QCOMPARE(boxes.backColour(), white);
        // Leaving without a key disarms and restores the colours but keeps the text.
        QCOMPARE(boxes.box.text(), QString("4.030"));
        QCOMPARE(lostFocus.count(), 1);
    }

    void firstKey_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("text");
        // The caret is set before the focus arrives, so the keys act from that position.
        QTest::addColumn<Qt::FocusReason>("reason");  // how the box took the focus
        QTestEventList keys;
        const Qt::FocusReason click = Qt::MouseFocusReason, tab = Qt::TabFocusReason;

        keys.addKeyClick(Qt::Key_Backspace);
        // With the caret at the end, an armed Backspace clears all of "4.030", not just its last
        // character.
        QTest::newRow("Backspace empties the whole text") << 5 << keys << "" << click;
        keys.clear();
        keys.addKeyClick(Qt::Key_Delete);
        QTest::newRow("Delete empties") << 0 << keys << "" << click;
        keys.clear();
        keys.addKeyClick(Qt::Key_Return);
        QTest::newRow("Enter empties") << 5 << keys << "" << click;
        keys.clear();
        keys.addKeyClick('5');
        QTest::newRow("a digit replaces the text") << 2 << keys << "5" << click;
        keys.clear();
        keys.addKeyClick('.');
        QTest::newRow("the point replaces the text") << 2 << keys << "." << click;
        keys.clear();
        keys.addKeyClick('\'');
        // The apostrophe's Qt key number equals the Right-arrow code, yet it still replaces the
        // text like any other typed character.
        QTest::newRow("apostrophe is not the Right arrow") << 2 << keys << "'" << click;
        keys.clear();
        keys.addKeyClick(Qt::Key_Right);
        keys.addKeyClick('7');
        // Right moves the caret from 1 to 2 and disarms the box, so '7' is inserted: "4." + "7" +
        // "030" = "4.7030".
        QTest::newRow("Right keeps the text, a digit lands at the caret")
            << 1 << keys << "4.7030" << click;
        keys.clear();
        keys.addKeyClick(Qt::Key_Left);
        keys.addKeyClick('9');
        // Left moves the caret from 1 to 0, so '9' gives "94.030".
        QTest::newRow("Left keeps the text") << 1 << keys << "94.030" << click;
        keys.clear();
        keys.addKeyClick('%', Qt::ShiftModifier);  // Shift goes down first
        // The Shift press alone disarms the box without emptying it, so '%' is inserted at caret
        // 1.
        QTest::newRow("Shift then a shifted character inserts it") << 1 << keys << "4%.030" << click;
        keys.clear();
        keys.addKeyClick(Qt::Key_V, Qt::ControlModifier);  // Ctrl goes down first
        // The Ctrl press empties the box, then Ctrl+V pastes the clipboard text "3.875" that
        // firstKey sets.
        QTest::newRow("Ctrl empties, then V pastes") << 2 << keys << "3.875" << click;
        keys.clear();
        keys.addKeyClick('%', Qt::ShiftModifier);  // tabbing in selects nothing to replace
        QTest::newRow("Shift after tabbing in inserts") << 1 << keys << "4%.030" << tab;
    }
    void firstKey() {
        QFETCH(int, caret);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, text);
        QFETCH(Qt::FocusReason, reason);
        QApplication::clipboard()->setText("3.875");
        Boxes boxes;
        // Sets the caret before the focus, using the focus reason from the data row, and the box
        // must be armed either way.
        boxes.box.setCursorPosition(caret);
        boxes.box.setFocus(reason);
        QVERIFY(boxes.box.armed());

        // After any first key the box is disarmed and black on white again.
        keys.simulate(&boxes.box);
        QCOMPARE(boxes.box.text(), text);
        QVERIFY(!boxes.box.armed());
        QCOMPARE(boxes.textColour(), black);
        QCOMPARE(boxes.backColour(), white);
    }

    void secondKeyNeverEmptiesAgain() {
        Boxes boxes;
        boxes.enter();
        QTest::keyClick(&boxes.box, '1');
        QTest::keyClick(&boxes.box, '2');
        QCOMPARE(boxes.box.text(), QString("12"));
        // Once disarmed, Backspace deletes one character, just as in a plain box.
        QTest::keyClick(&boxes.box, Qt::Key_Backspace);
        QCOMPARE(boxes.box.text(), QString("1"));

        boxes.leave();
        // Leaving and coming back arms the box again, so '3' replaces "1".
        boxes.enter();
        QTest::keyClick(&boxes.box, '3');
        QCOMPARE(boxes.box.text(), QString("3"));
    }

    void keyDownSeesTheKeyAfterTheArmedRuleAndBeforeItsEffect() {
        Boxes boxes;
        QStringList seen;
        // Logs the key code, shift flag, text and armed state each time KeyDown is raised.
        connect(&boxes.box, &ArmedTextBox::KeyDown, [&](int code, int shift) {
            seen << QString("%1/%2 '%3' %4")
                        .arg(code)
                        .arg(shift)
                        .arg(boxes.box.text())
                        .arg(boxes.box.armed() ? "armed" : "disarmed");
        });
        boxes.enter();
        QTest::keyClick(&boxes.box, '%', Qt::ShiftModifier);
        QTest::keyClick(&boxes.box, '5');
        // The Shift press (16) has already disarmed the box with the text untouched. '%' reports
        // 53 with shift before it is inserted, and '5' also reports 53 but without shift, and sees
        // "4.030%".
        QCOMPARE(seen, QStringList({"16/1 '4.030' disarmed", "53/1 '4.030' disarmed",
                                    "53/0 '4.030%' disarmed"}));
    }

    void keyPressReportsTypedCharactersAndMaySwallowThem() {
        Boxes boxes;
        QList<int> typed;
        // The handler gets the character by reference; setting it to 0 swallows it.
        connect(&boxes.box, &ArmedTextBox::KeyPress, [&](int& ascii) {
            typed << ascii;
            if (ascii == '7') ascii = 0;
        });
        boxes.enter();
        QTest::keyClick(&boxes.box, '7');
        // A swallowed first key still empties the armed box.
        QCOMPARE(boxes.box.text(), QString());
        QTest::keyClick(&boxes.box, '8');
        QTest::keyClick(&boxes.box, Qt::Key_Left);
        QTest::keyClick(&boxes.box, Qt::Key_Return);
        QCOMPARE(boxes.box.text(), QString("8"));
        // The Left arrow is not reported as a character. Return arrives as 13 and, now that the
        // box is disarmed, leaves "8" in place.
        QCOMPARE(typed, QList<int>({'7', '8', 13}));
    }

    void programTextKeepsTheStateAndRaisesChange() {
        Boxes boxes;
        QSignalSpy change(&boxes.box, &ArmedTextBox::Change);
        boxes.enter();
        // Setting the text from code while armed keeps the box armed and raises one Change.
        boxes.box.setText(" 4.125");
        QVERIFY(boxes.box.armed());
        QCOMPARE(change.count(), 1);

        QTest::keyClick(&boxes.box, Qt::Key_Right);
        // After Right has disarmed the box, setting the text from code leaves it disarmed.
        boxes.box.setText(" 4.25");
        QVERIFY(!boxes.box.armed());
        QCOMPARE(change.count(), 2);
    }

    void emptyingByTheFirstKeyRaisesChange() {
        Boxes boxes;
        QStringList texts;
        connect(&boxes.box, &ArmedTextBox::Change, [&] { texts << boxes.box.text(); });
        boxes.enter();
        QTest::keyClick(&boxes.box, '6');
        // The first key raises Change twice: once with "" after emptying, and once with "6".
        QCOMPARE(texts, QStringList({"", "6"}));
    }

    void leaveOrder_data() {
        QTest::addColumn<ArmedTextBox::LeaveOrder>("order");
        QTest::addColumn<bool>("armedDuringLeaveWork");
        // With ColoursFirst the box is already disarmed when LostFocus runs; with WorkFirst it is
        // still armed.
        QTest::newRow("colours first") << ArmedTextBox::LeaveOrder::ColoursFirst << false;
        QTest::newRow("work first") << ArmedTextBox::LeaveOrder::WorkFirst << true;
    }
    void leaveOrder() {
        QFETCH(ArmedTextBox::LeaveOrder, order);
        QFETCH(bool, armedDuringLeaveWork);
        Boxes boxes(order);
        QList<bool> seen;
        // Records whether the box is still armed while the LostFocus handlers run.
        connect(&boxes.box, &ArmedTextBox::LostFocus, [&] { seen << boxes.box.armed(); });
        boxes.enter();
        boxes.leave();
        QCOMPARE(seen, QList<bool>({armedDuringLeaveWork}));
        QVERIFY(!boxes.box.armed());
    }

    // A message box or another active window takes the focus away for a while; the user has not
    // left the box, so it neither leaves nor arms again.
    void windowActivationIsNotLeavingTheBox() {
        Boxes boxes;
        QSignalSpy gotFocus(&boxes.box, &ArmedTextBox::GotFocus);
        QSignalSpy lostFocus(&boxes.box, &ArmedTextBox::LostFocus);
        boxes.enter();
        QTest::keyClick(&boxes.box, '1');

        // The focus events are sent directly with ActiveWindowFocusReason, to mimic another window
        // taking the focus and giving it back.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&boxes.box, &away);
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&boxes.box, &back);

        QTest::keyClick(&boxes.box, '2');
        // No second arming happened, so '2' is added to "1" instead of replacing it.
        QCOMPARE(boxes.box.text(), QString("12"));
        QCOMPARE(gotFocus.count(), 1);
        QCOMPARE(lostFocus.count(), 0);
    }

    void platformKeyCode_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 9;
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << 16;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << 17;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
        QTest::newRow("Home") << int(Qt::Key_Home) << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
        QTest::newRow("digit") << int(Qt::Key_7) << 55;
        QTest::newRow("letter") << int(Qt::Key_Q) << 81;
        QTest::newRow("point") << int(Qt::Key_Period) << 190;
        // The keypad bit is combined with the key number; keypad keys get codes of their own (101
        // and 110), not those of the main keys.
        QTest::newRow("keypad digit") << (int(Qt::Key_5) | int(Qt::KeypadModifier)) << 101;
        QTest::newRow("keypad point") << (int(Qt::Key_Period) | int(Qt::KeypadModifier)) << 110;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        // Characters whose Qt key numbers equal arrow codes must not read as arrows.
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << 222;
        // Percent, ampersand and opening parenthesis share the codes of the 5, 7 and 9 keys, not
        // the arrow codes that equal their Qt numbers.
        QTest::newRow("percent") << int(Qt::Key_Percent) << 53;
        QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << 55;
        QTest::newRow("opening parenthesis") << int(Qt::Key_ParenLeft) << 57;
        // A key with no mapping gives 0.
        QTest::newRow("unknown") << int(Qt::Key_Eacute) << 0;
    }
    void platformKeyCode() {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        // The global qualifier is needed because this slot's own name hides the free function.
        QCOMPARE(::platformKeyCode(qtKey), code);
    }
};

// QTEST_MAIN is used because the box, the windows and the clipboard need an application object.
QTEST_MAIN(ArmedTextBoxTest)
#include "tst_armedtextbox.moc"
