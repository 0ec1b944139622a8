#include "dyno/core/dynoruns.h"

#include <QTest>

namespace {

// A run that plotted every step with the same horsepower, or left 3900 rpm unplotted.
void plotRun(DynoRuns& runs, double hp, bool plots3900) {
    for (int cell = 1; cell <= 51; ++cell) {
        runs.clearStep(cell);
        if (cell == DynoRuns::heldCell && !plots3900) continue;
        runs.keepPlotted(cell, DynoPoint{1900 + 100 * cell, hp, hp / 2});
    }
}

}  // namespace

class DynoRunsTest : public QObject {
    Q_OBJECT
private slots:
    void plotThreshold_data() {
        QTest::addColumn<double>("HP");
        QTest::addColumn<bool>("plotted");
        QTest::newRow("exactly 35") << 35.0 << true;
        QTest::newRow("34.99") << 34.99 << false;
        QTest::newRow("a loss") << -12.5 << false;
    }
    void plotThreshold() {
        QFETCH(double, HP);
        QFETCH(bool, plotted);
        QCOMPARE(DynoRuns::plotted(DynoPoint{4000, HP, HP}), plotted);
    }

    // A baseline whose 3900-rpm step was not plotted is no baseline: the next locked run takes
    // its place; one that was plotted stays, and unlocked runs never touch it.
    void baselineHeldOnlyWith3900Rpm() {
        DynoRuns runs;
        plotRun(runs, 100, false);
        runs.keepRun(true);
        QCOMPARE(runs.baseHp[1], 100.0);
        QVERIFY(!runs.comparisonHeld(true));

        plotRun(runs, 200, true);
        runs.keepRun(true);
        QCOMPARE(runs.baseHp[1], 200.0);
        QVERIFY(runs.comparisonHeld(true));

        plotRun(runs, 300, true);
        runs.keepRun(true);
        runs.keepRun(false);
        QCOMPARE(runs.baseHp[1], 200.0);
        QCOMPARE(runs.prevHp[1], 300.0);
    }
};

QTEST_APPLESS_MAIN(DynoRunsTest)
#include "tst_dynoruns.moc"
