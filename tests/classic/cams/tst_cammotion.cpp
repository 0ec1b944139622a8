/*
 * Holds the Cam Motion catalogue to a declared table covering its eight arms (1 to 6, 8 and 9).
 * For each arm the table gives the row count, the H, R and S groups with their figure bounds, and
 * the given rows. It then lists rules with their excepted places, tallies, the texts shared
 * between arms and the places that share them. The one test hands the table to verifyCamMaker. The
 * two functions in otherChecks read the parsed arms and push a message onto faults for what they
 * find wrong, so they add nothing when the catalogue agrees.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// 77 grinds stand at several separations, their rows side by side: 70 pairs, six threes and one
// four. Outside arm 1 they rise in separation; arm 1 holds 24, half of them rising.
void grindsAtSeveralSeparations(const ParsedArms& arms, Faults& faults)
{
    // Families are counted by size. Comparing the whole map with {2: 70, 3: 6, 4: 1} also fails on
    // a family of any other size.
    std::map<std::size_t, int> bySize;
    int rows = 0, armOne = 0, armOneRising = 0;
    for (const std::vector<Place>& family : separationFamilies(arms)) {
        ++bySize[family.size()];
        rows += static_cast<int>(family.size());
        // Every member of a family is read in the arm of its first place.
        const auto& armRows = arms.at(family.front().arm);
        bool together = true, rising = true;
        for (std::size_t i = 1; i < family.size(); ++i) {
            // A family is together only if each place follows the one before: positions 5, 6, 7
            // pass, while 5, 7 fail.
            together = together && family[i].position == family[i - 1].position + 1;
            // Positions count from 1. The test is strictly greater, so two equal separations count
            // as not rising.
            rising = rising && armRows[family[i].position - 1][Figure::Separation] >
                                   armRows[family[i - 1].position - 1][Figure::Separation];
        }
        // Faults cite a family by its first place.
        const std::string where = placeName(family.front().arm, family.front().position);
        if (!together)
            faults.push_back("the grind of " + where + " stands apart at another separation");
        // Arm 1 families are only counted, with rising ones adding 1 through the bool. In any
        // other arm, a family that does not rise is a fault.
        if (family.front().arm == 1) {
            ++armOne;
            armOneRising += rising;
        } else if (!rising) {
            faults.push_back("the grind of " + where + " does not rise in separation");
        }
    }
    const std::map<std::size_t, int> expected{{2, 70}, {3, 6}, {4, 1}};
    // 162 = 2 × 70 + 3 × 6 + 4 × 1.
    if (bySize != expected || rows != 162)
        faults.push_back(std::to_string(rows) + " rows of one grind at several separations, not 162 in 70 pairs, "
                         "six threes and a four");
    if (armOne != 24 || armOneRising != 12)
        faults.push_back("arm 1 holds " + std::to_string(armOne) + " such grinds, " + std::to_string(armOneRising) +
                         " rising, not 24 and 12");
}

// The R groups of arms 1, 4 and 9 open with equal, short durations, shorter than the arm's S rows.
void shortRollersFirst(const ParsedArms& arms, Faults& faults)
{
    // Each pair names an arm and the intake duration its first R row must show.
    for (const auto& [arm, opening] : {std::pair{1, 212}, {4, 209}, {9, 220}}) {
        const auto& rows = arms.at(arm);
        const auto firstR = std::find_if(rows.begin(), rows.end(), [](const CamRow& r) { return r.code == "R"; });
        // In an arm with no S row, shortestS stays at 999, and the below-S test then fails only
        // for an opening of 999 or more.
        int shortestS = 999;
        for (const CamRow& row : rows)
            if (row.code == "S")
                shortestS = std::min(shortestS, row[Figure::IntakeDuration]);
        // One fault is given for a missing R row, a different first intake duration, unequal
        // durations, or an opening not below the shortest S row. For arm 1, the H group's 30 rows
        // put the first R row at 31, given as 212/212, below the S bound's 234.
        if (firstR == rows.end() || (*firstR)[Figure::IntakeDuration] != opening || !equalDurations(*firstR) ||
            opening >= shortestS)
            faults.push_back("arm " + std::to_string(arm) + "'s R rows do not open at " + std::to_string(opening) +
                             " on both sides, below its S rows");
    }
}

// Each arm's group counts sum to its rows, as in arm 1: 30 + 33 + 18 = 81. The five rowBounds
// ranges follow a row's figures: intake and exhaust duration, intake and exhaust lift, then
// separation. Arm 1's given row 24, 241/249 390/410, reaches the H lift minima. The rows total
// 301. Nine texts stand in arms 1, 2 and 3, and 15 + 14 + 1 + 10 + 9 = 49 stand in two arms, so
// 301 − 18 − 49 = 234 distinct texts. samePlaces spells these out pair by pair: the nine arm 1
// places paired with both arm 2 and arm 3 are the nine texts of arms 1, 2 and 3.
const CamMakerTable camMotion{
    .file = "cam-motion",
    .arms = {
        {.arm = 1, .rows = 81,
         .groups = {{"H", 30, rowBounds({206, 253}, {206, 253}, {390, 510}, {410, 510}, {106, 112})},
                    {"R", 33, rowBounds({212, 284}, {212, 284}, {465, 705}, {465, 630}, {106, 112})},
                    {"S", 18, rowBounds({234, 274}, {236, 282}, {486, 570}, {486, 570}, {107, 112})}},
         .given = {{1, "206/206 422/422 110/110 110 H"}, {2, "209/209 428/428 110/110 110 H"},
                   {7, "215/214 443/443 110/110 110 H"}, {10, "219/219 458/458 111/111 111 H"},
                   {11, "219/219 458/458 110/110 110 H"}, {12, "219/219 458/458 112/112 112 H"},
                   {24, "241/249 390/410 109/109 109 H"}, {31, "212/212 465/465 110/110 110 R"},
                   {63, "284/284 705/630 107/107 107 R"}, {81, "274/282 570/570 107/107 107 S"}}},
        {.arm = 2, .rows = 26,
         .groups = {{"H", 14, rowBounds({209, 246}, {209, 246}, {428, 510}, {428, 510}, {108, 112})},
                    {"R", 5, rowBounds({255, 282}, {262, 284}, {645, 705}, {623, 630}, {107, 108})},
                    {"S", 7, rowBounds({236, 261}, {236, 269}, {486, 592}, {486, 570}, {107, 111})}},
         .given = {{1, "209/209 428/428 110/110 110 H"}, {26, "261/269 592/570 108/108 108 S"}}},
        {.arm = 3, .rows = 37,
         .groups = {{"H", 21, rowBounds({209, 253}, {209, 253}, {428, 510}, {428, 510}, {108, 112})},
                    {"R", 4, rowBounds({262, 279}, {269, 284}, {600, 705}, {600, 660}, {109, 109})},
                    {"S", 12, rowBounds({236, 274}, {236, 280}, {486, 600}, {486, 563}, {108, 112})}},
         .given = {{1, "209/209 428/428 110/110 110 H"}, {37, "274/280 600/563 109/109 109 S"}}},
        {.arm = 4, .rows = 36,
         .groups = {{"H", 17, rowBounds({200, 236}, {200, 236}, {440, 528}, {440, 528}, {109, 112})},
                    {"R", 13, rowBounds({209, 273}, {209, 281}, {480, 704}, {480, 672}, {107, 110})},
                    {"S", 6, rowBounds({236, 256}, {236, 260}, {518, 584}, {518, 568}, {107, 110})}},
         .given = {{1, "200/200 440/440 110/110 110 H"}, {2, "206/206 450/450 110/110 110 H"},
                   {36, "256/260 584/568 107/107 107 S"}}},
        {.arm = 5, .rows = 29,
         .groups = {{"H", 17, rowBounds({206, 246}, {206, 246}, {450, 544}, {450, 544}, {108, 112})},
                    {"R", 5, rowBounds({253, 284}, {262, 284}, {656, 736}, {640, 672}, {107, 108})},
                    {"S", 7, rowBounds({236, 260}, {236, 266}, {518, 568}, {518, 568}, {107, 111})}},
         .given = {{1, "206/206 450/450 110/110 110 H"}, {29, "260/266 568/566 108/108 108 S"}}},
        {.arm = 6, .rows = 26,
         .groups = {{"H", 16, rowBounds({200, 246}, {200, 246}, {426, 554}, {426, 554}, {109, 112})},
                    {"R", 4, rowBounds({250, 282}, {260, 285}, {623, 744}, {597, 692}, {108, 108})},
                    {"S", 6, rowBounds({236, 260}, {236, 268}, {554, 597}, {554, 597}, {108, 110})}},
         .given = {{1, "200/200 426/426 109/109 109 H"}, {3, "206/206 436/436 110/110 110 H"},
                   {26, "260/268 571/571 108/108 108 S"}}},
        {.arm = 8, .rows = 28,
         .groups = {{"H", 15, rowBounds({206, 253}, {206, 253}, {436, 588}, {436, 588}, {108, 114})},
                    {"R", 5, rowBounds({256, 282}, {266, 292}, {657, 813}, {657, 744}, {109, 111})},
                    {"S", 8, rowBounds({236, 274}, {236, 282}, {561, 657}, {561, 657}, {108, 110})}},
         .given = {{1, "206/206 436/436 110/110 110 H"}, {20, "282/292 813/744 111/111 111 R"},
                   {28, "274/282 657/657 109/109 109 S"}}},
        {.arm = 9, .rows = 38,
         .groups = {{"H", 17, rowBounds({206, 253}, {206, 253}, {428, 578}, {428, 578}, {108, 114})},
                    {"R", 13, rowBounds({220, 282}, {220, 292}, {527, 799}, {527, 731}, {108, 112})},
                    {"S", 8, rowBounds({236, 274}, {236, 282}, {551, 646}, {551, 646}, {108, 110})}},
         .given = {{1, "206/206 428/428 110/110 110 H"}, {38, "274/282 646/646 109/109 109 S"}}},
    },
    .distinctTexts = 234,
    .rules = {
        {"both centrelines are the separation", centrelinesEqualSeparation},
        {"separation 106 only in arm 1", not_(separationIs(106)), {2, 3, 4, 5, 6, 8, 9}},
        {"separation below 114", not_(separationIs(114)), {}, {{8, 10}, {9, 12}}},
        {"exhaust duration not below the intake's", not_(shorterExhaust), {}, {{1, 7}}},
        {"exhaust longer by 11 at most", [](const CamRow& r) {
             // Differences below zero pass, as with arm 1 row 7 at 215/214. Like the centreline
             // rule, this rule has neither an arm list nor exceptions. Elsewhere, excepted places
             // match given rows that break their rule: arm 4 row 1 and arm 6 row 1 at intake 200,
             // arm 1 row 63 at 284, and arm 8 row 20 at exhaust 292 and lifts 813/744. The arm
             // list of "R rows from 250 degrees" leaves out arms 1, 4 and 9, whose R rows open at
             // 212, 209 and 220.
             return r[Figure::ExhaustDuration] - r[Figure::IntakeDuration] <= 11;
         }},
        {"H rows of equal durations", [](const CamRow& r) { return r.code != "H" || equalDurations(r); }, {},
         {{1, 7}, {1, 24}, {1, 25}, {1, 28}, {1, 29}, {3, 19}}},
        {"exhaust lift not above the intake's", not_(higherExhaustLift), {},
         {{1, 24}, {1, 51}, {1, 76}, {1, 77}, {1, 78}, {1, 79}}},
        {"H rows of equal lifts", [](const CamRow& r) { return r.code != "H" || equalLifts(r); }, {}, {{1, 24}}},
        {"R rows from 250 degrees", [](const CamRow& r) { return r.code != "R" || r[Figure::IntakeDuration] >= 250; },
         {2, 3, 5, 6, 8}},
        {"intake duration above 200", [](const CamRow& r) { return r[Figure::IntakeDuration] > 200; }, {},
         {{4, 1}, {6, 1}, {6, 2}}},
        {"intake duration below 284", [](const CamRow& r) { return r[Figure::IntakeDuration] < 284; }, {},
         {{1, 63}, {5, 22}}},
        {"exhaust duration below 292", [](const CamRow& r) { return r[Figure::ExhaustDuration] < 292; }, {},
         {{8, 20}, {9, 30}}},
        {"lifts below 813/744",
         [](const CamRow& r) { return r[Figure::IntakeLift] < 813 && r[Figure::ExhaustLift] < 744; }, {}, {{8, 20}}},
    },
    .tallies = {
        {"separation 106", separationIs(106), 6},
        {"equal durations", equalDurations, 220},
        {"longer exhaust durations", longerExhaust, 80},
        {"equal lifts", equalLifts, 245},
        {"lower exhaust lifts", lowerExhaustLift, 50},
    },
    .sharedTexts = {{{1, 2, 3}, 9}, {{1, 2}, 15}, {{1, 3}, 14}, {{2, 3}, 1}, {{4, 5}, 10}, {{6, 8}, 9}},
    .samePlaces = {{{1, 2}, {2, 1}}, {{1, 2}, {3, 1}}, {{1, 8}, {2, 5}}, {{1, 8}, {3, 5}}, {{1, 13}, {2, 6}},
                   {{1, 13}, {3, 9}}, {{1, 14}, {2, 7}}, {{1, 14}, {3, 10}}, {{1, 15}, {2, 8}}, {{1, 15}, {3, 11}},
                   {{1, 16}, {2, 9}}, {{1, 16}, {3, 12}}, {{1, 17}, {2, 10}}, {{1, 17}, {3, 13}},
                   {{1, 66}, {2, 20}}, {{1, 66}, {3, 26}}, {{1, 70}, {2, 24}}, {{1, 70}, {3, 31}},
                   {{1, 4}, {2, 2}}, {{1, 6}, {2, 4}}, {{1, 20}, {2, 11}}, {{1, 21}, {2, 12}}, {{1, 23}, {2, 13}},
                   {{1, 26}, {2, 14}}, {{1, 49}, {2, 15}}, {{1, 52}, {2, 16}}, {{1, 57}, {2, 17}},
                   {{1, 59}, {2, 18}}, {{1, 62}, {2, 19}}, {{1, 68}, {2, 21}}, {{1, 69}, {2, 22}},
                   {{1, 72}, {2, 23}}, {{1, 75}, {2, 25}}, {{1, 3}, {3, 2}}, {{1, 9}, {3, 6}}, {{1, 10}, {3, 8}},
                   {{1, 11}, {3, 7}}, {{1, 18}, {3, 14}}, {{1, 19}, {3, 15}}, {{1, 22}, {3, 16}},
                   {{1, 27}, {3, 18}}, {{1, 29}, {3, 19}}, {{1, 30}, {3, 20}}, {{1, 65}, {3, 27}},
                   {{1, 67}, {3, 29}}, {{1, 71}, {3, 32}}, {{1, 74}, {3, 33}}, {{2, 3}, {3, 3}}, {{4, 2}, {5, 1}},
                   {{4, 5}, {5, 2}}, {{4, 8}, {5, 4}}, {{4, 9}, {5, 5}}, {{4, 10}, {5, 6}}, {{4, 13}, {5, 9}},
                   {{4, 15}, {5, 11}}, {{4, 16}, {5, 13}}, {{4, 30}, {5, 21}}, {{4, 32}, {5, 23}},
                   {{6, 3}, {8, 1}}, {{6, 6}, {8, 4}}, {{6, 7}, {8, 5}}, {{6, 8}, {8, 6}}, {{6, 10}, {8, 8}},
                   {{6, 13}, {8, 9}}, {{6, 14}, {8, 11}}, {{6, 21}, {8, 21}}, {{6, 23}, {8, 22}}},
    .constructedLiftsGrow = true,
    .otherChecks = {grindsAtSeveralSeparations, shortRollersFirst},
};

}  // namespace

class CamMotionTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirTable() { verifyCamMaker(camMotion); }
};

// The test builds no widgets, so the appless main is enough.
QTEST_APPLESS_MAIN(CamMotionTest)
#include "tst_cammotion.moc"
