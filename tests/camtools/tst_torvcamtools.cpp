// The cam toolkit window: its boxes around the build's cam, the keys and focus changes that run
// its arithmetic, "Use This Cam" and "Cancel", and the reload that replaces unused figures.
#include "app/program.h"
#include "camtools/torvcamtools.h"
#include "common/armedtextbox.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "platform/colours.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

const std::string stockCam = " 214/204   444/444   116/116   116    HR";

// The program started on the stock build, and the toolkit opened from the main window.
struct Toolkit : ProgramFixture {
    forms::torvcamtools& tools = program.torvcamtools();

    Toolkit() { main.Command2_Click(); }

    QStringList upperBoxes() const {
        return {tools.txtIntDur->text(), tools.txtExhDur->text(), tools.txtIntCL->text(),
                tools.txtExhCL->text(),  tools.txtLobeSep->text(), tools.txtAdvance->text()};
    }
    QStringList eventBoxes() const {
        return {tools.txtIntOpen->text(), tools.txtIntClose->text(), tools.txtExhOpen->text(),
                tools.txtExhClose->text()};
    }
};

// The box's own events, as the user's Enter key and leaving the box raise them.
void pressEnter(ArmedTextBox* box) {
    int key = 13;
    emit box->KeyPress(key);
}
void leave(ArmedTextBox* box) { emit box->LostFocus(); }

const QStringList stockUpper = {"214", "204", "116", "116", " 116", " 0"};
const QStringList stockEvents = {"-9", " 43", " 38", "-14"};

}  // namespace

class TorvcamtoolsTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheBuildsCamBesideTheMainWindow_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Analyze under Customize Cam") << false;
        QTest::newRow("Cam Toolkit menu item") << true;
    }
    void opensOnTheBuildsCamBesideTheMainWindow() {
        QFETCH(bool, fromMenu);
        ProgramFixture p;
        auto& main = p.main;
        fromMenu ? main.mnucamtool_Click() : main.Command2_Click();
        auto& tools = p.program.torvcamtools();
        QVERIFY(tools.Visible());
        QVERIFY(main.Visible());
        QVERIFY(main.Enabled());
        QCOMPARE(tools.window()->windowTitle(), "Camshaft Timing Toolkit");
        QCOMPARE(tools.txtIntDur->text(), "214");
        QCOMPARE(tools.txtExhClose->text(), "-14");
    }

    // Retyped events give back the cam whichever event box runs the arithmetic.
    void retypedEventsGiveBackTheCam_data() {
        QTest::addColumn<int>("eventBox");
        QTest::addColumn<bool>("byLeaving");
        const char* names[] = {"intake opens", "intake closes", "exhaust opens", "exhaust closes"};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("Enter in %s", names[i]) << i << false;
            QTest::addRow("leaving %s", names[i]) << i << true;
        }
    }
    void retypedEventsGiveBackTheCam() {
        QFETCH(int, eventBox);
        QFETCH(bool, byLeaving);
        Toolkit t;
        for (auto* box : {t.tools.txtIntDur, t.tools.txtExhDur, t.tools.txtIntCL, t.tools.txtExhCL,
                          t.tools.txtLobeSep, t.tools.txtAdvance})
            box->setText("1");
        ArmedTextBox* events[] = {t.tools.txtIntOpen, t.tools.txtIntClose, t.tools.txtExhOpen,
                                  t.tools.txtExhClose};
        events[0]->setText("-9");
        events[1]->setText("43");
        events[2]->setText("38");
        events[3]->setText("-14");
        byLeaving ? leave(events[eventBox]) : pressEnter(events[eventBox]);
        QCOMPARE(t.upperBoxes(), QStringList({" 214", " 204", " 116", " 116", " 116", " 0"}));
        QCOMPARE(t.eventBoxes(), QStringList({"-9", "43", "38", "-14"}));
    }

    void otherKeysRunNothing() {
        Toolkit t;
        t.tools.txtIntOpen->setText("0");
        t.tools.txtLobeSep->setText("110");
        int key = '5';
        emit t.tools.txtIntOpen->KeyPress(key);
        emit t.tools.txtLobeSep->KeyPress(key);
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", "116", "116", "110", " 0"}));
        QCOMPARE(t.tools.txtIntOpen->text(), "0");
    }

    void centrelinesGiveSeparationAdvanceAndEvents_data() {
        QTest::addColumn<bool>("exhaustBox");
        QTest::addColumn<bool>("byLeaving");
        QTest::newRow("Enter in intake") << false << false;
        QTest::newRow("leaving intake") << false << true;
        QTest::newRow("Enter in exhaust") << true << false;
        QTest::newRow("leaving exhaust") << true << true;
    }
    void centrelinesGiveSeparationAdvanceAndEvents() {
        QFETCH(bool, exhaustBox);
        QFETCH(bool, byLeaving);
        Toolkit t;
        t.tools.txtIntCL->setText("107");
        t.tools.txtExhCL->setText("118");
        auto* box = exhaustBox ? t.tools.txtExhCL : t.tools.txtIntCL;
        byLeaving ? leave(box) : pressEnter(box);
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", "107", "118", " 112.5", " 5.5"}));
        QCOMPARE(t.eventBoxes(), QStringList({" 0", " 34", " 40", "-16"}));
    }

    void advanceTenWithEnterThenLeavingGivesEight() {
        Toolkit t;
        t.tools.txtAdvance->setText("10");
        pressEnter(t.tools.txtAdvance);
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", " 106", " 126", " 116", "10"}));
        QCOMPARE(t.eventBoxes(), QStringList({" 1", " 33", " 48", "-24"}));
        leave(t.tools.txtAdvance);
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", " 108", " 124", " 116", "8"}));
        QCOMPARE(t.eventBoxes(), QStringList({"-1", " 35", " 46", "-22"}));
        t.tools.txtAdvance->setText("-12");
        leave(t.tools.txtAdvance);
        QCOMPARE(t.tools.txtAdvance->text(), "-8");
        QCOMPARE(t.tools.txtIntCL->text(), " 124");
    }

    // The user's own keys through the armed boxes: the first key replaces the figure shown,
    // Enter computes with it, Tab leaves the box and holds the advance to 8.
    void typedAdvanceWithEnterThenTab() {
        Toolkit t;
        QApplication::setActiveWindow(t.tools.window());
        QVERIFY(QTest::qWaitForWindowActive(t.tools.window()));
        t.tools.txtAdvance->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(t.tools.txtAdvance, "10");
        QTest::keyClick(t.tools.txtAdvance, Qt::Key_Return);
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", " 106", " 126", " 116", "10"}));
        QTest::keyClick(t.tools.txtAdvance, Qt::Key_Tab);
        QVERIFY(t.tools.txtIntOpen->hasFocus());
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", " 108", " 124", " 116", "8"}));
        QCOMPARE(t.eventBoxes(), QStringList({"-1", " 35", " 46", "-22"}));
        QCOMPARE(t.tools.txtAdvance->palette().color(QPalette::Base), QColor(Qt::white));

        // Leaving intake opens computes from the events; then Enter as the first key empties
        // the centreline box, and the events empty too.
        t.tools.txtIntCL->setFocus(Qt::MouseFocusReason);
        QCOMPARE(t.upperBoxes(), QStringList({" 214", " 204", " 108", " 124", " 116", " 8"}));
        QTest::keyClick(t.tools.txtIntCL, Qt::Key_Return);
        QCOMPARE(t.upperBoxes(), QStringList({" 214", " 204", "", " 124", " 116", " 8"}));
        QCOMPARE(t.eventBoxes(), QStringList({"", "", "", ""}));
    }

    // One figure typed over the stock cam, then Enter or leaving in a box: the arithmetic that
    // box feeds runs, and only that.
    void typedFigureRunsTheArithmeticOfItsBox_data() {
        QTest::addColumn<int>("typedIn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("runIn");
        QTest::addColumn<bool>("byLeaving");
        QTest::addColumn<QStringList>("upper");
        QTest::addColumn<QStringList>("events");
        enum { IntDur, ExhDur, IntCL, ExhCL, LobeSep, Advance };
        QTest::newRow("separation, Enter")
            << int(LobeSep) << "110" << int(LobeSep) << false
            << QStringList{"214", "204", " 110", " 110", "110", " 0"}
            << QStringList{"-3", " 37", " 32", "-8"};
        QTest::newRow("intake duration emptied, Enter in the exhaust's")
            << int(IntDur) << "" << int(ExhDur) << false
            << QStringList{"", "204", " 116", " 116", " 116", " 0"} << QStringList{"", "", "", ""};
        QTest::newRow("intake duration, leaving changes nothing else")
            << int(IntDur) << "230" << int(IntDur) << true
            << QStringList{"230", "204", "116", "116", " 116", " 0"} << stockEvents;
        QTest::newRow("intake duration, Enter")
            << int(IntDur) << "230" << int(IntDur) << false
            << QStringList{"230", "204", " 116", " 116", " 116", " 0"}
            << QStringList{"-1", " 51", " 38", "-14"};
    }
    void typedFigureRunsTheArithmeticOfItsBox() {
        QFETCH(int, typedIn);
        QFETCH(QString, text);
        QFETCH(int, runIn);
        QFETCH(bool, byLeaving);
        Toolkit t;
        ArmedTextBox* upper[] = {t.tools.txtIntDur, t.tools.txtExhDur,  t.tools.txtIntCL,
                                 t.tools.txtExhCL,  t.tools.txtLobeSep, t.tools.txtAdvance};
        upper[typedIn]->setText(text);
        byLeaving ? leave(upper[runIn]) : pressEnter(upper[runIn]);
        QTEST(t.upperBoxes(), "upper");
        QTEST(t.eventBoxes(), "events");
    }

    // The summary changes in its cam line and nothing else; the cam maker, the chosen cam row
    // and the cam advance of the build stay.
    void useThisCamWithAdvanceTwo() {
        Toolkit t;
        t.main.Command3_Click();  // "Display Combination": the summary as of now
        auto& summary = t.program.torvsummary();
        const auto captions = [&] {
            QMap<const Label*, std::string> shown;
            for (const Label* label : summary.window()->findChildren<Label*>())
                shown[label] = label->Caption();
            return shown;
        };
        const auto before = captions();
        const std::string camMaker = t.main.CamMfg;
        const auto camRow = t.main.indexcam;

        t.tools.txtAdvance->setText("2");
        leave(t.tools.txtAdvance);
        QCOMPARE(t.tools.txtIntCL->text(), " 114");
        QCOMPARE(t.tools.txtExhCL->text(), " 118");
        t.tools.txtLobeSep->setText("130");  // the separation box itself is never read
        QTest::mouseClick(t.tools.btnUse, Qt::LeftButton);

        QCOMPARE(t.main.CAM, " 214/204   444/444   114/118   116    HR");
        QVERIFY(!t.tools.Visible());
        QVERIFY(t.tools.isLoaded());
        QVERIFY(t.messageBoxes().empty());
        QCOMPARE(summary.sumCamData->Caption(), " 214/204   444/444   114/118   116");
        auto after = captions();
        after[summary.sumCamData] = before[summary.sumCamData];
        QVERIFY(after == before);
        QCOMPARE(t.main.CamMfg, camMaker);
        QCOMPARE(t.main.indexcam, camRow);
        QCOMPARE(t.main.CAMADV, 0.0f);

        t.main.Command2_Click();  // the next show holds the cam now in the build
        QCOMPARE(t.upperBoxes(), QStringList({"214", "204", "114", "118", " 116", " 2"}));
    }

    void useThisCamWithoutDurationsOrCentrelinesDoesNothing_data() {
        QTest::addColumn<int>("emptied");
        QTest::newRow("intake duration") << 0;
        QTest::newRow("exhaust duration") << 1;
        QTest::newRow("intake centreline") << 2;
        QTest::newRow("exhaust centreline") << 3;
    }
    void useThisCamWithoutDurationsOrCentrelinesDoesNothing() {
        QFETCH(int, emptied);
        Toolkit t;
        t.main.CAM.clear();  // would be the camshaft error if the boxes were read
        ArmedTextBox* boxes[] = {t.tools.txtIntDur, t.tools.txtExhDur, t.tools.txtIntCL,
                                 t.tools.txtExhCL};
        boxes[emptied]->clear();
        t.tools.btnUse_Click();
        QVERIFY(t.tools.Visible());
        QVERIFY(t.messageBoxes().empty());
        QCOMPARE(t.main.CAM, "");
    }

    // A cam the boxes cannot be written into is refused with the camshaft error; the build's
    // cam stays and the window stays open.
    void unwritableCamGivesTheCamshaftError_data() {
        QTest::addColumn<QString>("cam");
        QTest::addColumn<QString>("intakeDuration");
        QTest::newRow("no cam in the build") << "" << "214";
        QTest::newRow("figure beyond three columns") << QString::fromStdString(stockCam) << "1000";
    }
    void unwritableCamGivesTheCamshaftError() {
        QFETCH(QString, cam);
        QFETCH(QString, intakeDuration);
        Toolkit t;
        t.main.CAM = cam.toStdString();
        t.tools.txtIntDur->setText(intakeDuration);
        t.tools.btnUse_Click();
        QCOMPARE(t.messageBoxes().size(), 1u);
        const auto& box = t.messageBoxes().front();
        QCOMPARE(box.text,
                 "An error has occured in the camshaft profile.  Please check you data and try "
                 "again.");
        QCOMPARE(box.title, "camshaft error");
        QCOMPARE(box.buttons, MsgButtons::OK);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(QString::fromStdString(t.main.CAM), cam);
        QVERIFY(t.tools.Visible());
    }

    void cancelHidesAndKeepsTheCam() {
        Toolkit t;
        t.tools.txtIntDur->setText("230");
        QTest::mouseClick(t.tools.btnCancel, Qt::LeftButton);
        QVERIFY(!t.tools.Visible());
        QCOMPARE(t.main.CAM, stockCam);
    }

    // Figures typed and not used are lost: every way back to the window reloads the build's cam.
    void theWindowReloadsTheBuildsCam_data() {
        QTest::addColumn<QString>("cam");
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("upper");
        QTest::addColumn<QStringList>("events");
        enum { Activated, ShownAgain, Reopened };
        QTest::newRow("activated after a click into the main window")
            << QString::fromStdString(stockCam) << int(Activated) << stockUpper << stockEvents;
        QTest::newRow("shown again while still the active window")
            << " 224/230   500/500   110/118   114    HR" << int(ShownAgain)
            << QStringList{"224", "230", "110", "118", " 114", " 4"}
            << QStringList{" 2", " 42", " 53", "-3"};
        QTest::newRow("activated with no cam in the build")
            << "" << int(Activated) << QStringList{"", "", "", "", "", ""}
            << QStringList{"", "", "", ""};
        QTest::newRow("reopened after its close box")
            << " 204/214   448/472   107/117   112    HR" << int(Reopened)
            << QStringList{"204", "214", "107", "117", " 112", " 5"}
            << QStringList{"-5", " 29", " 44", "-10"};
    }
    void theWindowReloadsTheBuildsCam() {
        QFETCH(QString, cam);
        QFETCH(int, way);
        Toolkit t;
        t.tools.txtIntDur->setText("230");
        t.tools.txtIntOpen->setText("5");
        t.main.CAM = cam.toStdString();
        switch (way) {
        case 0:
            t.main.Show();
            t.tools.Show();
            break;
        case 1:
            t.tools.Hide();
            t.tools.Show();
            break;
        default:
            t.tools.window()->close();
            QVERIFY(!t.tools.isLoaded());
            t.main.Command2_Click();
            QVERIFY(t.tools.Visible());
        }
        QTEST(t.upperBoxes(), "upper");
        QTEST(t.eventBoxes(), "events");
    }

    // The picture: intake arc (light blue) over the bottom, right and top; exhaust arc (light
    // red) over the top, left and bottom; both centred where the white lines cross.
    void valveTimingPicture() {
        Toolkit t;
        const QImage image = t.tools.surface->image();
        // Whether the colour is drawn within a pixel of a point given in twips from the centre
        // (2760, 3360), angles counter-clockwise as seen on the screen.
        const auto drawnAt = [&](double radius, double angle, const QColor& colour) {
            const int x = qRound((2760 + radius * std::cos(angle)) / 15);
            const int y = qRound((3360 - radius * std::sin(angle)) / 15);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (QColor(image.pixel(x + dx, y + dy)) == colour) return true;
            return false;
        };
        const QColor intake = paletteColour(9), exhaust = paletteColour(12);
        for (double angle : {0.0, M_PI / 2, 3 * M_PI / 2, 4.3, 1.8})
            QVERIFY2(drawnAt(600, angle, intake), qPrintable(QString::number(angle)));
        for (double angle : {2.3, M_PI, 3.8})  // the gap of the intake arc, on the left
            QVERIFY2(!drawnAt(600, angle, intake), qPrintable(QString::number(angle)));
        for (double angle : {M_PI / 2, M_PI, 3 * M_PI / 2, 1.3, 5.3})
            QVERIFY2(drawnAt(800, angle, exhaust), qPrintable(QString::number(angle)));
        for (double angle : {0.0, 5.8, 0.9})  // the gap of the exhaust arc, on the right
            QVERIFY2(!drawnAt(800, angle, exhaust), qPrintable(QString::number(angle)));
        // The lines from the centre to each end of the arcs.
        QVERIFY(drawnAt(300, 4.0, intake));
        QVERIFY(drawnAt(300, 1.94, intake));
        QVERIFY(drawnAt(400, 1.2, exhaust));
        QVERIFY(drawnAt(400, 5.4, exhaust));
        // The lines towards the event labels, and the white cross the picture is centred on.
        const auto pixel = [&](double x, double y) { return QColor(image.pixel(qRound(x / 15), qRound(y / 15))); };
        QCOMPARE(pixel(2391, 2363), intake);
        QCOMPARE(pixel(2116, 4125), intake);
        QCOMPARE(pixel(3129, 2363), exhaust);
        QCOMPARE(pixel(3404, 4125), exhaust);
        QCOMPARE(pixel(2760, 4400), colourFromBGR(0xFFFFFF));
        QCOMPARE(pixel(1500, 3360), colourFromBGR(0xFFFFFF));
        // The white lines lie over the arcs where they cross them.
        QCOMPARE(pixel(3360, 3360), colourFromBGR(0xFFFFFF));
        QCOMPARE(pixel(2760, 2760), colourFromBGR(0xFFFFFF));
        QCOMPARE(pixel(2760, 4160), colourFromBGR(0xFFFFFF));
    }
};

QTEST_MAIN(TorvcamtoolsTest)
#include "tst_torvcamtools.moc"
