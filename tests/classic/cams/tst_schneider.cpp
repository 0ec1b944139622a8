/*
 * Checks the Schneider cam list in two ways: through verifyCamMaker on a CamMakerTable, and
 * directly through camRows from the cam catalogue. The table declares arm 5 sameAs arm 4, and
 * ford351WListsTheFord289To302Rows shows at catalogue level that the two engine names share one
 * list. The rules limit arm 9 to a half-up mean separation with the exhaust centreline up to 10
 * degrees later. Arms 1 to 4 and 6 to 8 must keep both centrelines at the separation.
 * bigBlockAt112 holds the arm 9 places excused from the mean rule.
 */
#include "classic/cams/camchecker.h"
#include "classic/cams/core/camcatalogue.h"

#include <tuple>

using namespace camcheck;

namespace {

// The big-block rows at equal centrelines of `centrelines` whose separation is 112.
RowTest atSeparation112(int centrelines)
{
    // The value is captured by copy and both centrelines must equal it. A 110/110 row with
    // separation 110 fails, while one with separation 112 passes. The tallies expect nine such arm
    // 9 rows at 110 and two at 114.
    return [centrelines](const CamRow& r) {
        return r[Figure::IntakeCentreline] == centrelines && r[Figure::ExhaustCentreline] == centrelines &&
               r[Figure::Separation] == 112;
    };
}

// Two neighbours equal in both durations: in arm 1's S group rising in lift, in arm 7's falling.
void neighboursEqualInDurations(const ParsedArms& arms, Faults& faults)
{
    // Each entry is (arm, position of the second row, intakeLift) in the order
    // equalDurationNeighbours yields the pairs. The comparison below therefore depends on that
    // order as well as on the values.
    std::vector<std::tuple<int, int, int>> found;
    for (const NeighbourPair& pair : equalDurationNeighbours(arms))
        found.emplace_back(pair.second.arm, pair.second.position, pair.intakeLift);
    // The third values must be exactly 1 and -1, so a larger rise or fall fails. A third pair, or
    // the two pairs in the other order, also records the fault.
    if (found != std::vector<std::tuple<int, int, int>>{{1, 61, 1}, {7, 19, -1}})
        faults.push_back("the neighbours equal in both durations are not arm 1 row 61 (rising) and arm 7 row 19 (falling)");
}

// This list has eleven arm 9 places, the same number as the nine plus two rows that the
// atSeparation112 tallies count. A 110/110 row at separation 112 is two away from its centrelines'
// mean of 110.
const std::vector<Place> bigBlockAt112{{9, 3}, {9, 6}, {9, 8}, {9, 10}, {9, 11}, {9, 13},
                                       {9, 15}, {9, 17}, {9, 19}, {9, 21}, {9, 23}};

// Arm 9's bounds differ from the other arms in having distinct ranges for the intake and exhaust
// centrelines, 107–114 and 110–120. Elsewhere the three centreline and separation ranges are
// equal, as the equal-centreline rule expects. Arm 9 row 2, at 110/117 with separation 114, shows
// the half-up rule: the mean 113.5 rounds up to 114. Arm 9 row 10's 214/206 durations are why that
// place is excused from the never-shorter-exhaust rule.
const CamMakerTable schneider{
    .file = "schneider",
    .arms = {
        {.arm = 1, .rows = 62,
         .groups = {{"H", 21, figureBounds({{194, 260}, {204, 260}, {398, 540}, {420, 540}, {107, 114}, {107, 114}, {107, 114}})},
                    {"HR", 5, figureBounds({{202, 244}, {212, 252}, {435, 560}, {465, 575}, {112, 114}, {112, 114}, {112, 114}})},
                    {"R", 19, figureBounds({{212, 288}, {222, 296}, {504, 715}, {520, 690}, {105, 110}, {105, 110}, {105, 110}})},
                    {"S", 17, figureBounds({{224, 288}, {224, 292}, {480, 600}, {480, 605}, {105, 110}, {105, 110}, {105, 110}})}},
         .given = {{1, "194/204 398/420 112/112 112 H"}, {62, "288/292 600/605 108/108 108 S"}}},
        {.arm = 2, .rows = 26,
         .groups = {{"H", 11, figureBounds({{194, 248}, {204, 260}, {400, 520}, {420, 540}, {108, 112}, {108, 112}, {108, 112}})},
                    {"R", 7, figureBounds({{224, 288}, {230, 296}, {510, 690}, {525, 680}, {106, 110}, {106, 110}, {106, 110}})},
                    {"S", 8, figureBounds({{224, 286}, {224, 286}, {480, 622}, {480, 622}, {106, 110}, {106, 110}, {106, 110}})}},
         .given = {{1, "194/204 400/420 112/112 112 H"}, {26, "286/286 622/622 108/108 108 S"}}},
        {.arm = 3, .rows = 24,
         .groups = {{"H", 11, figureBounds({{204, 252}, {208, 252}, {420, 540}, {420, 540}, {108, 112}, {108, 112}, {108, 112}})},
                    {"R", 6, figureBounds({{258, 292}, {262, 292}, {564, 750}, {564, 750}, {107, 110}, {107, 110}, {107, 110}})},
                    {"S", 7, figureBounds({{248, 276}, {258, 276}, {495, 600}, {500, 600}, {107, 110}, {107, 110}, {107, 110}})}},
         .given = {{1, "204/214 420/440 112/112 112 H"}, {24, "276/276 600/600 110/110 110 S"}}},
        {.arm = 4, .rows = 23,
         .groups = {{"H", 10, figureBounds({{194, 230}, {204, 250}, {425, 512}, {448, 540}, {110, 112}, {110, 112}, {110, 112}})},
                    {"R", 7, figureBounds({{212, 278}, {222, 288}, {537, 688}, {555, 664}, {106, 110}, {106, 110}, {106, 110}})},
                    {"S", 6, figureBounds({{240, 278}, {240, 286}, {512, 616}, {512, 616}, {106, 108}, {106, 108}, {106, 108}})}},
         .given = {{1, "194/204 425/448 110/110 110 H"}, {23, "278/286 616/616 108/108 108 S"}}},
        {.arm = 5, .rows = 23, .sameAs = 4},
        {.arm = 6, .rows = 16,
         .groups = {{"H", 6, figureBounds({{204, 230}, {204, 240}, {465, 536}, {465, 536}, {110, 112}, {110, 112}, {110, 112}})},
                    {"R", 5, figureBounds({{250, 286}, {260, 296}, {600, 743}, {622, 717}, {106, 110}, {106, 110}, {106, 110}})},
                    {"S", 5, figureBounds({{240, 278}, {252, 278}, {550, 660}, {550, 660}, {106, 108}, {106, 108}, {106, 108}})}},
         .given = {{1, "204/204 465/465 110/110 110 H"}, {16, "278/278 660/660 108/108 108 S"}}},
        {.arm = 7, .rows = 20,
         .groups = {{"H", 9, figureBounds({{194, 240}, {204, 240}, {460, 525}, {470, 540}, {110, 112}, {110, 112}, {110, 112}})},
                    {"R", 4, figureBounds({{260, 286}, {270, 286}, {600, 750}, {616, 750}, {108, 110}, {108, 110}, {108, 110}})},
                    {"S", 7, figureBounds({{240, 286}, {240, 286}, {510, 644}, {510, 644}, {108, 110}, {108, 110}, {108, 110}})}},
         .given = {{1, "194/204 460/473 112/112 112 H"}, {20, "286/286 607/607 110/110 110 S"}}},
        {.arm = 8, .rows = 27,
         .groups = {{"H", 7, figureBounds({{207, 247}, {217, 255}, {499, 611}, {524, 636}, {108, 112}, {108, 112}, {108, 112}})},
                    {"R", 11, figureBounds({{244, 302}, {252, 312}, {641, 824}, {641, 792}, {106, 116}, {106, 116}, {106, 116}})},
                    {"S", 9, figureBounds({{232, 286}, {238, 294}, {542, 675}, {558, 672}, {106, 112}, {106, 112}, {106, 112}})}},
         .given = {{1, "207/217 499/524 112/112 112 H"}, {17, "294/306 824/792 114/114 114 R"}, {18, "302/312 792/792 116/116 116 R"}, {27, "286/294 672/672 112/112 112 S"}}},
        {.arm = 9, .rows = 52,
         .groups = {{"H", 24, figureBounds({{194, 250}, {196, 260}, {398, 570}, {398, 595}, {107, 114}, {110, 120}, {109, 115}})},
                    {"HR", 5, figureBounds({{216, 244}, {224, 252}, {510, 635}, {527, 650}, {110, 112}, {110, 112}, {110, 112}})},
                    {"R", 23, figureBounds({{212, 292}, {222, 302}, {540, 790}, {540, 790}, {106, 110}, {108, 114}, {108, 110}})}},
         .given = {{1, "194/204 460/460 112/112 112 H"}, {2, "196/196 398/398 110/117 114 H"}, {10, "214/206 500/450 114/114 112 H"}, {11, "216/220 480/510 110/110 112 H"}, {14, "222/235 500/505 110/120 115 H"}, {52, "292/302 790/790 110/110 110 R"}}},

    },
    .distinctTexts = 235,
    .rules = {
        {"both centrelines are the separation", centrelinesEqualSeparation, {1, 2, 3, 4, 6, 7, 8}},
        {"separation the mean of the centrelines, a half rounded up", separationIsMeanHalfUp, {9}, bigBlockAt112},
        {"the exhaust centreline as early or up to 10 degrees later",
         [](const CamRow& r) { return centrelineSplit(r) >= 0 && centrelineSplit(r) <= 10; }, {9}},
        {"the exhaust never shorter", not_(shorterExhaust), {}, {{1, 6}, {1, 12}, {1, 16}, {2, 21}, {9, 10}, {9, 22}}},
    },
    .tallies = {
        {"big-block rows with both centrelines the separation", centrelinesEqualSeparation, 33, {9}},
        {"big-block H rows with a later exhaust centreline",
         [](const CamRow& r) { return r.code == "H" && centrelineSplit(r) > 0; }, 7, {9}},
        {"big-block R rows with a later exhaust centreline",
         [](const CamRow& r) { return r.code == "R" && centrelineSplit(r) > 0; }, 1, {9}},
        {"big-block rows with the exhaust centreline 10 later",
         [](const CamRow& r) { return centrelineSplit(r) == 10; }, 4, {9}},
        {"big-block rows at 110/110 and separation 112", atSeparation112(110), 9, {9}},
        {"big-block rows at 114/114 and separation 112", atSeparation112(114), 2, {9}},
        {"equal durations", equalDurations, 100},
        {"lower exhaust lifts", lowerExhaustLift, 40},
        {"lower exhaust lifts in R rows", [](const CamRow& r) { return r.code == "R" && lowerExhaustLift(r); }, 32},
        {"lower exhaust lifts in H rows", [](const CamRow& r) { return r.code == "H" && lowerExhaustLift(r); }, 5},
        {"equal lifts", equalLifts, 147},
    },
    .sharedTexts = {{{1, 2, 3}, 5}, {{1, 2}, 2}, {{1, 7}, 1}, {{2, 3, 4}, 1}},
    .samePlaces = {{{3, 1}, {1, 4}}, {{3, 1}, {2, 3}}},
    .constructedLiftsGrow = true,
    .otherChecks = {neighboursEqualInDurations},
};

}  // namespace

class SchneiderTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirTable() { verifyCamMaker(schneider); }

    void ford351WListsTheFord289To302Rows()
    {
        const auto ford351W = camRows(CamMaker::Schneider, "Ford 351W");
        const auto ford289 = camRows(CamMaker::Schneider, "Ford 289-302");
        // 23 is the row count declared for both arms 4 and 5 in the table.
        QCOMPARE(int(ford351W.size()), 23);
        // Comparing the data() pointers requires both engine names to resolve to the same storage,
        // not merely to equal contents.
        QCOMPARE(ford351W.data(), ford289.data());
        // The catalogue text keeps its padding: one leading space, three spaces between figure
        // groups, four before the code and one trailing space, 40 characters in all.
        QCOMPARE(ford351W.back(), std::string_view(" 278/286   616/616   108/108   108    S "));
    }

    void bigBlockListEndsOnItsRRow()
    {
        const auto bigBlock = camRows(CamMaker::Schneider, "BB Chevy - cast iron");
        // 52 and the final R text match arm 9 of the table, whose groups end with R rather than S.
        QCOMPARE(int(bigBlock.size()), 52);
        QCOMPARE(bigBlock.back(), std::string_view(" 292/302   790/790   110/110   110    R "));
    }
};

QTEST_APPLESS_MAIN(SchneiderTest)
#include "tst_schneider.moc"
