// The classic engine file through the window: Save, Open, New, Delete, Exit and the close box.
#include "app/program.h"
#include "classic/core/classicenginefile.h"
#include "classic/fullbuild.h"
#include "main/torvwarning.h"
#include "platform/label.h"
#include "support/datafile.h"
#include "support/filesizelimit.h"
#include "support/programfixture.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The record as New leaves it: the engine emptied, the family and type, the stock rocker
// ratio, the file and the window's flags kept.
ClassicBuildRecord asNewLeavesIt(ClassicBuildRecord r) {
    clearEngine(r);
    r.Intake = "stock";
    r.Fuel = "gasoline";
    r.Exhaust = "street";
    return r;
}

std::string dataText(const QString& name) { return dataFile(name).toStdString(); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

class ClassicFileTest : public QObject {
    Q_OBJECT
private slots:
    void savedAndOpenedAgain() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("full.eng").toStdString();
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        run.doubles.dialogs.saveAnswers = {path};
        w.mnuSave_Click();
        QCOMPARE(fileBytes(QString::fromStdString(path)), dataFile("full.eng"));
        QCOMPARE(w.Lfile, path);
        QCOMPARE(w.sumFile->Caption(), path);
        const FileDialogRequest& asked = run.doubles.dialogs.saved.at(0);
        QCOMPARE(asked.filter, std::string("engines(*.eng)|*.eng"));
        QCOMPARE(asked.initialFolder, run.program.programPath("engine files/"));
        QCOMPARE(asked.fileName, std::string());
        // Delete proposes the name Save chose, in the dialog as Save left it.
        w.mnuDelete_Click();  // cancelled
        QCOMPARE(run.doubles.dialogs.opened.at(0).fileName, path);
        QCOMPARE(run.doubles.dialogs.opened.at(0).filter, std::string("engines(*.eng)|*.eng"));

        ClassicBuildRecord saved = w;
        saved.CamMfg = "Crane 'Gold'";
        const std::string summary = w.sumCR->Caption();
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        w.mnuNew_Click();
        QCOMPARE(static_cast<ClassicBuildRecord&>(w), asNewLeavesIt(saved));
        QVERIFY(w.mnuExhStreet->isChecked() && w.mnuFuelGas->isChecked());

        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {path};
        w.mnuOpen_Click();
        QCOMPARE(static_cast<ClassicBuildRecord&>(w), saved);
        QCOMPARE(w.Manifold, std::string("Performer, RPM"));
        QVERIFY(w.mnuExhRace->isChecked() && !w.mnuExhStreet->isChecked());
        QVERIFY(w.mnuFuelMeth->isChecked() && !w.mnuFuelGas->isChecked());
        QVERIFY(w.optPortProf->isChecked());
        QCOMPARE(w.sumCR->Caption(), summary);
        QVERIFY(w.frmDyno->isEnabled() && !w.Disabled);
        // Open keeps its own title after Delete's, and proposes no name.
        QCOMPARE(run.doubles.dialogs.opened.at(1).title, std::string());
        QCOMPARE(run.doubles.dialogs.opened.at(1).fileName, std::string());
        QCOMPARE(run.messages().size(), std::size_t(2));
    }

    // Only a complete, valid file is taken; otherwise the engine stays as New left it.
    void openFailures_data() {
        QTest::addColumn<QByteArray>("file");
        const std::string full = dataText("full.eng");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("33 fields")
            << QByteArray::fromStdString(full.substr(0, full.rfind(",\"methanol\"")));
        QTest::newRow("a number field holds abc")
            << QByteArray::fromStdString(replaced(full, ",650,", ",abc,"));
        QTest::newRow("40000 barrels")
            << QByteArray::fromStdString(replaced(full, ".022,4,4", ".022,40000,4"));
        const std::u16string wide = QString::fromStdString(full).toStdU16String();
        QTest::newRow("UTF-16") << "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(wide.data()),
                                                         qsizetype(wide.size() * 2));
    }
    void openFailures() {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.eng");
        if (!file.isNull()) writeFile(path, file);
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        w.Lfile = "earlier.eng";
        const ClassicBuildRecord before = w;
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {path.toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(run.messages().back(),
                 std::string("An error has occured while opening this file.  Please check that "
                             "the file is a valid Garvix data file."));
        QCOMPARE(run.messageBoxes().back().title, std::string("Error"));
        QCOMPARE(static_cast<ClassicBuildRecord&>(w), asNewLeavesIt(before));
        QVERIFY(!w.Disabled && w.frmEngine->isEnabled());
    }

    // Some text editors begin the file they save with a UTF-8 byte order mark.
    void byteOrderMarkOpensTheSameEngine() {
        QTemporaryDir dir;
        const QString plain = writeFile(dir.filePath("plain.eng"), dataFile("full.eng"));
        const QString marked = writeFile(dir.filePath("marked.eng"), "\xEF\xBB\xBF" + dataFile("full.eng"));
        ClassicFixture run;
        auto& w = run.w;
        run.doubles.dialogs.openAnswers = {plain.toStdString()};
        w.mnuOpen_Click();
        const ClassicBuildRecord opened = w;
        const std::string ratio = w.sumCR->Caption();
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {marked.toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(run.messages().size(), std::size_t(1));  // only the save question
        w.Lfile = opened.Lfile;
        QCOMPARE(static_cast<ClassicBuildRecord&>(w), opened);
        QCOMPARE(w.sumCR->Caption(), ratio);
    }

    void openTakesTheWordsExactly() {
        QTemporaryDir dir;
        const QString path = writeFile(
            dir.filePath("words.eng"),
            QByteArray::fromStdString(replaced(replaced(dataText("full.eng"), "\"methanol\"", "\"Methanol\""),
                                               "\"race\"", "\"open\"")));
        ClassicFixture run;
        auto& w = run.w;
        w.mnuExhCast_Click();
        run.doubles.dialogs.openAnswers = {path.toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(w.Fuel, std::string("gasoline"));
        QVERIFY(w.mnuFuelGas->isChecked());
        QCOMPARE(w.Exhaust, std::string("open"));
        // New set the street headers; the unknown word moves no check mark.
        QVERIFY(w.mnuExhStreet->isChecked() && !w.mnuExhCast->isChecked());
        QCOMPARE(w.Lfile, path.toStdString());
    }

    // A full disk: the old file, Lfile and the summary stay.
    void failedSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("old.eng"), dataFile("full.eng"));
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        w.Lfile = "earlier.eng";
        run.doubles.dialogs.saveAnswers = {path.toStdString()};
        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};  // replace the old file
        {
            FileSizeLimit limit(100);
            w.mnuSave_Click();
        }
        QCOMPARE(run.messages().back(), "The file " + path.toStdString() + " could not be saved.");
        QCOMPARE(run.messageBoxes().back().title, std::string("Error"));
        QCOMPARE(run.messageBoxes().back().icon, MsgIcon::Exclamation);
        QCOMPARE(fileBytes(path), dataFile("full.eng"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.eng"});
        QCOMPARE(w.Lfile, std::string("earlier.eng"));
        QVERIFY(!w.Disabled);
    }

    // Yes at the save question, with a save that fails or a save dialog that is cancelled, keeps
    // the engine, its file name and the window.
    void saveQuestionOfNewOpenExitAndCloseBox_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("New") << 0;
        QTest::newRow("Open") << 1;
        QTest::newRow("Exit") << 2;
        QTest::newRow("close box") << 3;
    }
    void saveQuestionOfNewOpenExitAndCloseBox() {
        QFETCH(int, command);
        QTemporaryDir dir;
        const QString other = writeFile(dir.filePath("other.eng"), dataFile("full.eng"));
        ClassicFixture run;
        auto& w = run.w;
        auto runCommand = [&] {
            switch (command) {
            case 0: w.mnuNew_Click(); break;
            case 1: w.mnuOpen_Click(); break;
            case 2: w.mnuExit_Click(); break;
            default: w.window()->close();
            }
        };
        chooseFullBuild(w);
        w.VOLP = 3;
        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        run.doubles.dialogs.saveAnswers = {dir.filePath("no such folder/x.eng").toStdString()};
        run.doubles.dialogs.openAnswers = {other.toStdString()};
        runCommand();
        QCOMPARE(run.messages().at(0).substr(0, 10), std::string(command < 2 ? "Would you " : "Do you wis"));
        QCOMPARE(run.messageBoxes().back().title, std::string("Error"));
        QVERIFY(!run.program.hasEnded() && w.isLoaded());
        QCOMPARE(w.VOLP, 3.f);
        QVERIFY(!w.Disabled && w.frmParts->isEnabled());

        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        run.doubles.dialogs.openAnswers = {other.toStdString()};
        w.Lfile = "earlier.eng";
        const std::size_t boxes = run.messageBoxes().size();
        runCommand();  // the save dialog cancelled
        QCOMPARE(run.messageBoxes().size(), boxes + 1);
        QVERIFY(!run.program.hasEnded() && w.isLoaded());
        QCOMPARE(w.VOLP, 3.f);
        QCOMPARE(w.Lfile, std::string("earlier.eng"));
        QVERIFY(!w.Disabled && w.frmParts->isEnabled());
    }

    // Cancel at New's question during Open keeps the engine and reads nothing.
    void cancelAtOpensQuestionAbandonsTheOpen() {
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        w.VOLP = 3;
        run.doubles.messageBoxes.answers = {MsgAnswer::Cancel};
        run.doubles.dialogs.openAnswers = {dataPath("full.eng").toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(w.VOLP, 3.f);
        QCOMPARE(w.Lfile, std::string());
        QVERIFY(!w.Disabled && w.frmParts->isEnabled());
    }

    // Cancel keeps the window as it was, frames and all; with nothing to save nothing is asked.
    void exitCancelledUnderAnOpenFrame() {
        ClassicFixture run;
        auto& w = run.w;
        chooseFullBuild(w);
        w.frmDisable();  // as a catalogue frame's opener leaves it
        run.doubles.messageBoxes.answers = {MsgAnswer::Cancel};
        w.mnuExit_Click();
        QVERIFY(w.Disabled && !w.frmParts->isEnabled());
        QVERIFY(!run.program.hasEnded());
        w.frmEnable();
        run.doubles.messageBoxes.answers = {MsgAnswer::Cancel};
        w.window()->close();
        QVERIFY(!w.Disabled && w.frmParts->isEnabled() && w.isLoaded());
        QVERIFY(!run.program.hasEnded());
    }

    void exitEndsTheProgram() {
        ClassicFixture run;
        auto& w = run.w;
        w.mnuExit_Click();  // no engine type: nothing asked
        QVERIFY(run.messages().empty());
        QVERIFY(run.program.hasEnded());
        QVERIFY(run.doubles.printer.calls.back() == "KillDoc");
        QVERIFY(!run.program.classicwarning().isLoaded());
    }

    // The main window's failed start unloads the classic window by code: nothing is asked.
    void unloadByCodeAsksNothing() {
        ClassicFixture run;
        chooseFullBuild(run.w);
        QVERIFY(run.w.Unload());
        QVERIFY(run.messages().empty());
        QVERIFY(run.program.hasEnded());
    }

    // The stock rocker ratio comes with the opened engine type, so a dish piston and the stock
    // ratio raise no valve-clearance warning in a fresh run.
    void openedEngineKnowsItsStockRocker() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("full.eng"), dataFile("full.eng"));
        ClassicFixture run;
        auto& w = run.w;
        run.doubles.dialogs.openAnswers = {path.toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(w.Stock_Rocker, 1.5f);
        w.CAM = " 204/214   420/443   106/116   111  H  ";  // as the OEM cam's OK sets it
        w.Check_Clearance();
        QVERIFY(w.frmWarnCollide->isHidden());

        // An engine type that the block table does not know keeps the file's ratio.
        const QString odd = writeFile(dir.filePath("odd.eng"),
                                      QByteArray::fromStdString(replaced(dataText("full.eng"),
                                          "SB Chevy - big journal", "SB Chevy - Big journal")));
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        run.doubles.dialogs.openAnswers = {odd.toStdString()};
        w.mnuOpen_Click();
        QCOMPARE(w.Stock_Rocker, w.ROCKER);
    }

    void deleteAsksFirst() {
        QTemporaryDir dir;
        const QString current = writeFile(dir.filePath("current.eng"), dataFile("full.eng"));
        ClassicFixture run;
        auto& w = run.w;
        w.Lfile = current.toStdString();
        run.doubles.dialogs.openAnswers = {current.toStdString(), current.toStdString()};
        run.doubles.messageBoxes.answers = {MsgAnswer::No};
        w.mnuDelete_Click();
        const FileDialogRequest& asked = run.doubles.dialogs.opened.at(0);
        QCOMPARE(asked.title, std::string("Delete"));
        QCOMPARE(asked.filter, std::string("Garvix Data Files|*.eng"));
        QCOMPARE(run.messages().at(0), "Delete " + current.toStdString() + " ?");
        QVERIFY(QFile::exists(current));
        QCOMPARE(w.Lfile, current.toStdString());

        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        w.mnuDelete_Click();
        QVERIFY(!QFile::exists(current));
        QCOMPARE(w.Lfile, std::string());
        QCOMPARE(w.sumFile->Caption(), std::string());
        QVERIFY(!w.Disabled);

        // A file that is gone cannot be deleted: the message, and Lfile stays.
        w.Lfile = "kept.eng";
        run.doubles.dialogs.openAnswers = {current.toStdString()};
        run.doubles.messageBoxes.answers = {MsgAnswer::Yes};
        w.mnuDelete_Click();
        QCOMPARE(run.messages().back(), std::string("An error has occured while trying to delete this file."));
        QCOMPARE(w.Lfile, std::string("kept.eng"));
    }
};

QTEST_MAIN(ClassicFileTest)
#include "tst_classicfile.moc"
