/*
 * Holds one cam maker's catalogue rows to a declarative table: nine arms with their row counts,
 * groups by code with figure bounds, and rows quoted at their places, then rules with the arm and
 * row places they exempt, exact tallies, and the texts shared between arms. The arms list 165
 * rows; the shared texts remove 29 repeats (three texts in arms 1, 2 and 3 count twice each, four
 * in arms 6, 7 and 8 likewise, plus 1 + 1 + 4 + 8 + 1 in pairs), leaving the 136 distinct texts
 * stated. The one test slot hands the whole table to verifyCamMaker, which takes in the two
 * functions at the top through otherChecks; each one appends a message to faults when the rows
 * depart from what it expects.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// Past the 74 rows 10 degrees longer, the longer exhausts run by these amounts.
void otherLongerExhausts(const ParsedArms& arms, Faults& faults)
{
    // A multiset keeps repeated amounts and ignores their order, so equality below asks for
    // exactly these amounts, each as many times as listed, wherever the rows stand.
    std::multiset<int> amounts;
    // Every arm takes part, so an amount seen in one arm counts the same as in another.
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows)
            if (exhaustLonger(row) > 0 && exhaustLonger(row) != 10)
                amounts.insert(exhaustLonger(row));
    // These are 21 amounts. With the 74 rows exactly 10 degrees longer, that makes 95, the table's
    // tally of longer exhausts. A row whose exhaust is shorter or equal gives zero or less and is
    // left out above.
    const std::multiset<int> expected{1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 8, 8, 8, 8, 11, 11, 12, 12, 13, 13, 14};
    // One missing, extra or changed amount makes the multisets differ, and only one fault is
    // raised, without naming which amount broke.
    if (amounts != expected)
        faults.push_back("the exhausts longer by other than 10 degrees do not run 1, 2, 2, 3 ... 13, 13, 14");
}

// The two 184/194 rows of the small-block list stand at separation 112 before 104, the two
// 194/204 rows at 104 before 112.
void smallBlockSeparations(const ParsedArms& arms, Faults& faults)
{
    // Keyed by intake duration; each vector keeps arm 1's list order, so the comparison below
    // checks order as well as values.
    std::map<int, std::vector<int>> separations;
    // Only H rows whose exhaust runs exactly 10 degrees longer count. Quoted row 1, "184/194
    // 368/398 107/117 112 H", has 194 - 184 = 10, so 112 goes under key 184.
    for (const CamRow& row : arms.at(1))
        if (row.code == "H" && row[Figure::ExhaustDuration] - row[Figure::IntakeDuration] == 10)
            separations[row[Figure::IntakeDuration]].push_back(row[Figure::Separation]);
    // operator[] inserts an empty vector for an absent key, so a missing pair compares unequal and
    // raises the fault. A third row at the same intake duration also breaks the match.
    if (separations[184] != std::vector<int>{112, 104} || separations[194] != std::vector<int>{104, 112})
        faults.push_back("arm 1's 184/194 and 194/204 rows are not at 112, 104 and 104, 112");
}

// Predicates for the tallies below: 149 rows with the intake centreline lower and 15 with the two
// equal.
bool intakeCentrelineBelow(const CamRow& r) { return r[Figure::IntakeCentreline] < r[Figure::ExhaustCentreline]; }
// Also used inside the R-row tally, which limits the 15 equal rows to the 9 that carry code R.
bool centrelinesEqual(const CamRow& r) { return r[Figure::IntakeCentreline] == r[Figure::ExhaustCentreline]; }

// Rows the catalogue names by durations and lifts stand here whole, with centrelines of ours.
const CamMakerTable wolverine{
    .file = "wolverine",
    .arms = {
        {.arm = 1, .rows = 42,
         .groups = {{"H", 21, figureBounds({{184, 244}, {194, 254}, {368, 510}, {398, 533}, {104, 114}, {104, 118}, {104, 114}})},
                    {"HR", 7, figureBounds({{202, 224}, {212, 232}, {437, 491}, {462, 510}, {107, 110}, {117, 120}, {112, 115}})},
                    {"R", 5, figureBounds({{250, 280}, {250, 292}, {570, 672}, {570, 630}, {104, 110}, {104, 110}, {104, 110}})},
                    {"S", 9, figureBounds({{218, 270}, {228, 273}, {395, 578}, {401, 578}, {105, 110}, {111, 122}, {108, 116}})}},
         .given = {{1, "184/194 368/398 107/117 112 H"}, {5, "204/214 420/443 107/117 107 H"},
                   {13, "224/224 450/460 108/116 112 H"}, {18, "232/234 488/488 108/116 112 H"},
                   {30, "256/264 638/613 106/106 106 R"}, {31, "262/270 672/623 108/108 108 R"},
                   {33, "280/292 660/630 110/110 110 R"}, {37, "239/239 446/446 109/118 114 S"},
                   {42, "270/270 578/578 105/111 108 S"}}},
        {.arm = 2, .rows = 16,
         .groups = {{"H", 12, figureBounds({{184, 234}, {194, 244}, {368, 488}, {398, 510}, {105, 112}, {111, 118}, {109, 114}})},
                    {"S", 4, figureBounds({{218, 248}, {228, 258}, {457, 503}, {479, 525}, {103, 109}, {113, 119}, {108, 114}})}},
         .given = {{1, "184/194 368/398 105/115 110 H"}, {2, "194/204 398/420 105/115 110 H"},
                   {16, "248/258 503/525 103/113 108 S"}}},
        {.arm = 3, .rows = 18,
         .groups = {{"H", 13, figureBounds({{184, 244}, {194, 244}, {368, 510}, {398, 510}, {103, 113}, {111, 118}, {108, 115}})},
                    {"R", 1, figureBounds({{278, 278}, {278, 278}, {600, 600}, {600, 600}, {108, 108}, {108, 108}, {108, 108}})},
                    {"S", 4, figureBounds({{218, 276}, {228, 276}, {457, 519}, {479, 519}, {105, 112}, {112, 116}, {110, 112}})}},
         .given = {{1, "184/194 368/398 105/115 110 H"}, {2, "194/204 398/420 105/115 110 H"},
                   {4, "206/209 434/431 103/113 108 H"}, {8, "218/218 444/445 110/112 111 H"},
                   {18, "276/276 519/519 112/112 112 S"}}},
        {.arm = 4, .rows = 20,
         .groups = {{"H", 11, figureBounds({{184, 234}, {187, 244}, {368, 520}, {381, 544}, {103, 114}, {104, 119}, {108, 113}})},
                    {"R", 2, figureBounds({{250, 270}, {250, 270}, {608, 664}, {608, 664}, {104, 106}, {104, 114}, {104, 110}})},
                    {"S", 7, figureBounds({{218, 254}, {222, 258}, {477, 571}, {477, 571}, {102, 108}, {110, 120}, {106, 114}})}},
         .given = {{1, "184/189 368/381 114/104 109 H"}, {3, "194/204 424/448 105/115 110 H"},
                   {19, "251/252 528/528 106/114 110 S"}, {20, "254/254 571/571 102/110 106 S"}}},
        {.arm = 5, .rows = 11,
         .groups = {{"H", 9, figureBounds({{184, 234}, {194, 244}, {392, 520}, {424, 544}, {105, 107}, {114, 119}, {110, 113}})},
                    {"S", 2, figureBounds({{228, 238}, {228, 248}, {477, 512}, {477, 536}, {107, 108}, {117, 120}, {112, 114}})}},
         .given = {{1, "184/194 392/424 105/115 110 H"}, {2, "194/204 424/448 105/115 110 H"},
                   {11, "238/248 512/536 107/117 112 S"}}},
        {.arm = 6, .rows = 13,
         .groups = {{"H", 8, figureBounds({{194, 234}, {204, 244}, {458, 562}, {484, 588}, {105, 108}, {115, 120}, {110, 114}})},
                    {"R", 2, figureBounds({{250, 274}, {250, 274}, {657, 709}, {657, 709}, {105, 106}, {105, 114}, {105, 110}})},
                    {"S", 3, figureBounds({{238, 278}, {248, 278}, {554, 657}, {580, 657}, {103, 105}, {111, 113}, {108, 108}})}},
         .given = {{1, "194/204 458/484 105/115 110 H"}, {13, "278/278 657/657 103/113 108 S"}}},
        {.arm = 7, .rows = 17,
         .groups = {{"H", 11, figureBounds({{184, 244}, {194, 244}, {424, 588}, {458, 588}, {105, 110}, {111, 118}, {109, 112}})},
                    {"S", 6, figureBounds({{238, 278}, {245, 278}, {524, 657}, {524, 657}, {105, 114}, {111, 119}, {108, 114}})}},
         .given = {{1, "184/194 424/458 105/115 110 H"}, {2, "194/204 458/484 105/115 110 H"},
                   {17, "278/278 657/657 105/111 108 S"}}},
        {.arm = 8, .rows = 7,
         .groups = {{"H", 7, figureBounds({{194, 234}, {204, 244}, {458, 563}, {484, 588}, {105, 107}, {114, 117}, {110, 112}})}},
         .given = {{1, "194/204 458/484 105/115 110 H"}, {7, "234/244 563/588 107/117 112 H"}}},
        {.arm = 9, .rows = 21,
         .groups = {{"H", 12, figureBounds({{196, 244}, {196, 254}, {398, 578}, {398, 603}, {105, 114}, {111, 120}, {109, 116}})},
                    {"R", 2, figureBounds({{253, 256}, {253, 270}, {595, 723}, {595, 705}, {106, 108}, {108, 114}, {108, 110}})},
                    {"S", 7, figureBounds({{218, 264}, {222, 270}, {518, 595}, {520, 621}, {105, 110}, {114, 120}, {110, 114}})}},
         .given = {{1, "196/196 398/398 110/117 114 H"}, {8, "224/224 510/510 114/117 116 H"},
                   {14, "256/270 723/705 106/114 110 R"}, {21, "264/270 559/580 108/116 112 S"}}},
    },
    .distinctTexts = 136,
    .rules = {
        {"separation the mean of the centrelines, a half rounded up", separationIsMeanHalfUp, {}, {{1, 5}}},
        {"the exhaust never shorter", not_(shorterExhaust)},
        {"equal durations come with equal lifts", [](const CamRow& r) { return !equalDurations(r) || equalLifts(r); },
         {}, {{1, 13}, {3, 8}}},
        {"unequal durations come with unequal lifts", [](const CamRow& r) { return equalDurations(r) || !equalLifts(r); },
         {}, {{1, 18}, {4, 19}}},
        {"the exhaust lift not below the intake lift", not_(lowerExhaustLift), {}, {{1, 30}, {1, 31}, {1, 33}, {3, 4}, {9, 14}}},
        {"the intake centreline not above the exhaust", [](const CamRow& r) {
             // Equal centrelines pass. The exempt place {4, 1} is arm 4's quoted first row
             // "184/189 368/381 114/104 109 H", whose intake centreline 114 stands above the
             // exhaust's 104.
             return r[Figure::IntakeCentreline] <= r[Figure::ExhaustCentreline];
         }, {}, {{4, 1}}},
    },
    .tallies = {
        {"equal durations", equalDurations, 70},
        {"longer exhausts", longerExhaust, 95},
        {"exhausts 10 degrees longer", [](const CamRow& r) { return exhaustLonger(r) == 10; }, 74},
        {"equal lifts", equalLifts, 70},
        {"higher exhaust lifts", higherExhaustLift, 90},
        {"separation exactly the mean", separationIsMean, 161},
        {"intake centreline below the exhaust", intakeCentrelineBelow, 149},
        {"equal centrelines", centrelinesEqual, 15},
        {"equal centrelines in R rows", [](const CamRow& r) { return r.code == "R" && centrelinesEqual(r); }, 9},
    },
    .sharedTexts = {{{1, 2, 3}, 3}, {{1, 2}, 1}, {{1, 3}, 1}, {{2, 3}, 4}, {{4, 5}, 8}, {{6, 7, 8}, 4}, {{6, 7}, 1}},
    .samePlaces = {{{6, 1}, {8, 1}}, {{6, 1}, {7, 2}}},
    .constructedLiftsGrow = true,
    .otherChecks = {otherLongerExhausts, smallBlockSeparations},
};

}  // namespace

// Q_OBJECT needs moc output, and because the class is declared in this source file, the generated
// tst_wolverine.moc is included at the end.
class WolverineTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each private slot as a test function. This one passes the whole table, so every
    // check of the table reports under this single test.
    void rowsKeepTheirTable() { verifyCamMaker(wolverine); }
};

// Builds main without creating a QApplication, which is enough because the checks need no event
// loop or widgets.
QTEST_APPLESS_MAIN(WolverineTest)
#include "tst_wolverine.moc"
