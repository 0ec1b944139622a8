// The summary window's engine sheet through the printer layer.
#include "app/program.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "platform/label.h"
#include "support/datafile.h"
#include "support/programfixture.h"

#include <QTemporaryFile>
#include <QTest>

namespace {
// Every test builds a fresh Summary, and the constructor runs the main form's Command3 click
// first, so each test starts from the state that click leaves. `summary` is bound to the program's
// torvsummary form and is used through that reference for the rest of the test.
struct Summary : ProgramFixture {
    forms::torvsummary& summary = program.torvsummary();
    Summary() { main.Command3_Click(); }
};

// Returns the expected sheet as one string per printed line. Splitting on '\n' leaves an empty
// element after the file's final line end, and pop_back drops it. If the file had no final
// newline, the real last line would be dropped instead.
std::vector<std::string> stockSheet() {
    std::vector<std::string> lines;
    for (const QByteArray& line : dataFile("stock-engine-sheet.txt").split('\n'))
        lines.push_back(line.toStdString());
    lines.pop_back();  // after the last line end
    return lines;
}
}  // namespace

class TorvsummaryTest : public QObject {
    Q_OBJECT
private slots:
    // The printer dialog is answered yes once. The printed texts must match the stock sheet line
    // for line, the last printer call must be EndDoc, and the label's cursor must no longer be the
    // wait cursor.
    void printsTheStockEngineSheet() {
        Summary s;
        s.doubles.dialogs.printerAnswers = {true};
        s.summary.btnPrint_Click();
        QCOMPARE(s.doubles.printer.printedTexts(), stockSheet());
        QCOMPARE(s.doubles.printer.calls.back(), std::string("EndDoc"));
        QVERIFY(s.summary.torvsummaryLabel->cursor().shape() != Qt::WaitCursor);
    }

    void sheetTakesTheRatioFromTheLastUpdate() {
        Summary s;
        auto& main = s.program.Torvmain();
        main.Lfile = "/engines/street.tvx";
        main.btn302_Click(4);
        s.doubles.dialogs.printerAnswers = {true};
        s.summary.btnPrint_Click();
        std::vector<std::string> printed = s.doubles.printer.printedTexts();
        QCOMPARE(printed.size(), std::size_t(38));
        QCOMPARE(printed[0], std::string("/engines/street.tvx"));
        QCOMPARE(printed[5], std::string("  Bore:  4.03   Stroke:  3.4   CID:  301.5 "));
        QCOMPARE(printed[6], std::string("  Compression Ratio:  8.90 : 1"));
    }

    // Both rows make Print throw. In the cancelled row, printing never starts, so the failure
    // never happens.
    void cancelOrFailurePrintsNothing_data() {
        QTest::addColumn<bool>("printerChosen");
        QTest::newRow("printer dialog cancelled") << false;
        QTest::newRow("printer fails") << true;
    }
    // With the dialog cancelled, the printer sees no calls at all. With a printer chosen, the
    // failing Print must end the job with KillDoc rather than EndDoc and show an "Error" box. In
    // both cases the wait cursor is restored.
    void cancelOrFailurePrintsNothing() {
        QFETCH(bool, printerChosen);
        Summary s;
        s.doubles.dialogs.printerAnswers = {printerChosen};
        s.doubles.printer.failOnPrint = true;
        s.summary.btnPrint_Click();
        const auto& calls = s.doubles.printer.calls;
        QVERIFY(std::find(calls.begin(), calls.end(), "EndDoc") == calls.end());
        QCOMPARE(calls.empty(), !printerChosen);
        if (printerChosen) {
            QCOMPARE(calls.back(), std::string("KillDoc"));
            QCOMPARE(s.doubles.messageBoxes.shown.at(0).title, std::string("Error"));
        }
        QVERIFY(s.summary.torvsummaryLabel->cursor().shape() != Qt::WaitCursor);
    }

    // The temporary file already exists, so printing to it raises the replace question. Answering
    // No must show the printer dialog a second time, show exactly one box, and reach the printer
    // with no calls.
    void noToReplacingThePdfPrintsNothing() {
        QTemporaryFile earlier;
        QVERIFY(earlier.open());
        Summary s;
        s.doubles.printer.printsToFile = earlier.fileName().toStdString();
        s.doubles.dialogs.printerAnswers = {true};
        s.doubles.messageBoxes.answers = {MsgAnswer::No};
        s.summary.btnPrint_Click();
        QCOMPARE(s.doubles.messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(s.doubles.dialogs.printerDialogsShown, 2);
        QVERIFY(s.doubles.printer.calls.empty());
    }
};

QTEST_MAIN(TorvsummaryTest)
#include "tst_torvsummary.moc"
