/*
 * Drives the dyno window's Print button through DynoProgram and checks what the RecordingPrinter
 * was told: the sheet's texts in order, the whole call log against a golden file, and what the
 * kept runs look like afterwards. The sheet holds 109 texts in a fixed order: 26 rpm cells, 26
 * horsepower cells, 26 torque cells, six headings, seven vertical axis labels, six rpm marks, then
 * six horsepower and six torque figures. A cancelled dialog or a failed print leaves the runs as
 * they were. Only a finished print is followed by a fresh computation of the build as it stands.
 */
#include "dynoprogram.h"
#include "support/datafile.h"

#include <QTemporaryFile>
#include <QTest>
#include <algorithm>

namespace {

// Keeps the printing order, so an index into the list is a place on the sheet.
QStringList printed(const RecordingPrinter& printer) {
    QStringList texts;
    for (const std::string& text : printer.printedTexts()) texts << QString::fromStdString(text);
    return texts;
}

// An empty data file aborts the run just as a missing one does, so a golden file can never match
// an empty call log.
QString golden(const char* name) {
    const QByteArray bytes = dataFile(name);
    if (bytes.isEmpty()) qFatal("missing golden file %s", name);
    return QString::fromUtf8(bytes);
}

// The cells of a table column on screen, CR-led.
QStringList cells(const Label* column) {
    // The leading CR gives an empty first piece, which SkipEmptyParts drops along with any empty
    // row, so index 0 is the first step.
    return QString::fromStdString(column->Caption()).split('\r', Qt::SkipEmptyParts);
}

bool called(const RecordingPrinter& printer, const std::string& call) {
    return std::find(printer.calls.begin(), printer.calls.end(), call) != printer.calls.end();
}

}  // namespace

class DynoSheetTest : public QObject {
    Q_OBJECT
private slots:
    void stockSheet() {
        DynoProgram p;
        p.main.Lfile = "/home/me/engine files/stock.tvx";
        p.analyze();
        // Set after analyze, so the sheet prints the stock run and only the computation after the
        // print sees the advance.
        p.main.CAMADV = 4;  // the sheet prints the run on screen; the computation after it, this
        p.doubles.dialogs.printerAnswers = {true};
        p.dyno.btnPrint_Click();
        QCOMPARE(p.doubles.dialogs.printerDialogsShown, 1);
        QVERIFY(p.doubles.messageBoxes.shown.empty());

        const QStringList texts = printed(p.doubles.printer);
        // 78 table cells plus 31 headings, axis labels and figures.
        QCOMPARE(texts.size(), 3 * 26 + 6 + 1 + 6 + 6 + 12);
        QCOMPARE(texts.at(0), QString(" 2000 "));
        QCOMPARE(texts.at(25), QString(" 7000 "));
        // Positive figures print without the leading space the screen's labels carry: 97.92 here
        // against " 97.92" on screen.
        QCOMPARE(texts.at(26), QString("97.92"));
        QCOMPARE(texts.at(52), QString("257.1"));
        QCOMPARE(texts.mid(78, 6), (QStringList{"RPM", "Horse Power", "Torque", "File: /home/me/engine files/stock.tvx", "Torque", "Horse Power"}));
        QCOMPARE(texts.mid(84, 7), (QStringList{"700", "600", "500", "400", "300", "200", "RPM"}));
        QCOMPARE(texts.mid(91, 6), (QStringList{"2000", "3000", "4000", "5000", "6000", "7000"}));
        QCOMPARE(texts.mid(97, 6), (QStringList{"97.92", "149.8", "196.5", "216.9", "179.6", "71.49"}));
        // The 4000-rpm torque, " 258.0" on screen, prints as " 258".
        QCOMPARE(texts.mid(103, 6), (QStringList{"257.1", "262.3", " 258", "227.9", "157.2", "53.63"}));
        // The whole page as the printer was told it, ending the job and abandoning what is left.
        QCOMPARE(QString::fromStdString(p.doubles.printer.callsText()), golden("stocksheet.txt"));

        // The computation after the print: the build as it stands now, the printed run as
        // the previous one.
        QCOMPARE(p.dyno.runs().prevHp, p.dyno.runs().curHp);
        // After the print the labels hold the advanced build's run, and the printed stock run has
        // moved to the comparison labels.
        QVERIFY(p.dyno.hpLabel(2)->Caption() != " 97.92");
        QCOMPARE(QString::fromStdString(p.dyno.oldHpLabel(2)->Caption()), QString(" 97.92"));
    }

    void cancelledPrinterDialog_data() {
        QTest::addColumn<bool>("overExistingPdf");
        QTest::newRow("dialog cancelled") << false;
        QTest::newRow("No to replacing the PDF, then cancelled") << true;
    }
    void cancelledPrinterDialog() {
        QFETCH(bool, overExistingPdf);
        QTemporaryFile earlier;
        QVERIFY(earlier.open());
        DynoProgram p;
        p.analyze();
        p.main.CAMADV = 4;
        p.doubles.dialogs.printerAnswers = {overExistingPdf};
        // An existing file as the print target brings up the question of replacing it, and No to
        // it is the one message box counted below.
        if (overExistingPdf) p.doubles.printer.printsToFile = earlier.fileName().toStdString();
        p.doubles.messageBoxes.answers = {MsgAnswer::No};
        p.dyno.btnPrint_Click();
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(overExistingPdf ? 1 : 0));
        QVERIFY(printed(p.doubles.printer).isEmpty());
        QVERIFY(!called(p.doubles.printer, "EndDoc"));
        // The 2000-rpm label keeps the stock figure: no computation follows a cancelled print, so
        // the advance is never run.
        QCOMPARE(QString::fromStdString(p.dyno.hpLabel(2)->Caption()), QString(" 97.92"));
    }

    void printFailures_data() {
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<bool>("printerFails");
        QTest::newRow("after a skipped computation") << true << false;
        QTest::newRow("printer fails") << false << true;
    }
    void printFailures() {
        QFETCH(bool, skipped);
        QFETCH(bool, printerFails);
        DynoProgram p;
        // A zero HEAT skips the computation, and the print that follows reports the same error as
        // a failing printer.
        if (skipped) p.main.HEAT = 0;
        p.analyze();
        const DynoRuns before = p.dyno.runs();
        p.main.CAMADV = 4;
        p.doubles.printer.failOnPrint = printerFails;
        p.doubles.dialogs.printerAnswers = {true};
        p.dyno.btnPrint_Click();
        QCOMPARE(p.doubles.messageBoxes.shown.size(), std::size_t(1));
        const auto& box = p.doubles.messageBoxes.shown.front();
        QCOMPARE(QString::fromStdString(box.text), QString("Problem encountered while trying to print"));
        QCOMPARE(QString::fromStdString(box.title), QString("Error"));
        QVERIFY(box.buttons == MsgButtons::OK);
        QVERIFY(!called(p.doubles.printer, "EndDoc"));
        // Either way the last call the printer receives is KillDoc.
        QCOMPARE(QString::fromStdString(p.doubles.printer.calls.back()), QString("KillDoc"));
        QCOMPARE(p.dyno.runs().curHp, before.curHp);  // no computation after a failed print
        QVERIFY(p.dyno.Visible());
    }

    // A run that loses power at the top prints its losses with their sign.
    void negativeFiguresKeepTheirSign() {
        DynoProgram p;
        // An exhaust centre line of 260 turns the top steps into losses without any message box.
        p.main.CAM = " 214/204   444/444   116/260   116    HR";
        p.analyze();
        QVERIFY(p.doubles.messageBoxes.shown.empty());
        const QString hp7000 = QString::fromStdString(p.dyno.hpLabel(7)->Caption());
        QVERIFY2(hp7000.startsWith('-'), qPrintable(hp7000));
        p.doubles.dialogs.printerAnswers = {true};
        p.dyno.btnPrint_Click();
        const QStringList texts = printed(p.doubles.printer);
        QCOMPARE(texts.size(), 109);
        // 97 + 5 is the 7000-rpm horsepower figure, which prints exactly as the screen label shows
        // it.
        QCOMPARE(texts.at(97 + 5), hp7000);
        // Every losing row of the table prints as the screen shows it, to the last digit.
        const QStringList hpCells = cells(p.dyno.txtTblPower), tqCells = cells(p.dyno.txtTblTorque);
        QCOMPARE(hpCells.size(), 26);
        int losses = 0;
        for (int i = 0; i < 26; ++i) {
            // The horsepower column starts at text 26 and the torque column at 52, so row i of
            // each lands at first + i.
            for (const auto& [column, first] : {std::pair{hpCells, 26}, std::pair{tqCells, 52}}) {
                if (!column.at(i).startsWith('-')) continue;
                QCOMPARE(texts.at(first + i), column.at(i));
                ++losses;
            }
        }
        QCOMPARE(losses, 6);
    }
};

QTEST_MAIN(DynoSheetTest)
#include "tst_dynosheet.moc"
