/*
 * Drives the three calculator windows of a ProgramFixture session through their buttons and boxes,
 * and checks what each window shows. Each test opens a calculator from the main window, which then
 * stays disabled until the calculator closes. Form references taken from session.program stay
 * usable across a close and reopen, so some tests take them before opening. Message boxes are not
 * displayed: the fixture's scripted double records each one, in order, in session.messageBoxes(),
 * where tests count and inspect them.
 */
#include "app/program.h"
#include "calculators/injector.h"
#include "calculators/mspeedcalc.h"
#include "calculators/quartercalc.h"
#include "common/armedtextbox.h"
#include "main/torvmain.h"
#include "platform/label.h"
#include "platform/richtextbox.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace {

// Wording of the generic failure message shown by the drivetrain and quarter-mile windows; it is
// compared character for character, so it must match the program's text exactly.
const char* const calculationError = "An error occured, please check your data and try again.";

// Opens calculator `which` (0 injector, 1 drivetrain, 2 quarter mile) by its main-window button.
Form& openCalculator(ProgramFixture& session, int which) {
    // The button handlers are called directly rather than clicked, and any number other than 0 or
    // 1 opens the quarter-mile calculator.
    switch (which) {
    case 0: session.main.btninjector_Click(); return session.program.injector();
    case 1: session.main.btndtc_Click(); return session.program.mspeedcalc();
    default: session.main.btnet_Click(); return session.program.quartercalc();
    }
}

// The row marks "A:", "B:", ... of calculator `which`.
std::vector<Label*> rowMarks(ProgramFixture& session, int which) {
    // The count differs per calculator: two for the injector, four for the drivetrain and two for
    // the quarter mile, matching the boxes each one reads.
    switch (which) {
    case 0: {
        forms::injector& calc = session.program.injector();
        return {calc.Label2, calc.Label3};
    }
    case 1: {
        forms::mspeedcalc& calc = session.program.mspeedcalc();
        return {calc.Label1, calc.Label2, calc.Label3, calc.Label4};
    }
    default: {
        forms::quartercalc& calc = session.program.quartercalc();
        return {calc.lbla, calc.lblb};
    }
    }
}

void activate(Form& form) {
    // Focus-in and focus-out events reach only an active window, so tests that rely on leaving a
    // box first wait here for the window system to confirm activation.
    QApplication::setActiveWindow(form.window());
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
}

void verifyMessage(const ScriptedMessageBoxes::Shown& shown, const char* text, const char* title,
                   MsgIcon icon) {
    // Every message these tests expect offers only an OK button, so that part is fixed here while
    // the text, title and icon vary by caller.
    QCOMPARE(QString::fromStdString(shown.text), QString(text));
    QCOMPARE(QString::fromStdString(shown.title), QString(title));
    QCOMPARE(shown.buttons, MsgButtons::OK);
    QCOMPARE(shown.icon, icon);
}

// Turns a label's std::string caption into a QString so QCOMPARE can print both sides when they
// differ.
QString caption(const Label* label) { return QString::fromStdString(label->Caption()); }

}  // namespace

class CalculatorWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per calculator; the font test reuses these rows by calling this function from its
    // own _data slot.
    void calculatorHoldsTheMainWindowUntilClosed_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("fuel injector") << 0;
        QTest::newRow("drivetrain") << 1;
        QTest::newRow("quarter mile") << 2;
    }
    void calculatorHoldsTheMainWindowUntilClosed() {
        QFETCH(int, which);
        ProgramFixture session;
        Form& calculator = openCalculator(session, which);
        QVERIFY(!session.main.Enabled());
        QVERIFY(calculator.Visible());
        QVERIFY(calculator.Enabled());
        // Over the main window and kept above it, which takes no close request meanwhile.
        QVERIFY(session.main.window()->geometry().contains(
            calculator.window()->geometry().center()));
        QCOMPARE(calculator.window()->windowHandle()->transientParent(),
                 session.main.window()->windowHandle());
        // Window systems keep only dialogs above the window they belong to.
        QCOMPARE(calculator.window()->windowType(), Qt::Dialog);
        // A close request on the main window while a calculator is open is refused: the main
        // window stays loaded and the calculator stays on screen.
        session.main.window()->close();
        QVERIFY(session.main.isLoaded());
        QVERIFY(calculator.Visible());

        // Passes if close() reports the window closed or the form has unloaded anyway; the next
        // check then demands the unload itself, after which the main window must be enabled and
        // visible again.
        QVERIFY(calculator.window()->close() || !calculator.isLoaded());
        QVERIFY(!calculator.isLoaded());
        QVERIFY(session.main.Enabled());
        QVERIFY(session.main.Visible());
        QVERIFY(session.messageBoxes().empty());
    }

    void rowMarksInFixedPitchAtTheWindowsSize_data() {
        calculatorHoldsTheMainWindowUntilClosed_data();
    }
    void rowMarksInFixedPitchAtTheWindowsSize() {
        QFETCH(int, which);
        ProgramFixture session;
        Form& calculator = openCalculator(session, which);
        // windowType holds the window font's metrics; each row mark is compared with it for size
        // only, so only the family may differ.
        const QFontInfo windowType(calculator.window()->font());
        for (Label* mark : rowMarks(session, which)) {
            const QFontMetrics pitch(mark->font());
            // Equal advances for the narrow 'i' and the wide 'W' show a fixed-pitch font; a
            // proportional font gives them different widths.
            QCOMPARE(pitch.horizontalAdvance('i'), pitch.horizontalAdvance('W'));
            QCOMPARE(QFontInfo(mark->font()).pixelSize(), windowType.pixelSize());
        }
    }

    void injectorReopensWithItsDesignValues() {
        ProgramFixture session;
        forms::injector& injector = session.program.injector();
        openCalculator(session, 0);
        injector.Text1->setText("40");
        injector.Text2->setText(".45");
        injector.btncalc_Click();
        // Confirms that a result was written, so the blank caption after reopening shows a reset
        // rather than a label that was never set.
        QVERIFY(!injector.Label5->Caption().empty());

        injector.window()->close();
        openCalculator(session, 0);
        // The same form object comes back with its design values, 19 and .5, not the 40 and .45
        // typed before the close.
        QCOMPARE(injector.Text1->text(), QString("19"));
        QCOMPARE(injector.Text2->text(), QString(".5"));
        QCOMPARE(caption(injector.Label5), QString());
    }

    void injectorAnswers_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("consumption");
        QTest::addColumn<QString>("answer");
        // The expected figures fit size / consumption × 6.4: 19 / .5 = 38, × 6.4 = 243.2, shown as
        // 243; 60 / .4 gives 960 and 30 / .5 gives 384. The two blanks before the figure are part
        // of the exact text.
        QTest::newRow("defaults") << "19"
                                  << ".5"
                                  << "The maximum supported power is  243hp.";
        QTest::newRow("60 and .4") << "60"
                                   << ".4"
                                   << "The maximum supported power is  960hp.";
        // Only the leading number of "30lb" is read, so it computes as 30.
        QTest::newRow("30lb is used as 30") << "30lb"
                                            << ".5"
                                            << "The maximum supported power is  384hp.";
    }
    void injectorAnswers() {
        QFETCH(QString, size);
        QFETCH(QString, consumption);
        QFETCH(QString, answer);
        ProgramFixture session;
        forms::injector& injector = session.program.injector();
        openCalculator(session, 0);
        injector.Text1->setText(size);
        injector.Text2->setText(consumption);
        injector.btncalc_Click();
        QCOMPARE(caption(injector.Label5), answer);
    }

    void injectorRangeCheckOnLeaving_data() {
        QTest::addColumn<bool>("sizeBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");  // the box's text after leaving
        // The size box keeps values from 19 to 60 and the consumption box values from .4 to .6,
        // both ends included; anything else is replaced by the design value, 19 or .5. "lots"
        // reads 0, which is below 19.
        QTest::newRow("18.9") << true << "18.9"
                              << "19";
        QTest::newRow("19 stays") << true << "19"
                                  << "19";
        QTest::newRow("60 stays") << true << "60"
                                  << "60";
        QTest::newRow("60.01") << true << "60.01"
                               << "19";
        QTest::newRow("letters only") << true << "lots"
                                      << "19";
        QTest::newRow("30lb stays") << true << "30lb"
                                    << "30lb";
        QTest::newRow(".39") << false << ".39"
                             << ".5";
        QTest::newRow(".4 stays") << false << ".4"
                                  << ".4";
        QTest::newRow(".6 stays") << false << ".6"
                                  << ".6";
        QTest::newRow("0.6 stays") << false << "0.6"
                                   << "0.6";
        QTest::newRow(".61") << false << ".61"
                             << ".5";
    }
    void injectorRangeCheckOnLeaving() {
        QFETCH(bool, sizeBox);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        ProgramFixture session;
        forms::injector& injector = session.program.injector();
        openCalculator(session, 0);
        activate(injector);
        ArmedTextBox* box = sizeBox ? injector.Text1 : injector.Text2;
        ArmedTextBox* other = sizeBox ? injector.Text2 : injector.Text1;
        // MouseFocusReason gives focus as a click would; focusing arms the box, and the later
        // armed() check shows that leaving disarms it.
        box->setFocus(Qt::MouseFocusReason);
        QVERIFY(box->armed());
        box->setText(typed);

        // Moving focus to the other box is the act of leaving that runs the range check.
        other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(box->text(), left);
        QVERIFY(!box->armed());
        // Unchanged text means the value was accepted and no message appeared; replaced text means
        // exactly one message, with no icon, worded for the box that was left.
        if (left == typed) {
            QVERIFY(session.messageBoxes().empty());
        } else {
            QCOMPARE(session.messageBoxes().size(), std::size_t(1));
            if (sizeBox)
                verifyMessage(session.messageBoxes()[0],
                              "The value you entered is invalid.  Please enter a valid injector "
                              "size.",
                              "Invalid Injector Size", MsgIcon::None);
            else
                verifyMessage(session.messageBoxes()[0],
                              "Your Brake Fuel Consumption Coefficent should be between 0.4 and "
                              "0.6. Please enter a valid number.",
                              "Invalid Coefficent", MsgIcon::None);
        }
    }

    // Closing the window is not leaving the box: a figure being typed is dropped unchecked.
    void injectorClosesWithoutCheckingTheBoxBeingTyped() {
        ProgramFixture session;
        forms::injector& injector = session.program.injector();
        openCalculator(session, 0);
        activate(injector);
        injector.Text1->setFocus(Qt::MouseFocusReason);
        injector.Text1->setText("5");
        // Text1 still has focus and holds 5, below the floor of 19, yet closing must unload the
        // form without any message.
        injector.window()->close();
        QVERIFY(!injector.isLoaded());
        QVERIFY(session.messageBoxes().empty());
    }

    void injectorShowsItsHelpText() {
        ProgramFixture session;
        openCalculator(session, 0);
        // The help box is filled from the program folder the fixture supplies; "lb/hr" is just
        // text expected to appear in it.
        QVERIFY(session.program.injector().txtboxinjector->toPlainText().contains("lb/hr"));
    }

    void injectorWithoutItsHelpFileOpensWithAnEmptyHelpBox() {
        // A folder under the temporary directory that does not exist: the window must still open
        // with an empty help box and calculate from its design values, giving 243hp.
        ProgramFixture session(QDir::tempPath().toStdString() + "/no such folder");
        session.main.btninjector_Click();
        forms::injector& injector = session.program.injector();
        QVERIFY(injector.Visible());
        QVERIFY(injector.txtboxinjector->document()->isEmpty());
        injector.btncalc_Click();
        QCOMPARE(caption(injector.Label5), QString("The maximum supported power is  243hp."));
    }

    void drivetrainChoosingAQuantity() {
        ProgramFixture session;
        forms::mspeedcalc& calc = session.program.mspeedcalc();
        openCalculator(session, 1);
        QCOMPARE(calc.calcindex, 0);
        // A typed figure and an answer are planted first so that choosing a quantity can be seen
        // to clear them.
        calc.txtinput[1]->setText("1");
        calc.Lblanswer->setCaption("The cars speed is  73.78 mph.");

        calc.btnselect[3]->click();
        QCOMPARE(calc.calcindex, 3);
        // The options only mirror the choice: just the chosen one is checked and enabled, and the
        // other four are disabled.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(calc.optselect[i]->isChecked(), i == 3);
            QCOMPARE(calc.optselect[i]->isEnabled(), i == 3);
        }
        for (QLineEdit* box : calc.txtinput) QCOMPARE(box->text(), QString());
        QCOMPARE(caption(calc.Lblanswer), QString());
        // The descriptions list the four known quantities without the chosen one, here rear end
        // gear, so boxes 2 and 3 read transmission gear and tyre circumference.
        QCOMPARE(caption(calc.Lbldesc[2]), QString("Transmission gear"));
        QCOMPARE(caption(calc.Lbldesc[3]), QString("Rear tire circumference (in.)"));

        calc.window()->close();
        openCalculator(session, 1);
        // Closing and reopening brings back choice 0, car speed, with its option checked and the
        // others disabled again.
        QCOMPARE(calc.calcindex, 0);
        QVERIFY(calc.optselect[0]->isChecked());
        QVERIFY(!calc.optselect[3]->isEnabled());
        QCOMPARE(caption(calc.Lbldesc[0]), QString("Engine speed (RPM)"));
    }

    void drivetrainCalculates() {
        ProgramFixture session;
        forms::mspeedcalc& calc = session.program.mspeedcalc();
        openCalculator(session, 1);
        // Worked through: 3000 rpm / 3.08 gives a tyre rpm of 974.03; × 80 in. / 1055.9997 gives
        // 73.7898 mph, which is cut to " 73.78".
        const char* typed[] = {"3000", "1", "3.08", "80"};
        for (int i = 0; i < 4; ++i) calc.txtinput[i]->setText(typed[i]);
        calc.btncalc->click();
        QCOMPARE(caption(calc.Lblanswer), QString("The cars speed is  73.78 mph."));
        QVERIFY(session.messageBoxes().empty());
    }

    // Empty boxes read 0; a zero divisor is answered by a message and the last answer stays.
    void drivetrainFailureKeepsTheAnswer() {
        ProgramFixture session;
        forms::mspeedcalc& calc = session.program.mspeedcalc();
        openCalculator(session, 1);
        calc.btncalc->click();
        QCOMPARE(session.messageBoxes().size(), std::size_t(1));
        verifyMessage(session.messageBoxes()[0], calculationError, "Error", MsgIcon::Exclamation);
        QCOMPARE(caption(calc.Lblanswer), QString());

        const char* typed[] = {"3000", "1", "3.08", "80"};
        for (int i = 0; i < 4; ++i) calc.txtinput[i]->setText(typed[i]);
        calc.btncalc->click();
        // The third click fails on a zero transmission gear; rpmtire still holds 3000 / 3.08 from
        // the second, successful click, so a failure leaves it untouched.
        calc.txtinput[1]->setText("0");
        calc.btncalc->click();
        QCOMPARE(session.messageBoxes().size(), std::size_t(2));
        QCOMPARE(caption(calc.Lblanswer), QString("The cars speed is  73.78 mph."));
        QCOMPARE(calc.rpmtire, 3000 / 3.08);
    }

    void quarterMileChoosingAQuantity() {
        ProgramFixture session;
        forms::quartercalc& calc = session.program.quartercalc();
        openCalculator(session, 2);
        // calcindex is a float in this window, unlike the drivetrain's int, so it is compared with
        // 0.0f.
        QCOMPARE(calc.calcindex, 0.0f);
        QCOMPARE(caption(calc.Lbldesc[1]),
                 QString("Enter your vehicles elapse time in seconds here."));
        calc.txtinput[0]->setText("3200");
        calc.Lblanswer->setCaption(" 366hp.");

        // Choice 3 solves for weight, so box A now asks for peak horsepower; the box and the
        // answer are cleared, as in the drivetrain window.
        calc.btnchoice[3]->click();
        QCOMPARE(calc.calcindex, 3.0f);
        for (int i = 0; i < 4; ++i) QCOMPARE(calc.Optchoice[i]->isChecked(), i == 3);
        QCOMPARE(caption(calc.Lbldesc[0]), QString("Enter your vehicles peak horsepower here."));
        QCOMPARE(calc.txtinput[0]->text(), QString());
        QCOMPARE(caption(calc.Lblanswer), QString());
    }

    // An answer replaces the last one; a refusal is a message, and the last answer stays.
    void quarterMileAnswersAndRefusals_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        // last is planted as the previous answer before each run; refusal rows expect it to be
        // still shown.
        const QString last = " 15sec.";
        // 3200 lb and 12 s give 366.01 hp, shown as 366; solving for elapsed time with 366 hp
        // gives back 12.
        QTest::newRow("horsepower") << 0 << "3200" << "12" << " 366hp." << "";
        QTest::newRow("elapsed time") << 2 << "3200" << "366" << " 12sec." << "";
        QTest::newRow("weight from 0 hp") << 3 << "0" << "12" << " 0lbs." << "";
        // A truly empty box is refused with its own message before any arithmetic.
        QTest::newRow("box B empty") << 0 << "3200" << "" << last
                                     << "You must enter all the required information.";
        QTest::newRow("box A empty") << 3 << "" << "12" << last
                                     << "You must enter all the required information.";
        // A blank is not an empty box: it reads 0, a zero divisor here.
        QTest::newRow("elapsed time a blank") << 0 << "3200" << " " << last << calculationError;
        // Weight 0 is a zero divisor when solving for trap speed, and it fails with the generic
        // error.
        QTest::newRow("zero weight for trap speed") << 1 << "0" << "366" << last << calculationError;
        QTest::newRow("negative elapsed time quotient")
            << 2 << "-3200" << "366" << last << calculationError;
    }
    void quarterMileAnswersAndRefusals() {
        QFETCH(int, solvedFor);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        ProgramFixture session;
        forms::quartercalc& calc = session.program.quartercalc();
        openCalculator(session, 2);
        // The choice is clicked first because choosing clears both boxes and the answer; the
        // planted answer and texts must come after it.
        calc.btnchoice[solvedFor]->click();
        calc.Lblanswer->setCaption(" 15sec.");
        calc.txtinput[0]->setText(a);
        calc.txtinput[1]->setText(b);
        calc.btncalc->click();
        QCOMPARE(caption(calc.Lblanswer), answer);
        if (message.isEmpty()) {
            QVERIFY(session.messageBoxes().empty());
        } else {
            QCOMPARE(session.messageBoxes().size(), std::size_t(1));
            verifyMessage(session.messageBoxes()[0], qPrintable(message), "Error",
                          MsgIcon::Exclamation);
        }
        // Neither an answer nor a refusal closes the calculator or hands control back to the main
        // window.
        QVERIFY(calc.Visible());
        QVERIFY(!session.main.Enabled());
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "tst_calculatorwindows.moc"
