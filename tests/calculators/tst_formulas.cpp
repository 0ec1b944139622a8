/*
 * Checks the calculators' formula functions on their own, with no window or application object.
 * Each answer is compared as its full text, so the cutting of figures to a fixed number of
 * characters is tested together with the arithmetic. A figure that the cut would change, or that
 * only shows in exponent form, must throw CalculationError instead. The drivetrain formulas also
 * write a tyre rpm through an out parameter, and rows record what it holds after success and after
 * failure. An absent answer, shown as "(none)", is what rows expect for a choice number that has
 * no formula.
 */
#include "calculators/core/calculationerror.h"
#include "calculators/core/drivetrain.h"
#include "calculators/core/injectorsizing.h"
#include "calculators/core/quartermile.h"
#include "common/core/numbertext.h"

#include <QTest>

namespace {

// Lets rows expect an absent answer as the text "(none)" alongside ordinary answers.
QString answerText(const std::optional<std::string>& answer) {
    return answer ? QString::fromStdString(*answer) : QString("(none)");
}

}  // namespace

class FormulasTest : public QObject {
    Q_OBJECT
private slots:
    void supportedPower_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("consumption");
        QTest::addColumn<QString>("answer");
        // 243.2 is cut to its first four characters, not rounded.
        QTest::newRow("the defaults") << 19.0 << .5 << "The maximum supported power is  243hp.";
        QTest::newRow("the largest") << 60.0 << .4 << "The maximum supported power is  960hp.";
        // 19 / .6 × 6.4 = 202.67, shown as 202: the fraction is dropped even when it is above one
        // half.
        QTest::newRow("the smallest, 202.67")
            << 19.0 << .6 << "The maximum supported power is  202hp.";
    }
    void supportedPower() {
        QFETCH(double, flow);
        QFETCH(double, consumption);
        QFETCH(QString, answer);
        QCOMPARE(
            QString::fromStdString(supportedPowerAnswer(supportedHorsepower(flow, consumption))),
            answer);
    }

    void injectorRanges_data() {
        QTest::addColumn<bool>("sizeBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The size range runs from 19 to 60 and the consumption range from .4 to .6, with both
        // ends accepted.
        QTest::newRow("18.9") << true << "18.9" << false;
        QTest::newRow("19") << true << "19" << true;
        QTest::newRow("60") << true << "60" << true;
        QTest::newRow("60.01") << true << "60.01" << false;
        QTest::newRow("letters read 0") << true << "abc" << false;
        QTest::newRow("30lb reads 30") << true << "30lb" << true;
        QTest::newRow(".39") << false << ".39" << false;
        QTest::newRow(".4") << false << ".4" << true;
        QTest::newRow(".6") << false << ".6" << true;
        QTest::newRow("0.6") << false << "0.6" << true;
        QTest::newRow(".61") << false << ".61" << false;
    }
    void injectorRanges() {
        QFETCH(bool, sizeBox);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const RangeCheck& range = sizeBox ? injectorSizeRange : fuelConsumptionRange;
        QCOMPARE(range.accepts(lenientValue(typed.toStdString())), accepted);
    }

    void knownQuantities_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<QStringList>("boxes");
        // The four boxes describe every quantity except the one solved for, in the order car
        // speed, engine speed, transmission gear, rear end gear, tyre circumference.
        QTest::newRow("car speed") << 0
                                   << QStringList{"Engine speed (RPM)", "Transmission gear",
                                                  "Rear end gear", "Rear tire circumference (in.)"};
        QTest::newRow("transmission gear")
            << 2
            << QStringList{"Car speed (MPH)", "Engine speed (RPM)", "Rear end gear",
                           "Rear tire circumference (in.)"};
        QTest::newRow("tyre circumference") << 4
                                            << QStringList{"Car speed (MPH)", "Engine speed (RPM)",
                                                           "Transmission gear", "Rear end gear"};
    }
    void knownQuantities() {
        QFETCH(int, solvedFor);
        QFETCH(QStringList, boxes);
        QStringList shown;
        // The global qualifier reaches the free function, which this slot's own name would
        // otherwise hide.
        for (std::string_view description : ::knownQuantities(solvedFor))
            shown << QString::fromUtf8(description.data(), description.size());
        QCOMPARE(shown, boxes);
    }

    void drivetrain_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("tyreRpm");
        // 73.7898... is cut to six characters, not rounded to 73.79.
        QTest::newRow("car speed") << 0 << QList<double>{3000, 1, 3.08, 80}
                                   << "The cars speed is  73.78 mph." << 3000 / 3.08;
        // 2999.598... and 79.989... are cut down to whole numbers, without a leading blank.
        QTest::newRow("engine speed") << 1 << QList<double>{73.78, 1, 3.08, 80}
                                      << "The engine speed is 2999 rpm." << 73.78 * 1055.9997 / 80;
        // The gear rows fit engine speed / (tyre rpm × the other gear): 3000 / (973.9 × 3.08) =
        // 1.0002 and 3000 / (973.9 × 1) = 3.08, both shown with one decimal.
        QTest::newRow("transmission gear")
            << 2 << QList<double>{73.78, 3000, 3.08, 80}
            << "The transmission gear needs to be around  1.0" << 73.78 * 1055.9997 / 80;
        QTest::newRow("rear gear")
            << 3 << QList<double>{73.78, 3000, 1, 80} << "The rearend gear needs to be around  3.0"
            << 73.78 * 1055.9997 / 80;
        QTest::newRow("tyre circumference")
            << 4 << QList<double>{73.78, 3000, 1, 3.08}
            << "The rear tire circumference needs to be around 79 inches." << 3000 / 3.08;
        // 12340.1 mph: the six characters still hold every digit before the point.
        QTest::newRow("car speed, whole part fills the cut")
            << 0 << QList<double>{4013690, 1, 3.08, 10} << "The cars speed is  12340 mph."
            << 4013690 / 3.08;
        // Choice 5 has no formula: the answer is absent and the tyre rpm keeps its starting value
        // of -1.
        QTest::newRow("unknown quantity") << 5 << QList<double>{1, 1, 1, 1} << "(none)" << -1.0;
    }
    void drivetrain() {
        QFETCH(int, solvedFor);
        QFETCH(QList<double>, boxes);
        QFETCH(QString, answer);
        QFETCH(double, tyreRpm);
        // -1 marks the tyre rpm as not yet written, so each row can show whether the formula
        // reached it.
        double rpmtire = -1;
        QCOMPARE(answerText(drivetrainAnswer(solvedFor, {boxes[0], boxes[1], boxes[2], boxes[3]},
                                             rpmtire)),
                 answer);
        QCOMPARE(rpmtire, tyreRpm);
    }

    void drivetrainFailures_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<double>("tyreRpm");  // what the tyre rpm holds after the failure
        QTest::newRow("all boxes empty") << 0 << QList<double>{0, 0, 0, 0} << -1.0;
        QTest::newRow("zero transmission gear for car speed")
            << 0 << QList<double>{3000, 0, 3.08, 80} << -1.0;
        QTest::newRow("zero circumference for engine speed")
            << 1 << QList<double>{73.78, 1, 3.08, 0} << -1.0;
        QTest::newRow("zero circumference for a gear")
            << 2 << QList<double>{73.78, 3000, 3.08, 0} << -1.0;
        // The tyre rpm was worked out (0) before the division by it failed, and is kept.
        QTest::newRow("zero speed for a gear") << 3 << QList<double>{0, 3000, 1, 80} << 0.0;
        QTest::newRow("zero rear gear for circumference")
            << 4 << QList<double>{73.78, 3000, 1, 0} << -1.0;
        // 1e300 × 1055.9997 still fits in a double as the tyre rpm, but the engine speed
        // multiplies it by 1e300 twice and overflows, so the call throws after writing the tyre
        // rpm.
        QTest::newRow("overflow") << 1 << QList<double>{1e300, 1e300, 1e300, 1}
                                  << 1e300 * 1055.9997;
        // Answers whose cut would change the figure: 78,439,000 mph is no " 78439".
        QTest::newRow("car speed with digits beyond the cut")
            << 0 << QList<double>{255122000000, 1, 3.08, 1} << 255122000000 / 3.08;
        // At about 2.5e37 mph here and about 2.5e-6 mph in the next row, the car speed can only be
        // written in exponent form, which the cut would mangle, so both rows throw.
        QTest::newRow("car speed in exponent form")
            << 0 << QList<double>{1e39, 1, 3.08, 80} << 1e39 / 3.08;
        QTest::newRow("car speed too small for its figures")
            << 0 << QList<double>{.0001, 1, 3.08, 80} << .0001 / 3.08;
        QTest::newRow("gear with digits beyond the cut")
            << 2 << QList<double>{73.78, 99999999999, 3.08, 80} << 73.78 * 1055.9997 / 80;
    }
    void drivetrainFailures() {
        QFETCH(int, solvedFor);
        QFETCH(QList<double>, boxes);
        QFETCH(double, tyreRpm);
        double rpmtire = -1;
        // The exception must escape the call; rpmtire is compared afterwards to see what the
        // failure left in it.
        QVERIFY_THROWS_EXCEPTION(
            CalculationError,
            drivetrainAnswer(solvedFor, {boxes[0], boxes[1], boxes[2], boxes[3]}, rpmtire));
        QCOMPARE(rpmtire, tyreRpm);
    }

    void tirerpmModes() {
        QCOMPARE(tirerpm(3000, 1, 3.08, 1), 3000 / 3.08);
        QCOMPARE(tirerpm(60, 80, 123, 2), 60 * 1055.9997 / 80);  // not 1056; c unused
        // Mode 3 with a zero third argument gives exactly 0 rather than throwing.
        QCOMPARE(tirerpm(60, 80, 0, 3), 0.0);
    }

    void quarterMile_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("answer");
        // 366.01 cut to "366.0" reads back as 366.
        QTest::newRow("horsepower from 3200 lb, 12 s") << 0 << 3200.0 << 12.0 << " 366hp.";
        QTest::newRow("trap speed from 3200 lb, 366 hp") << 1 << 3200.0 << 366.0 << " 113.5mph.";
        QTest::newRow("elapsed time from 3200 lb, 366 hp") << 2 << 3200.0 << 366.0 << " 12sec.";
        // 400 hp and 12 s give 3497.1 lb; a zero in either input gives 0 lb instead of failing.
        QTest::newRow("weight from 400 hp, 12 s") << 3 << 400.0 << 12.0 << " 3497.1lbs.";
        QTest::newRow("weight from 0 hp") << 3 << 0.0 << 12.0 << " 0lbs.";
        QTest::newRow("weight from 0 s") << 3 << 400.0 << 0.0 << " 0lbs.";
        QTest::newRow("a cut ending in the point loses it") << 0 << 1234.56 << 5.825 << " 1234hp.";
        // A negative figure takes a sign where a positive one has its leading blank, so five
        // characters show as "-3497".
        QTest::newRow("negative weight, no blank") << 3 << -400.0 << 12.0 << "-3497lbs.";
        QTest::newRow("unknown quantity") << 4 << 1.0 << 1.0 << "(none)";
    }
    void quarterMile() {
        QFETCH(int, solvedFor);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, answer);
        QCOMPARE(answerText(quarterMileAnswer(solvedFor, a, b)), answer);
    }

    void quarterMileFailures_data() {
        QTest::addColumn<int>("solvedFor");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // A zero elapsed time or a zero horsepower is a zero divisor, and negative quotients are
        // refused too, even though solving for weight accepts a negative horsepower.
        QTest::newRow("horsepower, zero elapsed time") << 0 << 3200.0 << 0.0;
        // The cube of the elapsed time overflows: no real result, not 0 hp.
        QTest::newRow("horsepower, elapsed time out of range") << 0 << 3200.0 << 1e200;
        QTest::newRow("trap speed, zero weight") << 1 << 0.0 << 366.0;
        QTest::newRow("elapsed time, zero horsepower") << 2 << 3200.0 << 0.0;
        QTest::newRow("trap speed, negative quotient") << 1 << 3200.0 << -366.0;
        QTest::newRow("elapsed time, negative quotient") << 2 << -3200.0 << 366.0;
        // 0.000015 reads "1.5E-05"; cut to five characters it is no number.
        QTest::newRow("a cut exponent form") << 0 << 0.000015 << 5.825;
        // Figures with more whole digits than the five-character cut can hold, or in exponent form
        // like 1e20 lb, throw instead of showing a changed number.
        QTest::newRow("horsepower with digits beyond the cut") << 0 << 123456.0 << 5.825;
        QTest::newRow("weight in exponent form") << 3 << 1e20 << 5.825;
    }
    void quarterMileFailures() {
        QFETCH(int, solvedFor);
        QFETCH(double, a);
        QFETCH(double, b);
        // Only the exception type is checked, because these formulas have no out parameter to
        // inspect.
        QVERIFY_THROWS_EXCEPTION(CalculationError, quarterMileAnswer(solvedFor, a, b));
    }
};

QTEST_APPLESS_MAIN(FormulasTest)
#include "tst_formulas.moc"
