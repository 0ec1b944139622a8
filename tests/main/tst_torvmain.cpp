// The main window through its handlers: start-up, part clicks, New, Exit, Save and Open.
#include "app/program.h"
#include "common/core/numbertext.h"
#include "dyno/core/dynomodel.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "platform/richtextbox.h"
#include "support/datafile.h"
#include "support/filesizelimit.h"
#include "support/programfixture.h"
#include "support/zeroclearance.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// Captions are compared by exact colour: the selected entry of a table is pure red and every other
// entry must be pure black, so any third colour counts against the table.
const QColor red(255, 0, 0), black(0, 0, 0);

// Reads the text colour from the WindowText role of the caption's palette, the only role these
// tests compare against red and black.
QColor colour(const Label* caption) { return caption->palette().color(QPalette::WindowText); }

// The one red caption of a table, or -1 when none or several are red.
template <std::size_t N>
int redCaption(const std::array<Label*, N>& captions) {
    // found starts at -1, so a table with no red caption returns -1. For example, black, red,
    // black gives 1, while red, red returns -1 when it reaches the second red.
    int found = -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (colour(captions[i]) == red) {
            // A second red caption means the table marks two choices. Returning -1 makes any
            // comparison with a real index fail.
            if (found >= 0) return -1;
            found = static_cast<int>(i);
        } else if (colour(captions[i]) != black) {
            // A caption that is neither red nor black also returns -1 at once, before later
            // captions are checked.
            return -1;
        }
    }
    return found;
}

// Gives one index per part table in a fixed order. The order matters because the tests compare
// whole vectors element by element, for example the nine zeros of the stock build or the choices
// captured before a save.
std::vector<int> redCaptions(forms::Torvmain& m) {
    return {redCaption(m.lblmas),    redCaption(m.lbltb),     redCaption(m.lblintake),
            redCaption(m.lblhead),   redCaption(m.lblcamshaft), redCaption(m.lbl302),
            redCaption(m.lblheader), redCaption(m.lblhpipe),  redCaption(m.lblcatback)};
}

// The stock file bytes are the expected output of saving the stock build. Other tests also use
// them as the base text for every file variant they build.
QByteArray stockFile() { return dataFile("stock.tvx"); }

// Only the first occurrence is replaced, because indexOf supplies a single position to the
// positional replace. The tests always pass text that occurs in the file.
QByteArray replaced(QByteArray text, const char* from, const char* to) {
    return text.replace(text.indexOf(from), qstrlen(from), to);
}
}  // namespace

// Each test builds its own ProgramFixture, so no window state carries over between tests. Its
// doubles hand out queued answers in order and record what was shown, played, saved or opened.
class TorvmainTest : public QObject {
    Q_OBJECT
private slots:
    // Start-up loads the stock build without sound. CID stays 0 here, because the summary figures
    // are only computed when UpdateSum or Command3 runs.
    void startUpLoadsTheStockBuildSilently() {
        ProgramFixture run;
        auto& m = run.main;
        QCOMPARE(m.startupComplete, 1.0f);
        QCOMPARE(m.enginetype, std::string("Ford 289-302"));
        QCOMPARE(m.CarbMfg + m.PistonMfg + m.RodMfg, std::string("CustomCustomCustom"));
        QCOMPARE(m.DECK, 8.206f);
        QCOMPARE(m.GASKET, 0.038f);
        QCOMPARE(m.ROCKER, 1.6f);
        QCOMPARE(m.Stock_Rocker, 1.6f);
        QCOMPARE(m.BORE, 4.f);
        QCOMPARE(m.CAM, std::string(" 214/204   444/444   116/116   116    HR"));
        QCOMPARE(m.HEAD, std::string("  64.0 cc        1.78         1.45             .555"));
        QCOMPARE(m.Manifold, std::string("Ford Stock"));
        QCOMPARE(m.tbCFM, 530.f);
        QCOMPARE(m.catbackstring, std::string("Stock"));
        QCOMPARE(m.CID, 0.f);
        QCOMPARE(m.wavfile, run.program.programPath("impwrnch.wav"));
        QVERIFY(run.doubles.sound.played.empty());
        QVERIFY(m.mnuimpact->isChecked() && m.mnurev->isChecked() && !m.mnuOptBase->isChecked());
        // Nine zeros means the first entry of every part table is the selected one.
        QCOMPARE(redCaptions(m), std::vector<int>(9, 0));
        QCOMPARE(m.lblcamspec->Caption(), m.CAM);
        // Tab 7 shows Frmprod[8]. Each tab's frame and information box sit one index above the
        // tab, which is why the width loop reads prodinfo[tab + 1].
        QCOMPARE(m.TabStrip1->currentIndex(), 7);
        QVERIFY(m.Frmprod[8]->isVisible() && !m.Frmprod[1]->isVisible());
        QVERIFY(!m.frmWarnCollide->isVisible());
    }

    void partClickPlaysAndMarksItsCaption() {
        ProgramFixture run;
        auto& m = run.main;
        // Row 4 of the 302 table sets BORE to 4.03, records the row in index302 and moves the red
        // mark. The displacement is not recomputed yet.
        m.btn302_Click(4);
        QCOMPARE(m.BORE, 4.03f);
        QCOMPARE(m.index302, std::int16_t(4));
        QCOMPARE(redCaption(m.lbl302), 4);
        QCOMPARE(m.CID, 0.f);  // the summary waits for its update
        m.btncamshaft_Click(9);
        QCOMPARE(m.lblcamspec->Caption(), std::string(" 220/226   480/480   112/112   112    HR"));
        QCOMPARE(m.CamMfg, std::string("Steeda"));
        // With the impact sound checked, each of the two part clicks plays the same sound file
        // once.
        QCOMPARE(run.doubles.sound.played,
                 std::vector<std::string>(2, run.program.programPath("impwrnch.wav")));
        // The impact item starts checked, so this click turns the sound off. The header click
        // after it therefore leaves the play count at 2 while still selecting row 3.
        m.mnuimpact_Click();
        m.btnheader_Click(3);
        QCOMPARE(run.doubles.sound.played.size(), std::size_t(2));
        QCOMPARE(redCaption(m.lblheader), 3);
        QCOMPARE(m.headerstring, std::string("Long Tube"));
    }

    void menuSelectsItsTab() {
        ProgramFixture run;
        // In this call and the pinfo_Click call below, the menu item index runs two above the tab
        // it selects: item 6 selects tab 4 and frame 5, and item 2 selects frame 1.
        run.main.pinfo2_Click(6);
        QCOMPARE(run.main.TabStrip1->currentIndex(), 4);
        QVERIFY(run.main.Frmprod[5]->isVisible() && !run.main.Frmprod[8]->isVisible());
        QVERIFY(run.main.prodinfo[5]->toPlainText().startsWith("Rotating assembly"));
        run.main.pinfo_Click(2);
        QVERIFY(run.main.Frmprod[1]->isVisible());
        QVERIFY(run.main.prodinfo[1]->toPlainText().startsWith("Mass air sensors"));
    }

    void everyInformationPageHasTheSamePane() {
        ProgramFixture run;
        QSet<int> widths;
        // Tabs 0 to 6 each show prodinfo[tab + 1]. The set collapses equal widths, so a size of 1
        // means all seven panes were laid out at the same width.
        for (int tab = 0; tab < 7; ++tab) {
            run.main.TabStrip1->setCurrentIndex(tab);
            run.main.TabStrip1_Click();
            // Flushes pending layout events, so width() reports the size the visible page was
            // given rather than an earlier one.
            QApplication::sendPostedEvents();  // lays the page out
            widths << run.main.prodinfo[tab + 1]->width();
        }
        QCOMPARE(widths.size(), 1);
    }

    void displayCombinationShowsTheSummary() {
        ProgramFixture run;
        // Command3 computes the figures and shows the summary without disabling the main window.
        // The stock build gives a CID of 301.5 and a ratio of 8.90 : 1, each caption led by a
        // space, and the file caption is blank because nothing has been saved.
        run.main.Command3_Click();
        auto& summary = run.program.torvsummary();
        QVERIFY(summary.Visible());
        QVERIFY(run.main.Enabled());
        QCOMPARE(run.main.CID, 301.5f);
        QCOMPARE(summary.sumCID->Caption(), std::string(" 301.5"));
        QCOMPARE(summary.sumCR->Caption(), std::string(" 8.90 : 1"));
        QCOMPARE(summary.sumHeadData->Caption(), std::string(" 64cc 1.78/1.45"));
        QCOMPARE(summary.sumFile->Caption(), std::string());
    }

    // The failing step ends the update: a ratio failure comes after CID is stored, a displacement
    // whose number text cannot be cut to its figure (exponent form, or a whole part longer than
    // the cut) before it.
    void summaryUpdateFailureKeepsTheLabels_data() {
        QTest::addColumn<float>("bore");
        QTest::addColumn<bool>("deckAbovePiston");
        QTest::addColumn<float>("cid");
        // A bore of 0 in a row leaves BORE at the value set by the part click. The cid column is
        // the CID left after the failure: 306.1 when the ratio step fails after storing it, 301.5
        // when displacement fails and the first update's value stays.
        QTest::newRow("clearance volume of 0") << 0.f << false << 306.1f;
        QTest::newRow("ratio of seven whole digits") << 0.f << true << 306.1f;
        QTest::newRow("displacement too large") << 1e30f << false << 301.5f;
        QTest::newRow("displacement of eleven whole digits") << 32768.f << false << 301.5f;
        QTest::newRow("displacement too small") << 1e-3f << false << 301.5f;
    }
    void summaryUpdateFailureKeepsTheLabels() {
        QFETCH(float, bore);
        QFETCH(bool, deckAbovePiston);
        QFETCH(float, cid);
        ProgramFixture run;
        auto& m = run.main;
        // The first update fills the summary with the stock figures, so the later failing update
        // can be shown to leave those labels as they were.
        m.UpdateSum();
        m.btn302_Click(1);
        // Per the row names, this leaves a clearance volume of 0. The deck change below then lifts
        // the volume just above 0.
        setNoClearanceVolume(m);
        if (bore > 0) m.BORE = bore;
        // A clearance volume a hair above 0 gives a ratio of millions.
        if (deckAbovePiston) m.DECK = std::nextafter(m.DECK, 9.f);
        // nextafter moves DECK to the next representable float toward 9, the smallest possible
        // step, which turns the zero volume into the tiny one that gives a ratio of millions.
        m.UpdateSum();
        // Every row shows exactly one error box. Its text ends by naming the UpdateSum routine.
        QCOMPARE(run.doubles.messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(run.doubles.messageBoxes.shown[0].title, std::string("Error"));
        QVERIFY(run.doubles.messageBoxes.shown[0].text.starts_with("Please call Velmora at "));
        QVERIFY(run.doubles.messageBoxes.shown[0].text.ends_with(" and report this error.  (UpdateSum)"));
        // Which CID survives shows which step stopped the update: 306.1 means the displacement was
        // stored before the ratio failed.
        QCOMPARE(m.CID, cid);
        // In every row the summary captions still hold the first update's stock figures.
        QCOMPARE(run.program.torvsummary().sumCID->Caption(), std::string(" 301.5"));
        QCOMPARE(run.program.torvsummary().sumCR->Caption(), std::string(" 8.90 : 1"));
    }

    void checksShowTheirWarnings() {
        ProgramFixture run;
        auto& m = run.main;
        m.btn302_Click(3);
        // Row 3 with the default stroke passes the deck check. Setting STROKE to 3.3 then trips
        // it.
        m.CheckDeck();
        QVERIFY(m.Enabled());
        m.STROKE = 3.3f;
        m.CheckDeck();
        // The deck warning is modal by hand: it disables the main window until it is dismissed.
        QVERIFY(!m.Enabled());
        QVERIFY(run.program.torvwarning().Visible());
        run.program.torvwarning().btnWarnOK_Click();
        QVERIFY(m.Enabled());
        // OK unloads the warning form rather than only hiding it.
        QVERIFY(!run.program.torvwarning().isLoaded());
        // Closed by the window system instead of its OK, it gives the main window back too.
        m.CheckDeck();
        // Closing the warning through the window system must run the same clean-up as OK, or the
        // main window would stay disabled.
        run.program.torvwarning().window()->close();
        QVERIFY(m.Enabled());
        QVERIFY(!run.program.torvwarning().isLoaded());

        // A 1.7 rocker trips the clearance check. That warning is a frame inside the main window,
        // hidden again by its own button, with no separate form.
        m.ROCKER = 1.7f;
        m.Check_Clearance();
        QVERIFY(m.frmWarnCollide->isVisible());
        m.btnWarnCollide_Click();
        QVERIFY(!m.frmWarnCollide->isVisible());
    }

    // New and Exit ask first; Yes saves, Cancel changes nothing.
    void newAndExitAskToSave_data() {
        // goesOn is false only for Cancel, and saves is true only for Yes. The other four
        // combinations do not occur.
        QTest::addColumn<bool>("exit");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saves");
        QTest::newRow("New, Yes") << false << MsgAnswer::Yes << true << true;
        QTest::newRow("New, No") << false << MsgAnswer::No << true << false;
        QTest::newRow("New, Cancel") << false << MsgAnswer::Cancel << false << false;
        QTest::newRow("Exit, Yes") << true << MsgAnswer::Yes << true << true;
        QTest::newRow("Exit, No") << true << MsgAnswer::No << true << false;
        QTest::newRow("Exit, Cancel") << true << MsgAnswer::Cancel << false << false;
    }
    void newAndExitAskToSave() {
        QFETCH(bool, exit);
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saves);
        QTemporaryDir dir;
        ProgramFixture run;
        auto& m = run.main;
        // A preset Lfile shows that only a completed save changes it, and that No and Cancel leave
        // it alone.
        m.Lfile = "earlier.tvx";
        // Bore 4.03 and red row 4 make the reset visible: after New they return to 4 and 0.
        m.btn302_Click(4);
        run.doubles.messageBoxes.answers = {answer};
        const QString path = dir.filePath("kept.tvx");
        // The queued save path is only used when the answer is Yes. With No or Cancel the save
        // dialog is never asked for, so no file appears at that path.
        run.doubles.dialogs.saveAnswers = {path.toStdString()};
        exit ? m.mnuExit_Click() : m.mnuNew_Click();

        const auto& shown = run.doubles.messageBoxes.shown;
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].title, std::string("Warning"));
        QCOMPARE(shown[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[0].text, std::string(exit ? "Do you wish to save your work before ending?"
                                                 : "Would you like to save the current data "
                                                   "before opening a new file?"));
        // The file exists exactly when Yes was answered.
        QCOMPARE(QFile::exists(path), saves);
        if (exit) {
            // Exit ends the program and unloads the form unless the answer was Cancel. When it
            // goes on, startupComplete falls back to 0.
            QCOMPARE(run.program.hasEnded(), goesOn);
            QCOMPARE(m.isLoaded(), !goesOn);
            QCOMPARE(m.startupComplete, goesOn ? 0.f : 1.f);
            return;
        }
        // New resets to the stock build unless it was cancelled. After Cancel the clicked bore and
        // red row remain.
        QCOMPARE(m.BORE, goesOn ? 4.f : 4.03f);
        QCOMPARE(redCaption(m.lbl302), goesOn ? 0 : 4);
        // After Yes, Lfile holds the saved path, yet the file caption below is still blank,
        // because New clears the caption even when a save happened first.
        QCOMPARE(m.Lfile, saves ? path.toStdString() : std::string("earlier.tvx"));
        QCOMPARE(m.lblFile->Caption(), std::string());
        // New loads the summary form and shows the stock ratio. After Cancel the summary is not
        // loaded.
        QCOMPARE(run.program.torvsummary().isLoaded(), goesOn);
        if (goesOn) QCOMPARE(run.program.torvsummary().sumCR->Caption(), std::string(" 8.90 : 1"));
    }

    void closeBoxRunsExit() {
        ProgramFixture run;
        // The close box asks the same question as Exit. Cancel keeps the window and the program,
        // and No then ends both.
        run.doubles.messageBoxes.answers = {MsgAnswer::Cancel};
        run.main.window()->close();
        QVERIFY(run.main.isLoaded());
        QVERIFY(!run.program.hasEnded());
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.main.window()->close();
        QVERIFY(!run.main.isLoaded());
        QVERIFY(run.program.hasEnded());
        // Ending the program leaves KillDoc as the last printer call.
        QCOMPARE(run.doubles.printer.calls.back(), std::string("KillDoc"));
    }

    void exitWithoutEngineTypeAsksNothing() {
        ProgramFixture run;
        // With no engine type there is nothing to save, so Exit ends at once without asking.
        run.main.enginetype.clear();
        run.main.mnuExit_Click();
        QVERIFY(run.doubles.messageBoxes.shown.empty());
        QVERIFY(run.program.hasEnded());
    }

    // Yes at the save question of New, Open, Exit or the close box, with a save that fails or a
    // save dialog that is cancelled, stops that command, so the build is kept. Open then goes on
    // as after Cancel: its own dialog is shown, without the reset.
    void unsavedYesStopsWhatAskedForIt_data() {
        // Commands 0 to 3 index the names array. Each command gets one row where the save fails
        // and one where the save dialog is cancelled.
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("saveFails");
        const char* commands[] = {"New", "Open", "Exit", "close box"};
        for (int command = 0; command < 4; ++command) {
            QTest::addRow("%s, save failed", commands[command]) << command << true;
            QTest::addRow("%s, save dialog cancelled", commands[command]) << command << false;
        }
    }
    void unsavedYesStopsWhatAskedForIt() {
        QFETCH(int, command);
        QFETCH(bool, saveFails);
        QTemporaryDir dir;
        ProgramFixture run;
        auto& m = run.main;
        m.btn302_Click(4);
        m.Lfile = "earlier.tvx";
        m.lblFile->setCaption("earlier.tvx");
        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        // A path in a folder that does not exist makes the write fail. Without it no save answer
        // is queued, which gives the cancelled save dialog.
        if (saveFails)
            run.doubles.dialogs.saveAnswers = {dir.filePath("no such folder/build.tvx").toStdString()};
        switch (command) {
        case 0: m.mnuNew_Click(); break;
        case 1: m.mnuOpen_Click(); break;
        case 2: m.mnuExit_Click(); break;
        // Any command number above 2 is the close box.
        default: m.window()->close();
        }
        QVERIFY(!run.program.hasEnded());
        QVERIFY(m.isLoaded() && m.startupComplete == 1.f);
        // A failed save adds a second box, titled Error, after the save question.
        QCOMPARE(run.doubles.messageBoxes.shown.size(), std::size_t(saveFails ? 2 : 1));
        if (saveFails) QCOMPARE(run.doubles.messageBoxes.shown[1].title, std::string("Error"));
        // The save dialog is shown once in every row. The open dialog is shown only for Open after
        // a cancelled save dialog, not after a failed write.
        QCOMPARE(run.doubles.dialogs.saved.size(), std::size_t(1));
        QCOMPARE(run.doubles.dialogs.opened.size(), std::size_t(command == 1 && !saveFails ? 1 : 0));
        // The earlier file name, caption, bore and red row all survive, so nothing was reset or
        // renamed.
        QCOMPARE(m.Lfile, std::string("earlier.tvx"));
        QCOMPARE(m.lblFile->Caption(), std::string("earlier.tvx"));
        QCOMPARE(m.BORE, 4.03f);
        QCOMPARE(redCaption(m.lbl302), 4);
        // The summary is never loaded, since no command got as far as its reset.
        QVERIFY(!run.program.torvsummary().isLoaded());
    }

    void savedStockBuildIsTheStockFile() {
        QTemporaryDir dir;
        ProgramFixture run;
        // Command3 first puts a CID of 301.5 into the build, so the saved bytes match the stock
        // file exactly; the next test saves without it and expects 0 in that field.
        run.main.Command3_Click();
        const QString path = dir.filePath("stock.tvx");
        run.doubles.dialogs.saveAnswers = {path.toStdString()};
        run.main.mnuSave_Click();
        QCOMPARE(fileBytes(path), stockFile());
        QCOMPARE(run.main.Lfile, path.toStdString());
        QCOMPARE(run.main.lblFile->Caption(), path.toStdString());
        const FileDialogRequest& asked = run.doubles.dialogs.saved.at(0);
        // The save dialog gets a pipe-separated filter for the engine extension and starts in the
        // program's engine files folder.
        QCOMPARE(asked.filter, std::string("engines(*.tvx)|*.tvx"));
        QCOMPARE(asked.initialFolder, run.program.programPath("engine files/"));
    }

    void saveNamesTheFileSoOpenListsIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The engine extension is added only when the typed name has none. A classic or any other
        // extension is kept, and a point in a folder name does not count as an extension.
        QTest::newRow("no extension") << "mybuild" << "mybuild.tvx";
        QTest::newRow("engine extension") << "mybuild.tvx" << "mybuild.tvx";
        QTest::newRow("classic extension kept") << "mybuild.eng" << "mybuild.eng";
        QTest::newRow("other extension kept") << "notes.txt" << "notes.txt";
        QTest::newRow("point in the folder only") << "my.builds/mybuild" << "my.builds/mybuild.tvx";
    }
    void saveNamesTheFileSoOpenListsIt() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        // The folder row needs a real folder whose name contains a point.
        QDir(dir.path()).mkdir("my.builds");
        ProgramFixture run;
        run.doubles.dialogs.saveAnswers = {dir.filePath(typed).toStdString()};
        run.main.mnuSave_Click();
        // Without Command3, CID is still 0, so the file is the stock text with 301.5 written as 0.
        QCOMPARE(fileBytes(dir.filePath(saved)), stockFile().replace("301.5", "0"));
        QCOMPARE(run.main.Lfile, dir.filePath(saved).toStdString());
        // Every destination is new, so no replace question is asked.
        QVERIFY(run.doubles.messageBoxes.shown.empty());
    }

    // The question is asked of the name the file gets; No shows the dialog again.
    void replacingAFileAsksFirst_data() {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes replaces") << MsgAnswer::Yes << true;
        QTest::newRow("No keeps the old file") << MsgAnswer::No << false;
    }
    void replacingAFileAsksFirst() {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString existing = writeFile(dir.filePath("mybuild.tvx"), "an earlier build");
        ProgramFixture run;
        run.main.Lfile = "earlier.tvx";
        // The name is typed without an extension. The existence check must use the completed name
        // mybuild.tvx to find the earlier file.
        run.doubles.dialogs.saveAnswers = {dir.filePath("mybuild").toStdString()};
        run.doubles.messageBoxes.answers = {answer};
        run.main.mnuSave_Click();
        const auto& shown = run.doubles.messageBoxes.shown;
        QCOMPARE(shown.size(), std::size_t(1));
        // The question names the full existing path and separates its two sentences with a
        // carriage return.
        QCOMPARE(shown[0].text, existing.toStdString() + " already exists.\rDo you want to replace it?");
        QCOMPARE(shown[0].buttons, MsgButtons::YesNo);
        // No shows the save dialog again, prefilled with the completed name. No second answer is
        // queued, so nothing is written and Lfile keeps its earlier value.
        QCOMPARE(run.doubles.dialogs.saved.size(), std::size_t(replaced ? 1 : 2));
        if (!replaced) QCOMPARE(run.doubles.dialogs.saved[1].fileName, std::string("mybuild.tvx"));
        QCOMPARE(fileBytes(existing) == "an earlier build", !replaced);
        QCOMPARE(run.main.Lfile, replaced ? existing.toStdString() : std::string("earlier.tvx"));
    }

    // A full disk: the write fails part way, as beyond a file size limit.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        // The old content differs from what would be saved, so any partial overwrite shows up in
        // the byte comparison.
        const QByteArray old = stockFile().replace("Ford 289-302", "Ford 351W");
        const QString path = writeFile(dir.filePath("mybuild.tvx"), old);
        ProgramFixture run;
        run.main.Lfile = "earlier.tvx";
        run.main.lblFile->setCaption("earlier.tvx");
        run.doubles.dialogs.saveAnswers = {path.toStdString()};
        // Yes answers the replace question, since the target already exists.
        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        {
            // The limit is scoped to this block, so the reads that follow are not affected by it.
            FileSizeLimit limit(100);
            run.main.mnuSave_Click();
        }
        const auto& shown = run.doubles.messageBoxes.shown;
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[1].text, "The file " + path.toStdString() + " could not be saved.");
        QCOMPARE(fileBytes(path), old);
        // The folder holds only the original file, so the failed save left no partial or temporary
        // file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"mybuild.tvx"});
        // A failed save leaves both Lfile and the file caption at their earlier values.
        QCOMPARE(run.main.Lfile, std::string("earlier.tvx"));
        QCOMPARE(run.main.lblFile->Caption(), std::string("earlier.tvx"));
    }

    void saveAndOpenRoundTrip() {
        QTemporaryDir dir;
        ProgramFixture run;
        auto& m = run.main;
        // The round trip changes every part table and two free fields, so a field the reader skips
        // or shifts would show up. The chosen rows are captured after the save.
        m.btn302_Click(4);
        m.btncamshaft_Click(11);
        m.btnhead_Click(8);
        m.btnintake_Click(9);
        m.btnmas_Click(2);
        m.btntb_Click(3);
        m.btnhpipe_Click(3);
        m.btncatback_Click(1);
        m.PistonMfg = "JE";
        m.DECK = 8.2f;
        const std::string path = dir.filePath("custom.tvx").toStdString();
        run.doubles.dialogs.saveAnswers = {path};
        m.mnuSave_Click();
        const std::vector<int> chosen = redCaptions(m);

        // No to the save question, then the queued path is opened over the same window.
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {path};
        m.mnuOpen_Click();
        QCOMPARE(redCaptions(m), chosen);
        QCOMPARE(m.lblcamspec->Caption(), std::string(" 221/223   509/509   102/112   107    HR"));
        QCOMPARE(m.BORE, 4.03f);
        QCOMPARE(m.PistonMfg, std::string("JE"));
        QCOMPARE(m.DECK, 8.2f);
        QCOMPARE(m.hpipe, 0.28f);
        QCOMPARE(m.catbackstring, std::string("Dynomax Super Turbo"));
        QCOMPARE(m.Lfile, path);
        QCOMPARE(m.lblFile->Caption(), path);
        // The sound path comes from the program folder, not from the file, and is unchanged by
        // opening.
        QCOMPARE(m.wavfile, run.program.programPath("impwrnch.wav"));
        // Opening recomputes the summary, so its CID reflects the loaded bore rather than the
        // stock 301.5.
        QCOMPARE(run.program.torvsummary().sumCID->Caption(), std::string(" 346.9"));
    }

    void opensEveryFormOfTheFile_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray stock = stockFile();
        QByteArray oneLine = stock;
        // Turning every CRLF into a comma gives a single line. The reader must accept commas in
        // place of line ends.
        oneLine.replace("\r\n", ",");
        QTest::newRow("ten lines") << stock;
        QTest::newRow("one line") << oneLine;
        QTest::newRow("text in the empty field")
            << replaced(stock, "\"\",.038,,\"\"", "\"\",.038,\"anything\",\"\"");
        QTest::newRow("UTF-8 byte order mark, as some editors save it") << "\xEF\xBB\xBF" + stock;
    }
    void opensEveryFormOfTheFile() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        ProgramFixture run;
        run.main.btn302_Click(2);
        // Cancel at the save question skips the reset but still goes on to open the file, so only
        // that one box is shown.
        run.doubles.messageBoxes.answers = {MsgAnswer::Cancel};  // no reset, opens all the same
        run.doubles.dialogs.openAnswers = {writeFile(dir.filePath("x.tvx"), file).toStdString()};
        run.main.mnuOpen_Click();
        QCOMPARE(run.doubles.messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(run.main.BORE, 4.f);
        QCOMPARE(run.main.CID, 301.5f);
        QCOMPARE(run.main.HEAD, std::string("  64.0 cc        1.78         1.45             .555"));
        QCOMPARE(run.main.enginetype, std::string("Ford 289-302"));
        QCOMPARE(redCaptions(run.main), std::vector<int>(9, 0));
        // The loaded build must drive the dyno computation exactly as the stock build does,
        // compared here on the first six characters of the horsepower text at step 5000.
        QCOMPARE(numberText(DynoRun(run.main).step(5000).HP).substr(0, 6), std::string(" 216.9"));
    }

    void opensTheSavedHeaderRow() {
        QTemporaryDir dir;
        ProgramFixture run;
        // The first field of the header row changes from 0 to 3. Only the first match of this pair
        // of rows is replaced.
        QByteArray file = replaced(stockFile(), "\r\n0,0,0\r\n0,0,0\r\n", "\r\n3,0,0\r\n0,0,0\r\n");
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {writeFile(dir.filePath("x.tvx"), file).toStdString()};
        run.main.mnuOpen_Click();
        QCOMPARE(run.main.headerstring, std::string("Long Tube"));
        QCOMPARE(run.main.header, 0.30f);
        QCOMPARE(redCaption(run.main.lblheader), 3);
        // Selecting parts while opening plays no sound, unlike a click.
        QVERIFY(run.doubles.sound.played.empty());
    }

    void invalidFileLeavesTheStockBuild_data() {
        QTest::addColumn<QByteArray>("file");
        // Every row starts from a bore and stroke of 4.03 and 3.4. A half-applied load would then
        // show a bore other than 4 after the error.
        const QByteArray stock = replaced(stockFile(), "4,3\r\n", "4.03,3.4\r\n");
        // The file is cut just before the line that starts with the OEM row.
        QTest::newRow("ends after line 9") << stock.left(stock.indexOf("0,0,0,\"OEM\""));
        // Row 5 lies outside its table.
        QTest::newRow("row outside its table") << replaced(stock, "0,0,0,\"OEM\"", "0,0,5,\"OEM\"");
        QTest::newRow("number field not a number") << replaced(stock, "-3,1.6", "-3,1.6.6");
        const std::u16string wide = QString::fromLatin1(stock).toStdU16String();
        // A little-endian byte order mark followed by two bytes per character. The reader does not
        // accept this form.
        QTest::newRow("UTF-16") << "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(wide.data()),
                                                         qsizetype(wide.size() * 2));
    }
    void invalidFileLeavesTheStockBuild() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        ProgramFixture run;
        run.main.Lfile = "earlier.tvx";
        run.main.btn302_Click(3);
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {writeFile(dir.filePath("bad.tvx"), file).toStdString()};
        run.main.mnuOpen_Click();
        const auto& shown = run.doubles.messageBoxes.shown;
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[1].text, std::string("An error has occured while opening this file.  Please "
                                            "check that the file is a valid Torvane Engine Builder "
                                            "data file."));
        QCOMPARE(shown[1].title, std::string("Error"));
        // A failed open clears the file name and caption and resets to the stock build, dropping
        // both the clicked bore and the bore in the file.
        QCOMPARE(run.main.Lfile, std::string());
        QCOMPARE(run.main.lblFile->Caption(), std::string());
        QCOMPARE(run.main.BORE, 4.f);
        QCOMPARE(run.main.headstring, std::string("OEM"));
        QCOMPARE(redCaptions(run.main), std::vector<int>(9, 0));
    }

    void cancelledOpenKeepsLfile() {
        ProgramFixture run;
        // No open answer is queued, so the open dialog yields nothing. Lfile stays as it was, and
        // only the save question is shown.
        run.main.Lfile = "earlier.tvx";
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.main.mnuOpen_Click();
        QCOMPARE(run.main.Lfile, std::string("earlier.tvx"));
        QCOMPARE(run.doubles.messageBoxes.shown.size(), std::size_t(1));
    }

    void baselineLockToggles() {
        ProgramFixture run;
        // The first click locks the baseline and checks its menu item.
        run.main.mnuoptbase_Click();
        QVERIFY(run.main.Baseline_Fixed && run.main.mnuOptBase->isChecked());
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.main.mnuNew_Click();
        // New, answered No, keeps the baseline lock, and a second click clears both the flag and
        // the check mark.
        QVERIFY(run.main.Baseline_Fixed);
        run.main.mnuoptbase_Click();
        QVERIFY(!run.main.Baseline_Fixed && !run.main.mnuOptBase->isChecked());
    }
};

QTEST_MAIN(TorvmainTest)
#include "tst_torvmain.moc"
