/*
 * Table-driven Qt tests for three fixed-column text helpers: reading an inclusive, 1-based column
 * range from a row, taking a row's last n characters, and overwriting a row in place from a given
 * column. The rows are the stock cam and head lines, whose fields sit at fixed columns, plus short
 * rows for the edges. The overwrite cases show that writing never changes the row's length.
 */
#include "common/core/fixedcolumns.h"
#include "platform/qtext.h"

#include <QTest>

namespace {
const std::string stockCam = " 214/204   444/444   116/116   116    HR";
const std::string stockHead = "  64.0 cc        1.78         1.45             .555";
}

class FixedColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void columns_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("taken");
        // Columns count from 1 and include both ends: in the cam row column 1 is a blank, so
        // columns 2 to 4 give "214".
        QTest::newRow("intake duration") << qs(stockCam) << 2 << 4 << "214";
        QTest::newRow("lifts as the dyno reads them") << qs(stockCam) << 12 << 16 << "444/4";
        QTest::newRow("lifter code at the end") << qs(stockCam) << 39 << 40 << "HR";
        QTest::newRow("chamber with unit") << qs(stockHead) << 2 << 9 << " 64.0 cc";
        // A range that runs past the row is cut at its end, not padded. A start past the end, or a
        // last column before the first, yields an empty string.
        QTest::newRow("row ends inside the columns") << "ABCDE" << 4 << 8 << "DE";
        QTest::newRow("first column is the row's last") << "ABCDE" << 5 << 9 << "E";
        QTest::newRow("first column past the end") << "ABCDE" << 6 << 8 << "";
        QTest::newRow("empty row") << "" << 1 << 3 << "";
        QTest::newRow("last before first") << "ABCDE" << 3 << 2 << "";
    }
    void columns() {
        QFETCH(QString, row);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, taken);
        QCOMPARE(qs(::columns(ss(row), first, last)), taken);
    }

    void lastColumns() {
        // lastColumns keeps the last n characters, or the whole row when it is shorter than n.
        QCOMPARE(::lastColumns(stockHead, 5), std::string(" .555"));
        QCOMPARE(::lastColumns("HR", 5), std::string("HR"));
        QCOMPARE(::lastColumns("", 2), std::string());
    }

    void overwriteNeverLengthens_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("separation in place")
            << qs(stockCam) << 32 << "112" << " 214/204   444/444   116/116   112    HR";
        QTest::newRow("shorter text replaces only its own length")
            << qs(stockHead) << 18 << "2.1" << "  64.0 cc        2.18         1.45             .555";
        // Only columns 2 to 7 are written, so the old "cc" in columns 8 and 9 survives and the row
        // reads "58 cccc".
        QTest::newRow("chamber with unit keeps the old unit past it")
            << qs(stockHead) << 2 << " 58 cc" << "  58 cccc        1.78         1.45             .555";
        QTest::newRow("stops at the row's end") << "ABCDE" << 4 << "xyz" << "ABCxy";
        QTest::newRow("start on the last column") << "ABCDE" << 5 << "xyz" << "ABCDx";
        QTest::newRow("start just past the end") << "ABCDE" << 6 << "xyz" << "ABCDE";
        QTest::newRow("start far past the end") << "ABCDE" << 40 << "xyz" << "ABCDE";
        QTest::newRow("empty row") << "" << 1 << "xyz" << "";
        QTest::newRow("empty text") << "ABCDE" << 2 << "" << "ABCDE";
    }
    void overwriteNeverLengthens() {
        QFETCH(QString, row);
        QFETCH(int, first);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The helper changes its argument in place, so it writes into this copy and the copy is
        // compared.
        std::string written = ss(row);
        overwriteColumns(written, first, ss(text));
        QCOMPARE(qs(written), result);
    }
};

QTEST_APPLESS_MAIN(FixedColumnsTest)
#include "tst_fixedcolumns.moc"
