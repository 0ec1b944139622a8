/*
 * Checks readPistonRow, which takes the bore, compression height and dome from a listed piston row
 * and ignores the ratio. Each figures_data row pairs a row text with the three numbers it must
 * yield, and figures missing from the text come out as 0.
 */
#include <QTest>

#include "classic/pistons/core/pistoncatalogue.h"

// What the Pistons OK takes from a row: bore, compression height and dome, nothing after.
class tst_PistonRow : public QObject {
    Q_OBJECT
private slots:
    void figures_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<float>("bore");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("dome");
        QTest::newRow("common") << " 4.360     1.882    -20.0cc      9.1:1" << 4.36f << 1.882f << -20.0f;
        QTest::newRow("\"0cc\"") << " 3.910     1.744        0cc      9.0:1" << 3.91f << 1.744f << 0.0f;
        // The dome may be written without a decimal and the ratio without ":1". Neither changes
        // the three figures read.
        QTest::newRow("\"-10cc\"") << " 3.736     1.560      -10cc     8.57  " << 3.736f << 1.56f << -10.0f;
        QTest::newRow("two decimals in the ratio") << " 3.736     1.561     -5.0cc     8.68:1" << 3.736f << 1.561f << -5.0f;
        // The shorter 37-character layout shifts the dome column, yet its figures must still be
        // found.
        QTest::newRow("37 characters") << " 4.000     1.602       10cc    9.9:1" << 4.0f << 1.602f << 10.0f;
        // Blanks where the dome would be give a dome of 0. A row that ends after the bore gives 0
        // for both height and dome.
        QTest::newRow("ends after its height") << " 4.250     1.775                      " << 4.25f << 1.775f << 0.0f;
        QTest::newRow("cut short after the bore") << " 4.030" << 4.03f << 0.0f << 0.0f;
    }
    void figures()
    {
        QFETCH(QString, row);
        QFETCH(float, bore);
        QFETCH(float, height);
        QFETCH(float, dome);
        const PistonRowFigures figures = readPistonRow(row.toStdString());
        QCOMPARE(figures.bore, bore);
        QCOMPARE(figures.compressionHeight, height);
        QCOMPARE(figures.dome, dome);
    }
};

QTEST_APPLESS_MAIN(tst_PistonRow)
#include "tst_pistonrow.moc"
