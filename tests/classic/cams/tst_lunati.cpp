/*
 * Checks the Lunati cam list by passing a CamMakerTable to verifyCamMaker. Besides per-arm row
 * counts, code groups with seven-figure bounds and sample texts, the table carries row rules with
 * the arms they are limited to and the places excused from them. It also holds expected tallies,
 * texts shared between arms, pairs of places holding the same text, and one extra check on
 * neighbouring rows. The small RowTest builders at the top produce predicates for those rules and
 * tallies.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// The predicate holds only when centrelineSplit of the row equals degrees exactly. The tallies use
// it for 0, 4 and 8, expecting 74, 72 and 112 rows.
RowTest splitIs(int degrees)
{
    return [degrees](const CamRow& r) { return centrelineSplit(r) == degrees; };
}

// Both figures are captured by value, so the predicate stays usable after the call returns. It
// needs an exact match on both centrelines. For example, (102, 110) accepts arm 1 row 1 at 102/110
// but not arm 1 row 22 at 106/114, which is why the rule excuses that place.
RowTest centrelinesAre(int intake, int exhaust)
{
    return [=](const CamRow& r) {
        return r[Figure::IntakeCentreline] == intake && r[Figure::ExhaustCentreline] == exhaust;
    };
}

// Six neighbours equal in both durations: one in arm 1, two in arm 8, three in arm 9; the
// intake lift rises in two of them and falls in four.
void neighboursEqualInDurations(const ParsedArms& arms, Faults& faults)
{
    // Each pair is counted under the arm of its second row. std::map compares as a sorted sequence
    // of key/value pairs, so any extra arm or any different count makes the comparison below fail.
    std::map<int, int> perArm;
    int rises = 0, falls = 0;
    for (const NeighbourPair& pair : equalDurationNeighbours(arms)) {
        ++perArm[pair.second.arm];
        // A bool adds as 0 or 1. A pair whose intake lift does not change counts in neither total.
        // With exactly six pairs demanded by perArm, two rises and four falls also rule out an
        // unchanged lift.
        rises += pair.intakeLift > 0;
        falls += pair.intakeLift < 0;
    }
    if (perArm != std::map<int, int>{{1, 1}, {8, 2}, {9, 3}} || rises != 2 || falls != 4)
        faults.push_back("the neighbours equal in both durations are not one in arm 1, two in arm 8 and three in "
                         "arm 9, two rising and four falling in intake lift");
}

// Each figureBounds list gives seven ranges in the order the texts print their figures. Arm 1's
// first H text, 232/236 425/425 102/110 106, sits inside 232–255, 236–265, 425–540, 425–540, 102,
// 110 and 106. A rule's third element names the arms it is limited to, and its fourth names the
// excused places. One example is arm 9 row 62, whose centrelines 107/113 are six apart and fit
// none of 0, 4 or 8. samePlaces pairs places with identical text, as arm 4 row 23 and arm 5 row 15
// both read 264/274 608/632 102/110 106 S.
const CamMakerTable lunati{
    .file = "lunati",
    .arms = {
        {.arm = 1, .rows = 37,
         .groups = {{"H", 10, figureBounds({{232, 255}, {236, 265}, {425, 540}, {425, 540}, {102, 102}, {110, 110}, {106, 106}})},
                    {"R", 16, figureBounds({{248, 274}, {254, 278}, {585, 670}, {585, 640}, {102, 106}, {110, 114}, {106, 110}})},
                    {"S", 11, figureBounds({{239, 264}, {249, 274}, {517, 570}, {534, 592}, {102, 102}, {110, 110}, {106, 106}})}},
         .given = {{1, "232/236 425/425 102/110 106 H"}, {22, "268/271 622/624 106/114 110 R"}, {37, "264/274 570/592 102/110 106 S"}}},
        {.arm = 2, .rows = 20,
         .groups = {{"H", 12, figureBounds({{210, 245}, {210, 245}, {429, 534}, {441, 534}, {102, 114}, {108, 114}, {106, 114}})},
                    {"R", 2, figureBounds({{276, 276}, {276, 280}, {636, 636}, {636, 636}, {102, 102}, {106, 110}, {104, 106}})},
                    {"S", 6, figureBounds({{249, 276}, {256, 279}, {507, 600}, {519, 603}, {102, 104}, {110, 112}, {106, 108}})}},
         .given = {{1, "210/210 441/441 110/110 110 H"}, {20, "276/276 600/600 104/112 108 S"}}},
        {.arm = 3, .rows = 20,
         .groups = {{"H", 12, figureBounds({{210, 253}, {210, 253}, {441, 534}, {441, 547}, {106, 112}, {108, 114}, {108, 112}})},
                    {"R", 4, figureBounds({{267, 282}, {269, 284}, {600, 738}, {605, 738}, {102, 106}, {108, 110}, {106, 108}})},
                    {"S", 4, figureBounds({{249, 284}, {261, 284}, {518, 600}, {540, 600}, {106, 106}, {110, 110}, {108, 108}})}},
         .given = {{1, "210/210 441/441 110/110 110 H"}, {20, "284/284 570/570 106/110 108 S"}}},
        {.arm = 4, .rows = 23,
         .groups = {{"H", 13, figureBounds({{205, 245}, {210, 245}, {455, 569}, {465, 569}, {102, 113}, {108, 114}, {106, 113}})},
                    {"R", 5, figureBounds({{246, 280}, {256, 280}, {518, 736}, {541, 736}, {100, 106}, {108, 114}, {104, 110}})},
                    {"S", 5, figureBounds({{244, 264}, {254, 274}, {540, 608}, {554, 632}, {102, 106}, {106, 110}, {106, 106}})}},
         .given = {{1, "205/215 455/483 112/112 112 H"}, {17, "272/272 680/680 100/108 104 R"}, {23, "264/274 608/632 102/110 106 S"}}},
        {.arm = 5, .rows = 15,
         .groups = {{"H", 6, figureBounds({{205, 235}, {215, 235}, {455, 540}, {483, 540}, {102, 112}, {110, 114}, {106, 112}})},
                    {"R", 4, figureBounds({{209, 272}, {213, 272}, {445, 680}, {477, 680}, {100, 108}, {108, 116}, {104, 112}})},
                    {"S", 5, figureBounds({{244, 264}, {254, 274}, {540, 608}, {554, 632}, {102, 104}, {110, 112}, {106, 108}})}},
         .given = {{1, "205/215 455/483 112/112 112 H"}, {7, "209/213 445/477 108/116 112 R"}, {8, "218/226 500/510 108/116 112 R"}, {10, "272/272 680/680 100/108 104 R"}, {15, "264/274 608/632 102/110 106 S"}}},
        {.arm = 6, .rows = 21,
         .groups = {{"H", 12, figureBounds({{205, 245}, {210, 245}, {481, 560}, {490, 562}, {106, 115}, {108, 115}, {108, 115}})},
                    {"R", 4, figureBounds({{226, 293}, {234, 297}, {576, 813}, {576, 813}, {104, 108}, {112, 116}, {108, 112}})},
                    {"S", 5, figureBounds({{232, 272}, {241, 279}, {520, 608}, {520, 617}, {104, 104}, {112, 112}, {108, 108}})}},
         .given = {{1, "205/215 492/522 112/112 112 H"}, {16, "293/297 813/813 106/114 110 R"}, {21, "272/279 608/617 104/112 108 S"}}},
        {.arm = 7, .rows = 22,
         .groups = {{"H", 12, figureBounds({{201, 245}, {201, 245}, {453, 563}, {453, 600}, {104, 114}, {108, 114}, {108, 114}})},
                    {"R", 3, figureBounds({{271, 286}, {281, 296}, {707, 763}, {711, 756}, {106, 106}, {110, 110}, {108, 108}})},
                    {"S", 7, figureBounds({{237, 272}, {245, 279}, {524, 619}, {524, 630}, {104, 114}, {110, 114}, {108, 114}})}},
         .given = {{1, "201/201 453/453 112/112 112 H"}, {22, "272/279 619/630 108/112 110 S"}}},
        {.arm = 8, .rows = 24,
         .groups = {{"H", 13, figureBounds({{201, 245}, {201, 255}, {453, 615}, {453, 622}, {106, 114}, {108, 114}, {108, 114}})},
                    {"R", 4, figureBounds({{252, 276}, {260, 284}, {650, 795}, {650, 735}, {104, 106}, {112, 114}, {108, 110}})},
                    {"S", 7, figureBounds({{230, 289}, {230, 289}, {515, 642}, {515, 642}, {106, 114}, {112, 114}, {110, 114}})}},
         .given = {{1, "201/201 453/453 112/112 112 H"}, {24, "289/289 642/642 108/112 110 S"}}},
        {.arm = 9, .rows = 77,
         .groups = {{"H", 21, figureBounds({{205, 265}, {210, 265}, {460, 612}, {479, 612}, {106, 115}, {108, 115}, {108, 115}})},
                    {"R", 28, figureBounds({{226, 290}, {234, 317}, {568, 836}, {568, 812}, {106, 114}, {110, 118}, {108, 116}})},
                    {"S", 28, figureBounds({{237, 287}, {242, 287}, {530, 660}, {530, 660}, {106, 114}, {108, 114}, {108, 114}})}},
         .given = {{1, "205/215 484/513 112/112 112 H"}, {47, "290/289 775/712 108/112 110 R"}, {48, "290/312 836/804 114/118 116 R"}, {49, "290/317 836/812 114/118 116 R"}, {62, "261/271 608/638 107/113 110 S"}, {77, "287/287 622/622 108/112 110 S"}}},
    },
    .distinctTexts = 231,
    .rules = {
        {"separation the mean of the centrelines", separationIsMean},
        {"the exhaust centreline equal or 4 or 8 degrees later",
         [](const CamRow& r) { const int s = centrelineSplit(r); return s == 0 || s == 4 || s == 8; }, {}, {{9, 62}}},
        {"the small-block rows at 102/110", centrelinesAre(102, 110), {1}, {{1, 22}}},
        {"the exhaust never shorter", not_(shorterExhaust), {}, {{9, 47}}},
        {"intake centreline 100 only in the Ford small-block R rows",
         [](const CamRow& r) { return r[Figure::IntakeCentreline] != 100; }, {}, {{4, 17}, {4, 18}, {5, 10}}},
        {"separation 104 only in the Ford small-block R rows and one Mopar A R row", not_(separationIs(104)), {},
         {{2, 13}, {4, 17}, {4, 18}, {5, 10}}},
    },
    .tallies = {
        {"equal centrelines", splitIs(0), 74},
        {"equal centrelines in H rows", [](const CamRow& r) { return r.code == "H" && centrelineSplit(r) == 0; }, 66},
        {"equal centrelines in R rows", [](const CamRow& r) { return r.code == "R" && centrelineSplit(r) == 0; }, 1},
        {"exhaust centreline 8 degrees later", splitIs(8), 112},
        {"exhaust centreline 4 degrees later", splitIs(4), 72},
        {"big-block rows at 108/112", centrelinesAre(108, 112), 49, {9}},
        {"equal durations", equalDurations, 84},
        {"lower exhaust lifts", lowerExhaustLift, 28},
        {"lower exhaust lifts in R rows", [](const CamRow& r) { return r.code == "R" && lowerExhaustLift(r); }, 25},
        {"equal lifts", equalLifts, 126},
    },
    .sharedTexts = {{{1, 2}, 2}, {{2, 3}, 8}, {{4, 5}, 6}, {{6, 7, 8}, 4}, {{7, 8}, 4}},
    .samePlaces = {{{2, 1}, {3, 1}}, {{7, 1}, {8, 1}}, {{4, 1}, {5, 1}}, {{4, 23}, {5, 15}}},
    .constructedLiftsGrow = true,
    .otherChecks = {neighboursEqualInDurations},
};

}  // namespace

class LunatiTest : public QObject {
    Q_OBJECT
private slots:
    // The slot only forwards the table, so new expectations belong in the lunati table, not here.
    void rowsKeepTheirTable() { verifyCamMaker(lunati); }
};

QTEST_APPLESS_MAIN(LunatiTest)
#include "tst_lunati.moc"
