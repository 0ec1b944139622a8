/*
 * Holds the Competition Cams catalogue to a declared table. For each of nine arms it gives the H,
 * HR, R and S groups with their bounds and given rows; arms 3, 7 and 8 have no HR group. The table
 * also declares rules over the figures with their excepted places, tallies over the whole
 * catalogue or over one arm, and the texts shared between arms. The single test passes the table
 * to verifyCamMaker. The four functions in otherChecks read the parsed arms and push a message
 * onto faults for what they find wrong, so they stay silent on a catalogue that agrees.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// A text that stands in several arms has the separation 110, but for the four S rows of the Ford
// 289-302 and 351W arms at 106.
void sharedRowsAt110(const ParsedArms& arms, Faults& faults)
{
    // Each text maps to the set of arms holding it and to one row carrying it. The last row seen
    // serves, since any row of that text will do for its figures.
    std::map<std::string, std::set<int>> armsOfText;
    std::map<std::string, const CamRow*> rowOfText;
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows) {
            armsOfText[row.text].insert(arm);
            // The pointers stay usable because arms is a const reference that outlives this
            // function.
            rowOfText[row.text] = &row;
        }
    for (const auto& [text, armSet] : armsOfText) {
        // Texts found in a single arm are not checked.
        if (armSet.size() < 2)
            continue;
        const CamRow& row = *rowOfText[text];
        // Only S texts held in exactly arms 4 and 5 may stand at 106. Such a text also found in a
        // third arm would need 110.
        const bool fordS = armSet == std::set<int>{4, 5} && row.code == "S";
        if (row[Figure::Separation] != (fordS ? 106 : 110))
            faults.push_back("the shared row \"" + text + "\" has another separation");
    }
}

// 110 is the commonest separation of every arm but arm 1, where 106 leads.
void commonestSeparations(const ParsedArms& arms, Faults& faults)
{
    for (const auto& [arm, rows] : arms) {
        std::map<int, int> count;
        for (const CamRow& row : rows)
            ++count[row[Figure::Separation]];
        // Arm 1 is held to 106, which the tallies put at 59 rows against 52 at 110.
        const int leader = arm == 1 ? 106 : 110;
        // Ties are faults too, because the test is n >= the leader's count. If an arm had no
        // leader row, count[leader] would insert 0 and every other separation would fault.
        // Inserting during the loop leaves the map's iterators valid.
        for (const auto& [separation, n] : count)
            if (separation != leader && n >= count[leader])
                faults.push_back("arm " + std::to_string(arm) + ": " + std::to_string(separation) + " is as common as " +
                                 std::to_string(leader));
    }
}

// The exhaust is longer by 1 to 32 degrees, 6, 8, 10 and 4 the commonest in that order; the
// exhaust lift lies 85 below to 100 above the intake lift.
void differences(const ParsedArms& arms, Faults& faults)
{
    // longer counts exhaust-minus-intake differences above zero. Equal and shorter exhausts are
    // skipped.
    std::map<int, int> longer;
    // Both extremes start at 0, so they can only move outward. The check wants -85 and 100, and
    // arm 6 row 37, 540/640, gives the 100.
    int lowestLift = 0, highestLift = 0;
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows) {
            // For example, 192/200 gives 8.
            const int d = row[Figure::ExhaustDuration] - row[Figure::IntakeDuration];
            if (d > 0)
                ++longer[d];
            const int lift = row[Figure::ExhaustLift] - row[Figure::IntakeLift];
            lowestLift = std::min(lowestLift, lift);
            highestLift = std::max(highestLift, lift);
        }
    std::vector<std::pair<int, int>> byCount;
    for (const auto& [d, n] : longer)
        byCount.push_back({n, d});
    // Holds (count, difference) pairs sorted descending through reverse iterators. The commonest
    // difference comes first, and ties on count put the larger difference ahead.
    std::sort(byCount.rbegin(), byCount.rend());
    // The order test needs a fifth entry and strictly falling counts across the first five, so 4
    // may not tie with whatever comes fifth.
    const bool order = byCount.size() > 4 && byCount[0].second == 6 && byCount[1].second == 8 &&
                       byCount[2].second == 10 && byCount[3].second == 4 && byCount[0].first > byCount[1].first &&
                       byCount[1].first > byCount[2].first && byCount[2].first > byCount[3].first &&
                       byCount[3].first > byCount[4].first;
    if (!order)
        faults.push_back("the commonest longer exhausts are not 6, 8, 10 and 4 degrees, in that order");
    // The map's first and last keys are the smallest and largest positive differences, which must
    // be exactly 1 and 32.
    if (longer.empty() || longer.begin()->first != 1 || longer.rbegin()->first != 32)
        faults.push_back("longer exhausts do not run from 1 to 32 degrees");
    if (lowestLift != -85 || highestLift != 100)
        faults.push_back("exhaust lifts run " + std::to_string(lowestLift) + " to " + std::to_string(highestLift) +
                         " from the intake's, not -85 to 100");
}

// 95 neighbouring rows agree in both durations: 71 rise in intake lift, 20 keep it, 4 fall.
void neighboursEqualInDurations(const ParsedArms& arms, Faults& faults)
{
    std::map<int, int> count;
    // Pairs are tallied by their intakeLift value. Reading a missing key with count[] inserts and
    // returns 0, so an absent case reads as none. The three expected counts sum to 95.
    for (const NeighbourPair& pair : equalDurationNeighbours(arms))
        ++count[pair.intakeLift];
    if (count[1] != 71 || count[0] != 20 || count[-1] != 4)
        faults.push_back("neighbours equal in durations rise, keep and fall in intake lift " + std::to_string(count[1]) +
                         ", " + std::to_string(count[0]) + ", " + std::to_string(count[-1]) + " times, not 71, 20, 4");
}

// These are the thirteen separations the rule "a separation of the catalogue's" accepts. 109, 117
// and 119 lie between 104 and 120 but are not among them.
const std::set<int> separations{104, 106, 107, 108, 110, 111, 112, 113, 114, 115, 116, 118, 120};

// Group counts sum to each arm's rows, as in arm 1: 58 + 22 + 45 + 45 = 170; there are 649 rows in
// all. The shared texts put 14 + 12 = 26 texts in three arms and 9 + 22 + 2 + 1 + 5 + 1 = 40 in
// two, so 649 − 52 − 40 = 557 distinct texts. Excepted places match given rows. Arm 1 row 21
// (218/212), arm 3 row 36 and arm 9 row 17 have the shorter exhaust. Arm 6 row 37 (540/640) breaks
// both lift rules that except it. Arm 8 row 43 stands at 120 and at the maxima of the last rule.
const CamMakerTable competitionCams{
    .file = "competition-cams",
    .arms = {
        {.arm = 1, .rows = 170,
         .groups = {{"H", 58, rowBounds({192, 253}, {200, 256}, {390, 525}, {390, 525}, {106, 115})},
                    {"HR", 22, rowBounds({200, 252}, {206, 254}, {458, 600}, {458, 600}, {110, 112})},
                    {"R", 45, rowBounds({224, 288}, {224, 300}, {522, 714}, {525, 660}, {104, 114})},
                    {"S", 45, rowBounds({224, 276}, {224, 283}, {468, 615}, {468, 623}, {104, 114})}},
         .given = {{1, "192/200 390/390 108/108 108 H"}, {21, "218/212 454/444 115/115 115 H"},
                   {125, "288/300 714/660 112/112 112 R"}, {170, "276/280 615/622 106/106 106 S"}}},
        {.arm = 2, .rows = 41,
         .groups = {{"H", 19, rowBounds({203, 260}, {206, 260}, {422, 540}, {425, 540}, {106, 110})},
                    {"HR", 3, rowBounds({199, 210}, {206, 220}, {450, 480}, {450, 480}, {112, 112})},
                    {"R", 10, rowBounds({244, 281}, {244, 281}, {550, 638}, {550, 638}, {106, 110})},
                    {"S", 9, rowBounds({224, 275}, {224, 275}, {468, 585}, {468, 585}, {106, 110})}},
         .given = {{1, "203/219 422/462 110/110 110 H"}, {20, "199/206 450/450 112/112 112 HR"},
                   {41, "275/275 585/585 106/106 106 S"}}},
        {.arm = 3, .rows = 38,
         .groups = {{"H", 20, rowBounds({205, 268}, {206, 268}, {422, 540}, {425, 540}, {108, 110})},
                    {"R", 10, rowBounds({244, 289}, {244, 289}, {550, 750}, {550, 750}, {108, 110})},
                    {"S", 8, rowBounds({224, 290}, {224, 290}, {468, 650}, {468, 650}, {108, 110})}},
         .given = {{36, "268/265 562/562 108/108 108 S"}, {38, "290/290 650/650 108/108 108 S"}}},
        {.arm = 4, .rows = 63,
         .groups = {{"H", 24, rowBounds({192, 260}, {200, 260}, {416, 565}, {416, 565}, {108, 114})},
                    {"HR", 22, rowBounds({206, 232}, {206, 240}, {480, 598}, {480, 598}, {110, 114})},
                    {"R", 7, rowBounds({246, 276}, {246, 283}, {586, 672}, {586, 672}, {104, 110})},
                    {"S", 10, rowBounds({224, 275}, {224, 283}, {499, 624}, {499, 627}, {106, 110})}},
         .given = {{1, "192/200 416/416 108/108 108 H"}, {3, "203/216 434/467 110/110 110 H"},
                   {63, "275/283 624/627 106/106 106 S"}}},
        {.arm = 5, .rows = 60,
         .groups = {{"H", 20, rowBounds({203, 253}, {206, 256}, {433, 554}, {433, 558}, {106, 114})},
                    {"HR", 5, rowBounds({206, 244}, {206, 244}, {480, 576}, {480, 576}, {110, 110})},
                    {"R", 20, rowBounds({230, 282}, {236, 300}, {589, 744}, {602, 731}, {106, 112})},
                    {"S", 15, rowBounds({238, 274}, {246, 286}, {504, 656}, {504, 664}, {106, 108})}},
         .given = {{1, "203/216 434/467 110/110 110 H"}}},
        {.arm = 6, .rows = 46,
         .groups = {{"H", 11, rowBounds({203, 260}, {206, 260}, {465, 610}, {468, 610}, {110, 110})},
                    {"HR", 5, rowBounds({206, 244}, {206, 244}, {510, 612}, {510, 612}, {110, 110})},
                    {"R", 14, rowBounds({244, 289}, {244, 294}, {623, 786}, {623, 738}, {104, 110})},
                    {"S", 16, rowBounds({224, 277}, {224, 282}, {540, 675}, {540, 675}, {104, 110})}},
         .given = {{37, "260/260 540/640 110/110 110 S"}}},
        {.arm = 7, .rows = 44,
         .groups = {{"H", 14, rowBounds({203, 268}, {206, 268}, {468, 621}, {468, 621}, {110, 110})},
                    {"R", 14, rowBounds({246, 290}, {246, 298}, {645, 774}, {644, 751}, {108, 110})},
                    {"S", 16, rowBounds({224, 286}, {224, 286}, {540, 678}, {540, 678}, {108, 110})}},
         .given = {{1, "203/216 469/495 110/110 110 H"}, {44, "286/286 678/678 108/108 108 S"}}},
        {.arm = 8, .rows = 55,
         .groups = {{"H", 17, rowBounds({203, 268}, {206, 268}, {468, 610}, {468, 610}, {110, 114})},
                    {"R", 26, rowBounds({236, 292}, {238, 320}, {634, 882}, {634, 830}, {108, 120})},
                    {"S", 12, rowBounds({224, 286}, {224, 296}, {540, 692}, {540, 692}, {108, 110})}},
         .given = {{1, "203/216 469/495 110/110 110 H"}, {43, "292/320 882/830 120/120 120 R"},
                   {55, "286/296 692/692 110/110 110 S"}}},
        {.arm = 9, .rows = 132,
         .groups = {{"H", 43, rowBounds({203, 268}, {206, 268}, {460, 600}, {460, 607}, {110, 115})},
                    {"HR", 21, rowBounds({200, 254}, {206, 260}, {485, 612}, {485, 612}, {110, 112})},
                    {"R", 44, rowBounds({236, 289}, {242, 320}, {623, 867}, {622, 816}, {108, 118})},
                    {"S", 24, rowBounds({224, 280}, {224, 286}, {530, 638}, {530, 656}, {108, 114})}},
         .given = {{1, "203/212 460/485 110/110 110 H"}, {17, "226/218 525/514 115/115 115 H"},
                   {105, "286/286 748/714 110/110 110 R"}, {107, "289/289 782/720 110/110 110 R"},
                   {108, "289/289 782/720 112/112 112 R"}, {132, "280/286 637/656 110/110 110 S"}}},
    },
    .distinctTexts = 557,
    .rules = {
        {"both centrelines are the separation", centrelinesEqualSeparation},
        {"a separation of the catalogue's", [](const CamRow& r) { return separations.count(r[Figure::Separation]) > 0; }},
        {"separation below 120", not_(separationIs(120)), {}, {{8, 43}}},
        {"exhaust duration not below the intake's", not_(shorterExhaust), {}, {{1, 21}, {3, 36}, {9, 17}}},
        {"equal durations come with equal lifts", [](const CamRow& r) { return !equalDurations(r) || equalLifts(r); },
         {}, {{6, 37}, {9, 105}, {9, 107}, {9, 108}}},
        {"lifts 85 apart at most",
         [](const CamRow& r) { return std::abs(r[Figure::ExhaustLift] - r[Figure::IntakeLift]) <= 85; }, {}, {{6, 37}}},
        {"none shorter or lower than arm 1 row 1",
         [](const CamRow& r) {
             // The four minima are the figures of arm 1's given row 1, 192/200 390/390, so that
             // row meets the rule exactly and no place needs excepting.
             return r[Figure::IntakeDuration] >= 192 && r[Figure::ExhaustDuration] >= 200 &&
                    r[Figure::IntakeLift] >= 390 && r[Figure::ExhaustLift] >= 390;
         }},
        {"none as long in the intake or as high as arm 8 row 43",
         [](const CamRow& r) {
             // The limits are strict, so arm 8 row 43, at 292 and 882/830, must be excepted.
             // Exhaust duration is left free, and arm 9's R group also reaches 320.
             return r[Figure::IntakeDuration] < 292 && r[Figure::IntakeLift] < 882 && r[Figure::ExhaustLift] < 830;
         }, {}, {{8, 43}}},
    },
    .tallies = {
        {"equal durations", equalDurations, 208},
        {"longer exhaust durations", longerExhaust, 438},
        {"equal lifts", equalLifts, 326},
        {"higher exhaust lifts", higherExhaustLift, 223},
        {"lower exhaust lifts", lowerExhaustLift, 100},
        {"longer exhaust with the lower lift", [](const CamRow& r) { return longerExhaust(r) && lowerExhaustLift(r); }, 95},
        {"R rows with the longer exhaust and the lower lift",
         [](const CamRow& r) { return r.code == "R" && longerExhaust(r) && lowerExhaustLift(r); }, 69},
        {"arm 1 at 106", separationIs(106), 59, {1}},
        {"arm 1 at 110", separationIs(110), 52, {1}},
        {"arm 1 equal durations", equalDurations, 27, {1}},
        {"arm 1 equal lifts", equalLifts, 66, {1}},
        {"arm 2 equal durations", equalDurations, 20, {2}},
        {"arm 2 equal lifts", equalLifts, 23, {2}},
        {"arm 3 equal durations", equalDurations, 26, {3}},
        {"arm 3 equal lifts", equalLifts, 27, {3}},
        {"arm 4 equal durations", equalDurations, 26, {4}},
        {"arm 4 equal lifts", equalLifts, 37, {4}},
        {"arm 5 equal durations", equalDurations, 12, {5}},
        {"arm 5 equal lifts", equalLifts, 20, {5}},
        {"arm 6 equal durations", equalDurations, 22, {6}},
        {"arm 6 equal lifts", equalLifts, 34, {6}},
        {"arm 7 equal durations", equalDurations, 27, {7}},
        {"arm 7 equal lifts", equalLifts, 28, {7}},
        {"arm 8 equal durations", equalDurations, 19, {8}},
        {"arm 8 equal lifts", equalLifts, 29, {8}},
        {"arm 9 equal durations", equalDurations, 29, {9}},
        {"arm 9 equal lifts", equalLifts, 62, {9}},
    },
    .sharedTexts = {{{1, 2, 3}, 14}, {{2, 3}, 9}, {{4, 5}, 22}, {{6, 7, 8}, 12}, {{6, 8}, 2}, {{7, 8}, 1}, {{6, 9}, 5},
                    {{8, 9}, 1}},
    .samePlaces = {{{4, 3}, {5, 1}}, {{7, 1}, {8, 1}}},
    .constructedLiftsGrow = true,
    .otherChecks = {sharedRowsAt110, commonestSeparations, differences, neighboursEqualInDurations},
};

}  // namespace

class CompetitionCamsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirTable() { verifyCamMaker(competitionCams); }
};

// The table test builds no widgets, so the appless main is enough.
QTEST_APPLESS_MAIN(CompetitionCamsTest)
#include "tst_competitioncams.moc"
