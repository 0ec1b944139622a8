/*
 * Builds one constant CamMakerTable for the "crane" file and hands it to verifyCamMaker from a
 * single Qt test slot. The table lists nine arms, each with a row count, per-code groups with
 * figure bounds and rows given as exact text, followed by row rules, expected tallies, shared-text
 * counts and two whole-file checks. The helpers above the table are called only through the table:
 * centrelinesAre builds tally tests, and each of the two checks reports by appending to faults. In
 * every arm the group counts add up to the row count, e.g. arm 1's 37 + 17 + 49 + 21 = 124, so
 * editing one means editing the other.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// Returns a RowTest that passes a row only when both centreline figures match exactly. The pair is
// captured by value because the closure is stored in the namespace-scope table and outlives this
// call. For example centrelinesAre(107, 117) passes a row with centrelines 107 and 117 but not one
// with 107 and 119, so each split tally counts exactly one split pair.
RowTest centrelinesAre(int intake, int exhaust)
{
    return [=](const CamRow& r) {
        return r[Figure::IntakeCentreline] == intake && r[Figure::ExhaustCentreline] == exhaust;
    };
}

// Neighbours equal in both durations stand only at arm 1 rows 14 to 16 (rising in lift), 20 and 21
// (falling in separation) and 43 and 44 (rising in separation).
void neighboursEqualInDurations(const ParsedArms& arms, Faults& faults)
{
    // Each pair is recorded by its second row's arm and position, so rows 14-16 appear as
    // positions 15 and 16 (pairs 14/15 and 15/16), rows 20-21 as 21, and rows 43-44 as 44.
    std::vector<std::pair<int, int>> found;
    for (const NeighbourPair& pair : equalDurationNeighbours(arms))
        found.emplace_back(pair.second.arm, pair.second.position);
    // The vector comparison is order-sensitive, so the pairs must come back from
    // equalDurationNeighbours in this arm-then-position order. Any extra, missing or reordered
    // pair gives the single location fault.
    const std::vector<std::pair<int, int>> expected{{1, 15}, {1, 16}, {1, 21}, {1, 44}};
    if (found != expected) {
        faults.push_back("neighbours equal in both durations stand elsewhere than arm 1 rows 14-16, 20-21 and 43-44");
        // Returning here keeps the lookups below from reading positions that were not confirmed as
        // reported pairs.
        return;
    }
    // at() throws std::out_of_range if arm 1 is absent. Reaching this line means the reported
    // pairs lay in arm 1.
    const std::vector<CamRow>& rows = arms.at(1);
    // Positions are 1-based, hence position - 1: lift(14) reads rows[13].
    const auto separation = [&](int position) { return rows[position - 1][Figure::Separation]; };
    const auto lift = [&](int position) { return rows[position - 1][Figure::IntakeLift]; };
    // Lift must rise strictly across rows 14, 15 and 16, separation must fall from 20 to 21, and
    // it must rise from 43 to 44. Any one breach gives one combined fault.
    if (!(lift(14) < lift(15) && lift(15) < lift(16)) || !(separation(21) < separation(20)) ||
        !(separation(44) > separation(43)))
        faults.push_back("arm 1's neighbours equal in durations do not rise and fall as listed");
}

// A text two arms share stands in the same order among their other shared texts in both.
void sharedRowsKeepTheirOrder(const ParsedArms& arms, Faults& faults)
{
    // Visits every pair of arms once, because the inner loop skips second <= first: (1, 2) is
    // checked, but (2, 1) and (1, 1) are not.
    for (const auto& [first, firstRows] : arms)
        for (const auto& [second, secondRows] : arms) {
            if (second <= first)
                continue;
            // Texts of the second arm, used only for membership tests.
            std::set<std::string> inSecond;
            for (const CamRow& row : secondRows)
                inSecond.insert(row.text);
            // order keeps the first arm's shared texts in its own sequence, and otherOrder keeps
            // the second arm's. A text repeated within one arm appears as often as it occurs
            // there, so differing repeat counts also make the lists unequal.
            std::vector<std::string> order, otherOrder;
            for (const CamRow& row : firstRows)
                if (inSecond.count(row.text))
                    order.push_back(row.text);
            // common comes from the first arm's shared texts, so the second arm is filtered down
            // to exactly the same set of texts.
            std::set<std::string> common(order.begin(), order.end());
            for (const CamRow& row : secondRows)
                if (common.count(row.text))
                    otherOrder.push_back(row.text);
            // Example: a first arm A, B, C and a second arm C, D, A give order A, C and otherOrder
            // C, A. These differ, so one fault names both arms. Arms sharing no text give two
            // empty lists and pass.
            if (order != otherOrder)
                faults.push_back("arms " + std::to_string(first) + " and " + std::to_string(second) +
                                 " list their shared rows in different orders");
        }
}

// Rows 22, 25, 26, 28 and 29 of arm 1 carry the catalogue's lifts 390/410; their durations and
// centrelines are ours.
const CamMakerTable crane{
    .file = "crane",
    .arms = {
        {.arm = 1, .rows = 124,
         .groups = {{"H", 37, figureBounds({{184, 256}, {194, 256}, {378, 525}, {401, 525}, {104, 114}, {104, 119}, {104, 114}})},
                    {"HR", 17, figureBounds({{184, 242}, {194, 250}, {384, 560}, {407, 580}, {103, 116}, {106, 117}, {106, 116}})},
                    {"R", 49, figureBounds({{228, 288}, {236, 298}, {507, 762}, {525, 734}, {104, 112}, {104, 112}, {104, 112}})},
                    {"S", 21, figureBounds({{238, 288}, {248, 288}, {459, 617}, {485, 617}, {105, 116}, {105, 116}, {105, 116}})}},
         .given = {{1, "184/194 378/401 104/104 104 H"}, {22, "228/238 390/410 107/117 112 H"},
                   {25, "234/244 390/410 105/115 110 H"}, {26, "236/246 390/410 112/112 112 H"},
                   {28, "240/250 390/410 107/117 112 H"}, {29, "242/252 390/410 108/108 108 H"},
                   {90, "280/276 675/620 104/104 104 R"}, {124, "288/288 617/617 108/108 108 S"}}},
        {.arm = 2, .rows = 48,
         .groups = {{"H", 19, figureBounds({{182, 246}, {192, 252}, {373, 528}, {400, 552}, {103, 114}, {106, 119}, {106, 114}})},
                    {"HR", 7, figureBounds({{194, 238}, {184, 246}, {407, 548}, {384, 558}, {107, 114}, {107, 114}, {107, 114}})},
                    {"R", 12, figureBounds({{238, 288}, {246, 296}, {525, 715}, {543, 688}, {106, 112}, {106, 112}, {106, 112}})},
                    {"S", 10, figureBounds({{238, 288}, {248, 288}, {480, 620}, {500, 620}, {106, 114}, {106, 114}, {106, 114}})}},
         .given = {{1, "182/192 373/400 112/112 112 H"}, {20, "194/184 407/384 107/107 107 HR"},
                   {21, "204/194 429/407 112/112 112 HR"}, {48, "288/288 620/620 108/108 108 S"}}},
        {.arm = 3, .rows = 46,
         .groups = {{"H", 17, figureBounds({{192, 252}, {192, 262}, {392, 552}, {390, 576}, {106, 114}, {106, 119}, {106, 114}})},
                    {"HR", 5, figureBounds({{204, 240}, {214, 248}, {429, 548}, {452, 558}, {112, 114}, {112, 114}, {112, 114}})},
                    {"R", 15, figureBounds({{246, 286}, {254, 292}, {543, 750}, {561, 750}, {104, 112}, {104, 112}, {104, 112}})},
                    {"S", 9, figureBounds({{238, 288}, {248, 288}, {480, 620}, {500, 620}, {106, 112}, {106, 112}, {106, 112}})}},
         .given = {{1, "192/192 392/390 113/113 113 H"}, {46, "288/288 620/620 106/106 106 S"}}},
        {.arm = 4, .rows = 32,
         .groups = {{"H", 18, figureBounds({{182, 236}, {187, 240}, {368, 520}, {380, 527}, {105, 114}, {106, 119}, {106, 114}})},
                    {"HR", 4, figureBounds({{198, 216}, {208, 224}, {445, 520}, {470, 542}, {107, 112}, {112, 117}, {112, 112}})},
                    {"R", 4, figureBounds({{238, 276}, {246, 276}, {560, 693}, {579, 693}, {108, 112}, {108, 112}, {108, 112}})},
                    {"S", 6, figureBounds({{238, 280}, {248, 288}, {533, 639}, {555, 658}, {106, 114}, {106, 114}, {106, 114}})}},
         .given = {{1, "182/187 368/380 109/109 109 H"}, {32, "280/288 639/658 108/108 108 S"}}},
        {.arm = 5, .rows = 40,
         .groups = {{"H", 14, figureBounds({{192, 246}, {204, 248}, {427, 536}, {456, 560}, {105, 114}, {106, 117}, {106, 114}})},
                    {"HR", 7, figureBounds({{202, 244}, {210, 256}, {458, 595}, {482, 595}, {107, 112}, {112, 117}, {112, 112}})},
                    {"R", 6, figureBounds({{252, 268}, {254, 272}, {672, 672}, {672, 672}, {108, 108}, {108, 108}, {108, 108}})},
                    {"S", 13, figureBounds({{238, 280}, {238, 288}, {512, 650}, {512, 660}, {106, 108}, {106, 108}, {106, 108}})}},
         .given = {{1, "192/204 427/456 105/115 110 H"}, {40, "280/288 639/658 108/108 108 S"}}},
        {.arm = 6, .rows = 42,
         .groups = {{"H", 19, figureBounds({{192, 246}, {198, 250}, {428, 581}, {433, 588}, {105, 115}, {106, 119}, {106, 115}})},
                    {"HR", 7, figureBounds({{204, 236}, {214, 240}, {495, 621}, {521, 631}, {107, 112}, {112, 117}, {112, 112}})},
                    {"R", 10, figureBounds({{238, 290}, {246, 294}, {560, 816}, {585, 739}, {106, 112}, {106, 112}, {106, 112}})},
                    {"S", 6, figureBounds({{238, 286}, {248, 286}, {554, 681}, {577, 681}, {106, 110}, {106, 110}, {106, 110}})}},
         .given = {{1, "192/198 428/433 110/110 110 H"}, {42, "286/286 651/651 108/108 108 S"}}},
        {.arm = 7, .rows = 30,
         .groups = {{"H", 13, figureBounds({{186, 246}, {186, 256}, {408, 581}, {408, 581}, {105, 113}, {108, 119}, {108, 114}})},
                    {"HR", 2, figureBounds({{220, 236}, {226, 244}, {584, 632}, {607, 655}, {110, 112}, {110, 112}, {110, 112}})},
                    {"R", 8, figureBounds({{252, 276}, {262, 286}, {595, 763}, {621, 763}, {108, 112}, {108, 112}, {108, 112}})},
                    {"S", 7, figureBounds({{227, 286}, {227, 286}, {523, 663}, {523, 663}, {108, 115}, {108, 115}, {108, 115}})}},
         .given = {{1, "186/186 408/408 113/113 113 H"}, {30, "286/286 663/663 108/108 108 S"}}},
        {.arm = 8, .rows = 27,
         .groups = {{"H", 8, figureBounds({{192, 248}, {204, 248}, {432, 599}, {475, 599}, {103, 114}, {113, 117}, {108, 114}})},
                    {"HR", 3, figureBounds({{200, 228}, {212, 238}, {532, 590}, {568, 614}, {112, 114}, {112, 114}, {112, 114}})},
                    {"R", 11, figureBounds({{232, 288}, {240, 304}, {578, 857}, {599, 823}, {108, 114}, {108, 114}, {108, 114}})},
                    {"S", 5, figureBounds({{246, 286}, {256, 286}, {563, 662}, {583, 683}, {108, 108}, {108, 108}, {108, 108}})}},
         .given = {{1, "192/204 456/487 105/115 110 H"}, {22, "288/304 857/823 114/114 114 R"},
                   {27, "286/286 644/644 108/108 108 S"}}},
        {.arm = 9, .rows = 91,
         .groups = {{"H", 27, figureBounds({{192, 262}, {196, 270}, {398, 600}, {398, 615}, {108, 115}, {108, 115}, {108, 115}})},
                    {"HR", 7, figureBounds({{214, 256}, {222, 264}, {553, 657}, {576, 657}, {110, 114}, {110, 114}, {110, 114}})},
                    {"R", 37, figureBounds({{236, 292}, {244, 318}, {595, 850}, {615, 800}, {106, 116}, {106, 116}, {106, 116}})},
                    {"S", 20, figureBounds({{222, 280}, {234, 288}, {403, 679}, {412, 699}, {108, 117}, {108, 117}, {108, 117}})}},
         .given = {{1, "192/203 398/430 111/111 111 H"}, {64, "286/318 810/800 116/116 116 R"},
                   {91, "280/288 679/699 110/110 110 S"}}},

    },
    .distinctTexts = 434,
    .rules = {
        {"separation the mean of the centrelines", separationIsMean},
        {"centrelines equal, or the exhaust 10 degrees later in an H or HR row",
         [](const CamRow& r) {
             // Accepts any row with no split, but accepts a split of exactly 10 only in H or HR
             // rows. An R or S row split by 10 fails, and so does an H row split by 5.
             return centrelineSplit(r) == 0 || (centrelineSplit(r) == 10 && (r.code == "H" || r.code == "HR"));
         }},
        {"big-block centrelines equal", [](const CamRow& r) { return centrelineSplit(r) == 0; }, {9}},
        {"the exhaust never shorter", not_(shorterExhaust), {}, {{1, 90}, {2, 20}, {2, 21}}},
        {"the exhaust at most 32 degrees longer",
         [](const CamRow& r) { return r[Figure::ExhaustDuration] - r[Figure::IntakeDuration] <= 32; }},
    },
    .tallies = {
        {"split centrelines 107/117", centrelinesAre(107, 117), 40},
        {"split centrelines 109/119", centrelinesAre(109, 119), 12},
        {"split centrelines 105/115", centrelinesAre(105, 115), 12},
        {"split centrelines 103/113", centrelinesAre(103, 113), 4},
        {"equal lifts", equalLifts, 187},
        {"lower exhaust lifts", lowerExhaustLift, 49},
        {"lower exhaust lifts in R rows", [](const CamRow& r) { return r.code == "R" && lowerExhaustLift(r); }, 39},
        {"equal durations in arm 1", equalDurations, 23, {1}},
        {"equal durations in arm 2", equalDurations, 14, {2}},
        {"equal durations in arm 3", equalDurations, 19, {3}},
        {"equal durations in arm 4", equalDurations, 11, {4}},
        {"equal durations in arm 5", equalDurations, 7, {5}},
        {"equal durations in arm 6", equalDurations, 8, {6}},
        {"equal durations in arm 7", equalDurations, 13, {7}},
        {"equal durations in arm 8", equalDurations, 2, {8}},
        {"equal durations in arm 9", equalDurations, 11, {9}},
        {"split centrelines in arm 1", not_(centrelinesEqualSeparation), 17, {1}},
        {"split centrelines in arm 2", not_(centrelinesEqualSeparation), 7, {2}},
        {"split centrelines in arm 3", not_(centrelinesEqualSeparation), 6, {3}},
        {"split centrelines in arm 4", not_(centrelinesEqualSeparation), 8, {4}},
        {"split centrelines in arm 5", not_(centrelinesEqualSeparation), 7, {5}},
        {"split centrelines in arm 6", not_(centrelinesEqualSeparation), 10, {6}},
        {"split centrelines in arm 7", not_(centrelinesEqualSeparation), 7, {7}},
        {"split centrelines in arm 8", not_(centrelinesEqualSeparation), 6, {8}},
    },
    .sharedTexts = {{{1, 2, 3}, 7}, {{1, 2}, 8}, {{2, 3}, 11}, {{1, 3}, 2}, {{4, 5}, 11}},
    .samePlaces = {{{4, 32}, {5, 40}}},
    .constructedLiftsGrow = true,
    .otherChecks = {neighboursEqualInDurations, sharedRowsKeepTheirOrder},
};

}  // namespace

// Qt Test object with one slot. Q_OBJECT requires the moc output included at the end of the file.
class CraneTest : public QObject {
    Q_OBJECT
private slots:
    // Passes the whole table to verifyCamMaker. The table's rules, tallies and two extra checks
    // have no other caller in this file.
    void rowsKeepTheirTable() { verifyCamMaker(crane); }
};

// Generates main() to run CraneTest without constructing an application object, since the test
// needs no GUI or event loop.
QTEST_APPLESS_MAIN(CraneTest)
#include "tst_crane.moc"
