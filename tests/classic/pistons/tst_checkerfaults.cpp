/*
 * Runs faultsOf on the fixture Maker in two ways. First, with the rows sound() returns, it expects
 * an empty fault list. Second, for each Break case, it damages a fresh copy of those rows in one
 * way and requires the faultReport text to contain that case's phrase. <functional> provides the
 * std::function behind Break.
 */
#include <functional>

#include "pistonchecker.h"

using namespace pistoncheck;

// The checker itself: a small maker that meets its table, and broken copies it must refuse,
// each for the rule the copy breaks.
namespace {

// The rows total 4+4+3 = 11. Arm 13's quoted row writes 0cc, the one WholeDome form that arm
// allows. Arm 16's two bores repeat the same height and dome pairs, as repeatsPerBore requires.
// Arm 17's one EndsAfterHeight form is the short row.
const Maker fixture{
    .maker = PistonMaker::OEM,
    .rows = 11,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 13, .engineTypes = {moparA}, .rows = 4, .bores = {{3.910f, 3}, {3.940f, 1}},
         .height = {1.675f, 1.790f}, .dome = {-8.0f, 0.0f}, .ratio = {7.8f, 9.1f},
         .order = {Key::BoreUp, Key::HeightDown, Key::DomeDown},
         .quoted = {{1, " 3.910     1.790        0cc      9.1:1"}},
         .forms = {{WholeDome, 1}}},
        {.number = 16, .engineTypes = {moparB, moparRB}, .rows = 4, .bores = {{4.250f, 2}, {4.280f, 2}},
         .height = {1.848f, 1.848f}, .dome = {-4.0f, 0.0f}, .ratio = {8.2f, 8.8f}, .repeatsPerBore = true},
        {.number = 17, .engineTypes = {moparB, moparRB}, .rows = 3, .bores = {{4.320f, 3}},
         .height = {1.912f, 1.990f}, .dome = {0.0f, 0.0f}, .ratio = {8.0f, 10.1f},
         .forms = {{EndsAfterHeight, 1}}},
    },
};

// Returns a new map on every call, so each case breaks its own copy. Every row is 38 characters
// long, blanks included, and the 39-character and 37-character cases depend on that width.
ArmRows sound()
{
    return {
        {13, {" 3.910     1.790        0cc      9.1:1", " 3.910     1.744     -5.0cc      8.5:1",
              " 3.910     1.675     -8.0cc      7.8:1", " 3.940     1.744     -2.0cc      8.9:1"}},
        {16, {" 4.250     1.848      0.0cc      8.7:1", " 4.250     1.848     -4.0cc      8.2:1",
              " 4.280     1.848      0.0cc      8.8:1", " 4.280     1.848     -4.0cc      8.3:1"}},
        // The short row counts in the heights only.
        {17, {" 4.320     1.990      0.0cc     10.1:1", " 4.320     1.950                      ",
              " 4.320     1.912      0.0cc      8.0:1"}},
    };
}

using Break = std::function<void(ArmRows&)>;

}  // namespace

// Registers Break so that addColumn<Break> and QFETCH can hold the lambdas.
Q_DECLARE_METATYPE(Break)

class tst_CheckerFaults : public QObject {
    Q_OBJECT
private slots:
    void soundRowsPass()
    {
        const auto faults = faultsOf(fixture, sound());
        QVERIFY2(faults.empty(), faultReport(faults).c_str());
    }

    // Each case pairs one change with a phrase from the fault that change must cause. In 'a bound
    // not attained', arm 17's 10.1 ratio becomes 10.0, so no row reaches the declared 10.1 bound.
    // In 'a larger dome with a lower ratio', a row at 1.790 with -5.0 cc and 9.3:1 sits beside one
    // with 0 cc and 9.1:1.
    void brokenRowsRefused_data()
    {
        QTest::addColumn<Break>("breakRows");
        QTest::addColumn<QString>("fault");
        QTest::newRow("one row too many") << Break([](ArmRows& r) {
            r[17].push_back(" 4.320     1.950      0.0cc      9.0:1");
        }) << "4 rows, not 3";
        QTest::newRow("a bound not attained") << Break([](ArmRows& r) {
            r[17][0] = " 4.320     1.990      0.0cc     10.0:1";
        }) << "ratio bounds";
        QTest::newRow("a quoted row with one blank changed") << Break([](ArmRows& r) {
            r[13][0] = " 3.910     1.790       0 cc      9.1:1";
        }) << "quoted row";
        QTest::newRow("an undeclared duplicate") << Break([](ArmRows& r) {
            r[13][2] = r[13][1];
        }) << "repeated without being declared";
        QTest::newRow("a 39-character row") << Break([](ArmRows& r) { r[13][1] += ' '; }) << "39 characters";
        QTest::newRow("a row out of order") << Break([](ArmRows& r) {
            std::swap(r[13][1], r[13][2]);
        }) << "out of order";
        QTest::newRow("a larger dome with a lower ratio") << Break([](ArmRows& r) {
            r[13][1] = " 3.910     1.790     -5.0cc      9.3:1";
        }) << "larger dome but a lower ratio";
        QTest::newRow("a row outside its arm's band") << Break([](ArmRows& r) {
            r[13][3] = " 4.000     1.744     -2.0cc      8.9:1";
        }) << "to another arm";
        QTest::newRow("a row in two arms") << Break([](ArmRows& r) { r[17][2] = r[13][3]; }) << "stands in arms";
        QTest::newRow("a bore that does not repeat the others") << Break([](ArmRows& r) {
            r[16][3] = " 4.280     1.848     -3.0cc      8.3:1";
        }) << "does not repeat the heights and domes";
        QTest::newRow("a short row cut to 37 characters") << Break([](ArmRows& r) { r[17][1].pop_back(); })
                                                          << "breaks the row layout";
    }
    void brokenRowsRefused()
    {
        QFETCH(Break, breakRows);
        QFETCH(QString, fault);
        ArmRows rows = sound();
        breakRows(rows);
        // The check is a substring match, so the report may carry other faults as long as this one
        // is present.
        const std::string faults = faultReport(faultsOf(fixture, rows));
        QVERIFY2(faults.find(fault.toStdString()) != std::string::npos, faults.c_str());
    }
};

QTEST_APPLESS_MAIN(tst_CheckerFaults)
#include "tst_checkerfaults.moc"
