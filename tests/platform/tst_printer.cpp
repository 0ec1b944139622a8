/*
 * Tests the two printers behind the printing layer. RecordingPrinter writes each call as a text
 * line and moves its position like paper. QtPrinter writes a PDF only when EndDoc is called, and
 * leaves an existing file untouched when the job is abandoned, empty or fails. choosePrinter must
 * ask before printing over an existing PDF.
 */
#include "platform/qtprinter.h"
#include "platform/replacequestion.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/testplatform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Page objects, not the page tree ("/Type /Pages").
int pageCount(const QByteArray& pdf) {
    // The (?!s) lookahead keeps "/Type /Pages" out of the count. fromLatin1 maps each byte to one
    // character, so binary streams cannot break the scan.
    static const QRegularExpression page(R"(/Type\s*/Page(?!s))");
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++pages;
    return pages;
}
}  // namespace

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    // Numbers are written in shortest form: -0.0 becomes 0 and 1e7 becomes 10000000. A colour
    // appears as &H hex, and a line without one has no colour field. Print text is wrapped in
    // quotes without escaping inner quotes. printedTexts returns only the Print texts.
    void recordingPrinterWritesEachCallAsOneLine() {
        RecordingPrinter printer;
        printer.Scale(640, 1024);
        printer.setCurrentY(580);
        printer.setCurrentX(25);
        printer.Print(" 2000 ");
        printer.setCurrentX(25);
        printer.Print("\"quoted\"  ");
        printer.Line(40, 10, 40, 450);
        printer.Line(40, 137.5, 600, 137.5, 0x800000);
        printer.Line(-0.0, 0.1, 1e7, 2, 0);
        printer.EndDoc();
        printer.KillDoc();
        QCOMPARE(QString::fromStdString(printer.callsText()),
                 QString("Scale 640 1024\n"
                         "CurrentY 580\n"
                         "CurrentX 25\n"
                         "Print \" 2000 \"\n"
                         "CurrentX 25\n"
                         "Print \"\"quoted\"  \"\n"
                         "Line 40 10 40 450\n"
                         "Line 40 137.5 600 137.5 &H800000\n"
                         "Line 0 0.1 10000000 2 &H0\n"
                         "EndDoc\n"
                         "KillDoc\n"));
        QCOMPARE(printer.printedTexts(), (std::vector<std::string>{" 2000 ", "\"quoted\"  "}));
    }

    // Before Scale, each Print moves down 240 twips; after Scale(640, 1024), it moves 16 units. So
    // "b" follows "a" at 580 + 16 = 596, and each Print sets x back to 0. EndDoc resets the
    // position and the scale, so the next Print lands at y 0 and moves down 240 again.
    void recordingPrinterMovesLikePaper() {
        RecordingPrinter printer;
        printer.Print("twips");  // 240 twips a line before any scale
        QCOMPARE(printer.CurrentY(), 240.0);
        printer.Scale(640, 1024);  // a 16-unit line on a 1024-unit page
        printer.setCurrentY(580);
        printer.setCurrentX(25);
        printer.Print("a");
        printer.setCurrentX(100);
        printer.Print("b");
        QCOMPARE(printer.printed[1].x, 25.0);
        QCOMPARE(printer.printed[1].y, 580.0);
        QCOMPARE(printer.printed[2].x, 100.0);
        QCOMPARE(printer.printed[2].y, 596.0);
        QCOMPARE(printer.CurrentX(), 0.0);
        printer.Line(40, 75, 600, 80);  // a line leaves the position at its end
        QCOMPARE(printer.CurrentX(), 600.0);
        QCOMPARE(printer.CurrentY(), 80.0);
        printer.EndDoc();  // the next job starts at the top left, in twips
        printer.Print("next");
        QCOMPARE(printer.printed[3].y, 0.0);
        QCOMPARE(printer.CurrentY(), 240.0);
    }

    // The failing Print throws PrinterError and adds no entry to `calls`.
    void recordingPrinterFailsOnPrintWhenAsked() {
        RecordingPrinter printer;
        printer.failOnPrint = true;
        QVERIFY_THROWS_EXCEPTION(PrinterError, printer.Print("x"));
        QVERIFY(printer.calls.empty());
    }

    void pdfJobWritesOnePage() {
        QTemporaryDir folder;
        const QString path = folder.filePath("sheet.pdf");
        QtPrinter printer;
        printer.setOutputPdf(path.toStdString());
        printer.Scale(640, 1024);
        printer.setCurrentY(580);
        for (int row = 0; row < 26; ++row) {
            printer.setCurrentX(25);
            printer.Print(" " + std::to_string(2000 + 200 * row) + " ");
        }
        // The dyno table's 26 rows stand below one another and fit on the page.
        QVERIFY(printer.CurrentY() > 580 + 26 * 8.0);
        QVERIFY(printer.CurrentY() <= 1024);
        QCOMPARE(printer.CurrentX(), 0.0);
        printer.Line(40, 10, 40, 450);
        printer.Line(40, 75, 600, 75, 0x800000);
        // The file must not exist before EndDoc. Afterwards it must be one PDF page, with no other
        // file left in the folder and the position back at the top.
        QVERIFY(!QFile::exists(path));  // nothing goes out before the job ends
        printer.EndDoc();

        const QByteArray pdf = fileBytes(path);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheet.pdf"});
        QCOMPARE(printer.CurrentY(), 0.0);
    }

    // The rows cover a job abandoned on a new path, a job abandoned over an existing file, and a
    // job ended with nothing drawn.
    void abandonedOrEmptyJobLeavesTheFileAlone_data() {
        QTest::addColumn<bool>("fileExisted");
        QTest::addColumn<bool>("abandon");
        QTest::newRow("abandoned, new file") << false << true;
        QTest::newRow("abandoned, existing file") << true << true;
        QTest::newRow("nothing drawn") << true << false;
    }
    void abandonedOrEmptyJobLeavesTheFileAlone() {
        QFETCH(bool, fileExisted);
        QFETCH(bool, abandon);
        QTemporaryDir folder;
        const QString path = folder.filePath("sheet.pdf");
        if (fileExisted) writeFile(path, "earlier sheet");
        QtPrinter printer;
        printer.setOutputPdf(path.toStdString());
        printer.Scale(640, 1024);
        if (abandon) printer.Print("half a page");
        abandon ? printer.KillDoc() : printer.EndDoc();
        // The second KillDoc runs after the job has already ended and must change nothing.
        printer.KillDoc();  // harmless without a job
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 fileExisted ? QStringList{"sheet.pdf"} : QStringList{});
        if (fileExisted) QCOMPARE(fileBytes(path), QByteArray("earlier sheet"));
    }

    // The printer dialog offers the last PDF name again: printing over it asks first.
    void printingOverAPdfAsksFirst_data() {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes replaces") << MsgAnswer::Yes << true;
        QTest::newRow("No keeps the old sheet") << MsgAnswer::No << false;
    }
    void printingOverAPdfAsksFirst() {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, replaced);
        QTemporaryDir folder;
        const QString path = folder.filePath("sheet.pdf");
        writeFile(path, "earlier sheet");
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        QtPrinter printer;
        RecordingSound sound;
        // Scripted boxes and dialogs drive choosePrinter, while the real QtPrinter writes the PDF.
        Platform platform{boxes, dialogs, printer, sound};
        printer.setOutputPdf(path.toStdString());
        dialogs.printerAnswers = {true};
        boxes.answers = {answer};
        if (choosePrinter(platform)) {
            printer.Print("engine sheet");
            printer.EndDoc();
        }
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        // The question joins its two lines with "\r".
        QCOMPARE(boxes.shown[0].text, path.toStdString() + " already exists.\rDo you want to replace it?");
        // Yes shows the dialog once and the PDF replaces the old bytes. No brings the dialog up a
        // second time, and the old sheet stays.
        QCOMPARE(dialogs.printerDialogsShown, replaced ? 1 : 2);
        QCOMPARE(fileBytes(path).startsWith("%PDF"), replaced);
    }

    void failedPdfWriteKeepsTheOldSheet() {
        QTemporaryDir folder;
        const QString path = folder.filePath("sheet.pdf");
        writeFile(path, "earlier sheet");
        QtPrinter printer;
        printer.setOutputPdf(path.toStdString());
        printer.Print("engine sheet");
        {
            // With the FileSizeLimit of 100 in scope, EndDoc must throw PrinterError. The old
            // sheet must keep its bytes, and no other file may be left behind.
            FileSizeLimit limit(100);
            QVERIFY_THROWS_EXCEPTION(PrinterError, printer.EndDoc());
        }
        QCOMPARE(fileBytes(path), QByteArray("earlier sheet"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheet.pdf"});
    }

    // A path in a missing folder is accepted by setOutputPdf and fails only at the first Print or
    // Line. EndDoc afterwards has no job to send and must not throw.
    void unwritablePdfFailsAtTheFirstDrawingCall() {
        QTemporaryDir folder;
        QtPrinter printer;
        printer.setOutputPdf(folder.filePath("missing folder/sheet.pdf").toStdString());
        QVERIFY_THROWS_EXCEPTION(PrinterError, printer.Print("x"));
        QVERIFY_THROWS_EXCEPTION(PrinterError, printer.Line(0, 0, 10, 10));
        printer.EndDoc();  // nothing began, nothing to send
    }
};

QTEST_MAIN(PrinterTest)
#include "tst_printer.moc"
