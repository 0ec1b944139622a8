/*
 * Tests the dyno model directly, without windows. A DynoRun built from a record first settles an
 * outcome and its derived figures, then hands out one point per 100 rpm from 2000 to 7000 through
 * nextPoint until it returns nothing. The tests check the stock build's figures, one step's
 * intermediate terms, the delivered curve and its peaks, and how refused, skipped and failed
 * builds end. Quoted figures are compared to their last quoted decimal rather than exactly.
 */
#include "dyno/core/dynomodel.h"
#include "support/stockbuild.h"

#include <QTest>
#include <cmath>
#include <vector>

namespace {

struct Run {
    DynoOutcome outcome;
    std::vector<DynoPoint> points;
};

// The outcome is read again after the points run out, because a run can start as Computed and fail
// partway; the first read only fills the struct before the loop.
Run runOf(const BuildRecord& record) {
    DynoRun run(record);
    Run result{run.outcome(), {}};
    while (auto point = run.nextPoint()) result.points.push_back(*point);
    result.outcome = run.outcome();
    return result;
}

BuildRecord stock() {
    BuildRecord r;
    setStockBuild(r);
    return r;
}

// The figure agrees with the quoted one to its last quoted decimal.
bool near(double actual, double quoted, int decimals) {
    // The tolerance is half a unit of the last quoted decimal plus a small slack: near(x, 0.444,
    // 3) accepts x within 0.0005 of 0.444.
    return std::fabs(actual - quoted) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

}  // namespace

Q_DECLARE_METATYPE(DynoOutcome)
Q_DECLARE_METATYPE(BuildRecord)

class DynoModelTest : public QObject {
    Q_OBJECT
private slots:
    void stockBuildDerivesItsFigures() {
        DynoRun run(stock());
        QCOMPARE(run.outcome(), DynoOutcome::Computed);
        const DynoFigures& f = run.figures();
        QCOMPARE(f.chamber, 64.0);
        QCOMPARE(f.Dv, 1.78);
        QCOMPARE(f.Ds, 0.342);
        // Vs matches π/4 × 4² × 3 = 37.699 from bore 4 and stroke 3, and Disp is eight times that,
        // 301.593.
        QVERIFY(near(f.Vs, 37.699, 3));
        QVERIFY(near(f.Disp, 301.593, 3));
        QVERIFY(near(f.Vc, 4.767, 3));
        QVERIFY(near(f.CR, 8.908, 3));
        QVERIFY(near(f.Lmax, 0.444, 3));
        // IVC 43 equals 214/2 + 116 − 180, and EVC −14 equals 204/2 − 116, from the cam row's
        // durations and its 116 figures.
        QCOMPARE(f.IVC, 43.0);
        QCOMPARE(f.EVC, -14.0);
        QCOMPARE(f.EVO, 38.0);
        QCOMPARE(f.lowLiftSteps, 55);
        QCOMPARE(f.midLiftSteps, 142);
        QCOMPARE(f.highLiftSteps, 17);
        QVERIFY(near(f.Aeff, 1.044, 3));
        QCOMPARE(f.E, 0.81f);
    }

    void stockBuildAt5000Rpm() {
        const DynoStep s = DynoRun(stock()).step(5000);
        QVERIFY(near(s.T, 718, 0));
        QCOMPARE(s.Vp, 500.0f);
        QVERIFY(near(s.P1, 10.524, 3));
        QVERIFY(near(s.r, 0.794, 3));
        QVERIFY(near(s.flowEfficiency, 88.351, 3));
        QVERIFY(near(s.IVCterm, 6.012, 3));
        QVERIFY(near(s.EVCterm, -0.378, 3));
        QVERIFY(near(s.VE, 0.761, 3));
        QVERIFY(near(s.EVOterm, 0.018, 3));
        QVERIFY(near(s.efficiency, 0.275, 3));
        QVERIFY(near(s.IHP, 272.385, 3));
        QVERIFY(near(s.FHP, 55.418, 3));
        // HP agrees with IHP minus FHP: 272.385 − 55.418 = 216.967, within the quoted rounding.
        QVERIFY(near(s.HP, 216.968, 3));
        QVERIFY(near(s.TQ, 227.908, 3));
    }

    void stockBuildEvery1000Rpm_data() {
        QTest::addColumn<int>("rpm");
        QTest::addColumn<double>("HP");
        QTest::addColumn<double>("TQ");
        QTest::newRow("2000") << 2000 << 97.924 << 257.153;
        QTest::newRow("3000") << 3000 << 149.831 << 262.310;
        QTest::newRow("4000") << 4000 << 196.554 << 258.081;
        QTest::newRow("5000") << 5000 << 216.968 << 227.908;
        QTest::newRow("6000") << 6000 << 179.623 << 157.234;
        QTest::newRow("7000") << 7000 << 71.491 << 53.640;
    }
    void stockBuildEvery1000Rpm() {
        QFETCH(int, rpm);
        QFETCH(double, HP);
        QFETCH(double, TQ);
        const Run run = runOf(stock());
        // Points are 100 rpm apart starting at 2000, so 5000 rpm is index 30.
        const DynoPoint& p = run.points.at((rpm - 2000) / 100);
        QCOMPARE(p.rpm, rpm);
        QVERIFY2(near(p.HP, HP, 3), qPrintable(QString::number(p.HP, 'f', 6)));
        QVERIFY2(near(p.TQ, TQ, 3), qPrintable(QString::number(p.TQ, 'f', 6)));
    }

    void stockBuildDelivers51PointsWithItsPeaks() {
        const Run run = runOf(stock());
        QCOMPARE(run.outcome, DynoOutcome::Computed);
        QCOMPARE(run.points.size(), std::size_t(51));
        QCOMPARE(run.points.front().rpm, 2000);
        QCOMPARE(run.points.back().rpm, 7000);
        DynoPoint hpPeak, tqPeak;
        for (const DynoPoint& p : run.points) {
            // The strict comparison keeps the lower rpm when two points tie.
            if (p.HP > hpPeak.HP) hpPeak = p;
            if (p.TQ > tqPeak.TQ) tqPeak = p;
        }
        QCOMPARE(hpPeak.rpm, 4900);
        QVERIFY(near(hpPeak.HP, 217.398, 3));
        QCOMPARE(tqPeak.rpm, 2600);
        QVERIFY(near(tqPeak.TQ, 264.337, 3));
    }

    // How a build that the run cannot compute ends, and how many points it delivers first.
    void outcomes_data() {
        QTest::addColumn<BuildRecord>("record");
        QTest::addColumn<DynoOutcome>("outcome");
        QTest::addColumn<int>("points");

        BuildRecord r = stock();
        r.DECK = 8.0f;
        // Stock stroke 3, rod 5.09 and compression height 1.6 stack to 1.5 + 5.09 + 1.6 = 8.19,
        // which is above a deck of 8.0, so the run refuses before any point. The stock deck of
        // 8.206 clears it.
        QTest::newRow("short block above the deck") << r << DynoOutcome::Refused << 0;
        r = stock();
        r.CH = 1.6f;
        r.ROD = 5.1f;
        r.STROKE = 3.0f;
        r.DECK = 8.2f;  // 1.5 + 5.1 + 1.6 adds up to the deck exactly
        QTest::newRow("short block flush with the deck") << r << DynoOutcome::Computed << 51;
        r = stock();
        r.HEAT = 0;
        // A missing heat figure, throttle body rating, heads or cam skips the run rather than
        // failing it.
        QTest::newRow("heat figure 0") << r << DynoOutcome::Skipped << 0;
        r = stock();
        r.tbCFM = 0;
        QTest::newRow("no throttle body rating") << r << DynoOutcome::Skipped << 0;
        r = stock();
        r.HEAD.clear();
        QTest::newRow("no heads") << r << DynoOutcome::Skipped << 0;
        r = stock();
        r.CAM.clear();
        QTest::newRow("no cam") << r << DynoOutcome::Skipped << 0;
        r = stock();
        r.BORE = 0;
        QTest::newRow("bore 0") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.CAMADV = 43;  // intake closes at exactly 0 degrees
        // Advancing the cam by 43 moves intake closing from 43 to 0, which the run cannot compute.
        QTest::newRow("intake closing 0") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.CAMADV = -14;  // exhaust closes at exactly 0 degrees: its term is fixed at 0.1
        QTest::newRow("exhaust closing 0") << r << DynoOutcome::Computed << 51;
        r = stock();
        r.CAM = "   0/204   444/444   116/116   116    HR";
        QTest::newRow("intake duration 0") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.masarea = 0;
        QTest::newRow("mass-air area 0") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.PLNMCOEFF = 0;
        QTest::newRow("plenum coefficient 0") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.tbCFM = 1e20f;
        r.HEAT = 1e20f;
        // 1e20 × 1e20 = 1e40 is beyond the largest single, about 3.4e38.
        QTest::newRow("product beyond single range") << r << DynoOutcome::Failed << 0;
        r = stock();
        r.CAM = " 214/204   444/444   116/552   116    HR";
        // The 42 points cover 2000 to 6100. The step at 6200 fails, the points before it are kept,
        // and each of them is checked to be finite.
        QTest::newRow("efficiency turns negative at 6200") << r << DynoOutcome::Failed << 42;
    }
    void outcomes() {
        QFETCH(BuildRecord, record);
        QFETCH(DynoOutcome, outcome);
        QFETCH(int, points);
        const Run run = runOf(record);
        QCOMPARE(run.outcome, outcome);
        QCOMPARE(int(run.points.size()), points);
        for (const DynoPoint& p : run.points) {
            QVERIFY(std::isfinite(p.HP));
            QVERIFY(std::isfinite(p.TQ));
        }
    }

    // Exhaust closing at exactly 0 degrees has no arctangent term: 0.1 at every step.
    void exhaustClosingAtZeroUsesTheFixedTerm() {
        BuildRecord r = stock();
        r.CAMADV = -14;
        const DynoRun run(r);
        QCOMPARE(run.figures().EVC, 0.0);
        for (int rpm : {2000, 5000, 7000}) QCOMPARE(run.step(rpm).EVCterm, 0.1);
    }

    void portWorkScalesOnlyTheRunnerFigure_data() {
        QTest::addColumn<QString>("Intake");
        QTest::addColumn<float>("sameAsRunner");
        // Only the exact lower-case words scale the runner figure: "stock" multiplies it by 1.2
        // and "prof" by 0.89, while "clean" and "Stock" leave it alone.
        QTest::newRow("stock") << "stock" << 4.77f * 1.2f;
        QTest::newRow("clean") << "clean" << 4.77f;
        QTest::newRow("prof") << "prof" << 4.77f * 0.89f;
        QTest::newRow("other case") << "Stock" << 4.77f;
    }
    void portWorkScalesOnlyTheRunnerFigure() {
        QFETCH(QString, Intake);
        QFETCH(float, sameAsRunner);
        BuildRecord ported = stock();
        ported.Intake = Intake.toStdString();
        BuildRecord scaled = stock();
        scaled.RCD = sameAsRunner;
        const DynoStep a = DynoRun(ported).step(5000);
        const DynoStep b = DynoRun(scaled).step(5000);
        QVERIFY(std::fabs(a.HP - b.HP) < 1e-4);
        // The scaling happens inside the run; the record's RCD is left at 4.77.
        QCOMPARE(ported.RCD, 4.77f);
    }

    void unknownEngineTypeHasNoValveStem() {
        BuildRecord r = stock();
        r.enginetype.clear();
        // An empty engine type gives a stem of 0 rather than failing; "Mopar A block" gives 0.31,
        // against the stock Ford's 0.342.
        QCOMPARE(DynoRun(r).figures().Ds, 0.0);
        r.enginetype = "Mopar A block";
        QCOMPARE(DynoRun(r).figures().Ds, 0.31);
    }
};

QTEST_APPLESS_MAIN(DynoModelTest)
#include "tst_dynomodel.moc"
