// The checker must reject a catalogue that breaks its table: broken copies of a small fixture.
#include "classic/cams/camchecker.h"

using namespace camcheck;

// Lets QTest::addColumn and QFETCH carry ArmRows as test data.
Q_DECLARE_METATYPE(ArmRows)

namespace {

// Arm 1 row 2 recurs as arm 2 row 1, so the six rows carry five distinct texts and arms 1 and 2
// share one. Each separation is its centrelines' mean: (107 + 117) / 2 = 112 and (108 + 110) / 2 =
// 109.
const ArmRows fixture{
    {1,
     {" 194/214   398/442   107/117   112    H ", " 204/214   420/442   107/117   112    H ",
      " 214/214   442/442   107/117   112    H ", " 202/212   435/462   107/117   112    HR"}},
    {2, {" 204/214   420/442   107/117   112    H ", " 230/230   480/480   108/110   109    H "}},
};

// The fixture meets this table in full. Both ends of the H intake-duration bound, 194 and 214,
// occur in the rows, and the single-spaced given row must match the padded row 4. Each call builds
// a fresh copy for a test to edit.
CamMakerTable fixtureTable()
{
    return {
        .file = "fixture",
        .arms = {{.arm = 1, .rows = 4, .groups = {{"H", 3, {{{Figure::IntakeDuration}, 194, 214}}}, {"HR", 1}},
                  .given = {{4, "202/212 435/462 107/117 112 HR"}}},
                 {.arm = 2, .rows = 2, .groups = {{"H", 2}}}},
        .distinctTexts = 5,
        .rules = {{"separation is the mean of the centrelines", separationIsMean}},
        .sharedTexts = {{{1, 2}, 1}},
    };
}

// Position counts from 1, so changed(1, 1, ...) replaces arm 1's first row.
ArmRows changed(int arm, int position, const std::string& row)
{
    ArmRows rows = fixture;
    rows[arm][position - 1] = row;
    return rows;
}

}  // namespace

class CamCheckerTest : public QObject {
    Q_OBJECT
private slots:
    void intactFixturePasses()
    {
        const std::string faults = faultReport(camFaults(fixtureTable(), fixture));
        QVERIFY2(faults.empty(), faults.c_str());
    }

    // A case passes when its fragment appears anywhere in the report, whatever other faults the
    // copy also raises.
    void brokenCopiesAreRejected_data()
    {
        QTest::addColumn<ArmRows>("rows");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a row one blank short")
            << changed(1, 1, " 194/214   398/442  107/117   112    H ") << "arm 1 row 1 \" 194/214   398/442  107/117";
        // Swapping arm 1's rows 3 and 4 puts the HR row inside the three-row H group.
        ArmRows moved = fixture;
        std::swap(moved[1][2], moved[1][3]);
        QTest::newRow("a row moved across a group border") << moved << "the H group at row 4 breaks the order";
        // With 196 in row 1, the lowest H intake duration becomes 204. That stays inside the
        // bound, yet 194 is never reached.
        QTest::newRow("a bound not attained")
            << changed(1, 1, " 196/214   398/442   107/117   112    H ") << "lowest intake duration 194 not attained";
        QTest::newRow("a given row with one figure changed")
            << changed(1, 4, " 202/212   435/463   107/117   112    HR") << "is not the given";
        // fixture.at(1)[0] is arm 1 row 1, which now stands twice in arm 1.
        QTest::newRow("an undeclared repeat")
            << changed(1, 2, fixture.at(1)[0]) << "arm 1 row 2 \" 194/214   398/442   107/117   112    H \" repeats";
        QTest::newRow("an undeclared 39-character row")
            << changed(2, 2, " 230/230   480/480   108/110   109    H") << "arm 2 row 2 \" 230/230   480/480   108/110   109    H\" has 39 characters";
        // Centrelines 108/110 have the mean 109.
        QTest::newRow("a separation off the mean")
            << changed(2, 2, " 230/230   480/480   108/110   110    H ") << "breaks \"separation is the mean";
        QTest::newRow("an arm too many") << [] { ArmRows rows = fixture; rows[3] = rows[2]; return rows; }()
                                         << "arm 3 is not in the table";
        // Arm 2 row 1 already equals arm 1 row 2. Copying arm 1 row 3 into arm 2 row 2 makes two
        // shared texts.
        QTest::newRow("an undeclared text in common")
            << changed(2, 2, fixture.at(1)[2]) << "arms 1 2 have 2 texts in common, not 1";
    }
    void brokenCopiesAreRejected()
    {
        QFETCH(ArmRows, rows);
        QFETCH(QString, fault);
        const std::string faults = faultReport(camFaults(fixtureTable(), rows));
        QVERIFY2(faults.find(fault.toStdString()) != std::string::npos, faults.c_str());
    }

    // What a table declares must be so: a declared exception, repeat or 39-character row.
    void declarationsAreHeldToTheRows()
    {
        CamMakerTable table = fixtureTable();
        // Each declaration contradicts the intact rows. Arm 2 row 1 meets the rule, arm 1 row 3
        // occurs once, and arm 1 row 2 is in order.
        table.rules.front().exceptions = {{2, 1}};
        table.arms[0].repeatsAt = {3};
        table.arms[0].orderExceptionsAt = {2};
        const std::string faults = faultReport(camFaults(table, fixture));
        QVERIFY2(faults.find("arm 2 row 1 \" 204/214   420/442   107/117   112    H \" is declared an exception") !=
                     std::string::npos, faults.c_str());
        QVERIFY(faults.find("arm 1 row 3 \" 214/214   442/442   107/117   112    H \" is declared a repeat but is not") !=
                std::string::npos);
        QVERIFY(faults.find("arm 1 row 2 \" 204/214   420/442   107/117   112    H \" is declared out of order") !=
                std::string::npos);
    }

    void declared39CharacterRowsEndAtTheCode()
    {
        CamMakerTable table = fixtureTable();
        // arms[1] is arm 2. Trimming its row 1 parts it from arm 1 row 2, so the shared text goes
        // and the distinct texts rise from 5 to 6.
        table.arms[1].codesOf39 = {"H"};
        ArmRows rows = fixture;
        rows[2] = {" 204/214   420/442   107/117   112    H", " 230/230   480/480   108/110   109    H"};
        table.sharedTexts.clear();
        table.distinctTexts = 6;
        const std::string faults = faultReport(camFaults(table, rows));
        QVERIFY2(faults.empty(), faults.c_str());
        // Restoring one trailing blank must now be reported against the 39-character declaration.
        rows[2][1] += ' ';
        QVERIFY(faultReport(camFaults(table, rows)).find("arm 2 row 2 \" 230/230   480/480   108/110   109    H \" has 40 characters, not 39") !=
                std::string::npos);
    }
};

QTEST_APPLESS_MAIN(CamCheckerTest)
#include "tst_camchecker.moc"
