// The classic engine sheet on the recording printer, and the five links out of the window.
#include "app/program.h"
#include "classic/fullbuild.h"
#include "platform/label.h"
#include "support/datafile.h"
#include "support/programfixture.h"

#include <QGroupBox>
#include <QStringList>
#include <QTest>

namespace {

// Joins the printed lines with a newline after each, the last included, so the result can be
// compared whole with a text file; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

// Drives the classic window's Print button against the fixture's recording printer, then the
// Graph, Customize and other link buttons, each of which here ends in a message box instead of
// another window.
class ClassicSheetAndLinksTest : public QObject {
    Q_OBJECT
private slots:
    void sheetOfAFullBuild() {
        ClassicFixture run;
        chooseFullBuild(run.w);
        run.w.Lfile = "/engines/full.eng";
        // One true answer lets the printer dialog be accepted once; with none queued, as the next
        // test shows, the dialog counts as cancelled.
        run.doubles.dialogs.printerAnswers = {true};
        run.w.btnPrint_Click();
        QCOMPARE(joined(run.doubles.printer.printedTexts()), dataFile("full-sheet.txt").toStdString());
        // EndDoc as the last call marks a print that ran to its end, unlike the lone KillDoc of a
        // failed one.
        QCOMPARE(run.doubles.printer.calls.back(), std::string("EndDoc"));
        QVERIFY(run.messages().empty());
    }

    void sheetWithoutHeadOrCam() {
        ClassicFixture run;
        chooseFullBuild(run.w);
        // With head and cam emptied the sheet still has 35 lines.
        run.w.HEAD.clear();
        run.w.CAM.clear();
        run.doubles.dialogs.printerAnswers = {true};
        run.w.btnPrint_Click();
        const std::vector<std::string> lines = run.doubles.printer.printedTexts();
        QCOMPARE(lines.size(), std::size_t(35));
        QCOMPARE(lines[0], std::string());
        // Emptied fields are kept, not dropped: index 21 holds eight blanks and the chamber and
        // valve labels end after their colon and space.
        QCOMPARE(lines[21], std::string(8, ' '));
        QCOMPARE(lines[25], std::string("  Chamber Volume: "));
        QCOMPARE(lines[26], std::string("  Intake Valve Diameter: "));
        QCOMPARE(lines[27], std::string("  Exhaust Valve Diameter: "));
    }

    void printerCancelledOrFailing() {
        ClassicFixture run;
        chooseFullBuild(run.w);
        // No printer answer is queued, so the dialog is cancelled and the printer gets no call at
        // all, nor is anything said.
        run.w.btnPrint_Click();  // the printer dialog cancelled
        QVERIFY(run.doubles.printer.calls.empty());
        QVERIFY(run.messages().empty());

        run.doubles.dialogs.printerAnswers = {true};
        // A failing print leaves only KillDoc on the printer and one OK box titled Error with no
        // icon.
        run.doubles.printer.failOnPrint = true;
        run.w.btnPrint_Click();
        QCOMPARE(run.doubles.printer.calls, std::vector<std::string>{"KillDoc"});
        QCOMPARE(run.messages(), std::vector<std::string>{"Encountered an error while printing"});
        const auto& shown = run.messageBoxes().back();
        QCOMPARE(shown.title, std::string("Error"));
        QCOMPARE(shown.buttons, MsgButtons::OK);
        QCOMPARE(shown.icon, MsgIcon::None);
    }

    // "Graph" lists what is missing, or would show the classic dyno window; the record stays.
    void graphChecksTheParts_data() {
        // Each row names the parts to take from the full build, with the one message and title
        // Graph should show; an empty list expects the missing-dyno message with an empty title.
        QTest::addColumn<QStringList>("gaps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("every part") << QStringList{}
                                    << "The classic dyno window is not part of this program." << "";
        // This row's text has a single carriage return after the colon, while the other refusals
        // have two.
        QTest::newRow("no cam") << QStringList{"cam"}
                                << "Not enough parts to run:\rYou still need to select a cam shaft"
                                << "Select more parts";
        QTest::newRow("no pistons") << QStringList{"pistons"}
                                    << "Not enough parts to run:\r\rYou still need to select some pistons."
                                    << "Select more parts";
        QTest::newRow("no manifold, no carburettor")
            << QStringList{"manifold", "carburettor"}
            << "Not enough parts to run:\r\rYou still need to select a manifold.\rYou still need to "
               "select a carburetor."
            << "Select more parts";
        QTest::newRow("no rod maker, a rod length")
            << QStringList{"rods"}
            << "Not enough parts to run:\r\rYou still need to select some connecting rods."
            << "Select more parts";
        QTest::newRow("carburettor of 0 cfm")
            << QStringList{"cfm"}
            << "Not enough parts to run:\r\rYour carburetor CFM is 0.  You need to select a different "
               "CFM rating."
            << "Select more parts";
    }
    void graphChecksTheParts() {
        QFETCH(QStringList, gaps);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        // Each gap name clears one field of the full build; "cfm" instead sets the rating to zero,
        // leaving the carburettor chosen.
        if (gaps.contains("cam")) w.CAM.clear();
        if (gaps.contains("pistons")) w.PistonMfg.clear();
        if (gaps.contains("manifold")) w.Manifold.clear();
        if (gaps.contains("carburettor")) w.CarbMfg.clear();
        if (gaps.contains("rods")) w.RodMfg.clear();
        if (gaps.contains("cfm")) w.tbCFM = 0;
        // The copy taken here shows Graph changes no field of the record and leaves the window
        // enabled, whether it refuses or not.
        const ClassicBuildRecord before = w;
        w.btnAnalGraph_Click();
        QCOMPARE(run.messages(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(run.messageBoxes()[0].title, title.toStdString());
        QCOMPARE(run.messageBoxes()[0].icon, MsgIcon::None);
        QCOMPARE(static_cast<ClassicBuildRecord&>(w), before);
        QVERIFY(w.Enabled() && !w.Disabled);
    }

    // "Customize" keeps a cam with an intake duration and drops one without.
    void customizeTakesTheCam_data() {
        // A cam whose intake duration reads 0, as in the third row, is dropped like an empty one;
        // only the first row keeps its text.
        QTest::addColumn<QString>("cam");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a cam") << " 214/224   442/465   108/118   113  H  " << true;
        QTest::newRow("no cam") << "" << false;
        QTest::newRow("no intake duration") << "   0/224   442/465   108/118   113  H  " << false;
    }
    void customizeTakesTheCam() {
        QFETCH(QString, cam);
        QFETCH(bool, kept);
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        w.CAM = cam.toStdString();
        w.btnCustom_Click();
        QCOMPARE(run.messages(),
                 std::vector<std::string>{"The classic machine shop window is not part of this program."});
        // Either way the missing-shop message is shown once; the comparison is exact, so a kept
        // cam keeps its trailing blanks.
        QCOMPARE(w.CAM, kept ? cam.toStdString() : std::string());
    }

    void customizeAndCamSelectWantAnEngine() {
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        // With the stroke zeroed and no cam, Customize and Cam select each answer only with the
        // request to select an engine.
        w.STROKE = 0;
        w.CAM = "";
        w.btnCustom_Click();
        // Disabling the frames first shows that Cam select's refusal enables them again, as the
        // final check expects.
        w.frmDisable();
        w.mnuCamSel_Click();
        QCOMPARE(run.messages(), (std::vector<std::string>{"You must first select an engine",
                                                           "You must first select an engine"}));
        QCOMPARE(run.messageBoxes()[1].title, std::string("Error"));
        QCOMPARE(w.CAM, std::string());
        QVERIFY(!w.Disabled && w.frmEngine->isEnabled());
    }

    void theOtherLinksSayTheirWindowIsMissing() {
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        // Each of the three links answers with its own missing-window message, all with an empty
        // title and an OK button, and the window stays enabled.
        w.btnCamTime_Click();
        w.mnuCamSel_Click();
        w.mnuCrossRef_Click();
        QCOMPARE(run.messages(),
                 (std::vector<std::string>{"The cam timing window is not part of this program.",
                                           "The cam selector window is not part of this program.",
                                           "The cam cross-reference window is not part of this program."}));
        for (const auto& shown : run.messageBoxes()) {
            QCOMPARE(shown.title, std::string());
            QCOMPARE(shown.buttons, MsgButtons::OK);
        }
        QVERIFY(w.Enabled() && !w.Disabled);
    }
};

// QTEST_MAIN creates the application object the widgets need before running the slots.
QTEST_MAIN(ClassicSheetAndLinksTest)
#include "tst_classicsheetandlinks.moc"
