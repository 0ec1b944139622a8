/*
 * Builds the constant CamMakerTable for the "crower" file and checks it through verifyCamMaker,
 * adding two whole-file checks. One checks the range of exhaust-versus-intake duration
 * differences, and the other counts neighbouring rows that repeat both durations. Here the groups
 * use rowBounds with five ranges, and each arm also carries overall .bounds. A second slot scans
 * the row texts for every maker and engine type, so it depends on the catalogue's text layout and
 * on camArm.
 */
#include "classic/cams/camchecker.h"
#include "classic/cams/core/camcatalogue.h"
#include "classic/core/enginetypes.h"

using namespace camcheck;

namespace {

// The exhaust is longer by 2 to 16 degrees, or shorter by 1 to 18, both ends reached; the shorter
// H rows stand in every arm.
void durationDifferences(const ParsedArms& arms, Faults& faults)
{
    // 999 serves as a start value above any difference expected here, so the first longer or
    // shorter row sets least or leastShort. If no row falls on a side, that minimum stays 999 and
    // the fault message shows 999.
    int longest = 0, least = 999, shortest = 0, leastShort = 999;
    std::set<int> armsWithShortH;
    for (const auto& [arm, rows] : arms)
        for (const CamRow& row : rows) {
            // A positive d is treated as a longer exhaust and a negative d as a shorter one. Zero,
            // meaning equal durations, touches neither range.
            const int d = exhaustLonger(row);
            if (d > 0) {
                longest = std::max(longest, d);
                least = std::min(least, d);
            } else if (d < 0) {
                // Shortfalls are kept as positive numbers: a row 12 short gives d = -12, which can
                // raise shortest or lower leastShort to 12.
                shortest = std::max(shortest, -d);
                leastShort = std::min(leastShort, -d);
                // Only H rows mark an arm, so an arm whose shorter exhausts are all in R or S rows
                // is not counted.
                if (row.code == "H")
                    armsWithShortH.insert(arm);
            }
        }
    // Both ends must be hit exactly: a file whose largest longer difference is 15 fails even
    // though every difference lies within 2 to 16.
    if (least != 2 || longest != 16)
        faults.push_back("longer exhausts by " + std::to_string(least) + " to " + std::to_string(longest) + ", not 2 to 16");
    if (leastShort != 1 || shortest != 18)
        faults.push_back("shorter exhausts by " + std::to_string(leastShort) + " to " + std::to_string(shortest) +
                         ", not 1 to 18");
    // Nine is the number of arms in the table, so every arm needs at least one H row with a
    // shorter exhaust.
    if (armsWithShortH.size() != 9)
        faults.push_back("H rows with the shorter exhaust in " + std::to_string(armsWithShortH.size()) + " arms, not 9");
}

void neighboursEqualInDurations(const ParsedArms& arms, Faults& faults)
{
    // Counts pairs across all arms together; where the pairs sit is not checked.
    const std::size_t pairs = equalDurationNeighbours(arms).size();
    if (pairs != 28)
        faults.push_back(std::to_string(pairs) + " neighbouring rows equal in both durations, not 28");
}

// Each arm's group counts add up to its rows, e.g. arm 1's 53 + 8 + 16 + 41 + 51 = 169. Each arm's
// .bounds spans its groups' ranges: arm 1's first range runs from the H group's low of 180 to the
// R group's high of 291. The duration tallies 398 + 50 + 23 and the lift tallies 317 + 65 + 89
// each make 471, the total of all nine arms' rows. Moving a row between classes therefore means
// adjusting two tallies.
const CamMakerTable crower{
    .file = "crower",
    .arms = {
        {.arm = 1, .rows = 169,
         .groups = {{"H", 53, rowBounds({180, 252}, {184, 257}, {371, 537}, {384, 537}, {105, 114})},
                    {"HM", 8, rowBounds({200, 242}, {200, 252}, {425, 516}, {425, 525}, {108, 114})},
                    {"HR", 16, rowBounds({200, 242}, {210, 254}, {435, 543}, {460, 565}, {108, 114})},
                    {"R", 41, rowBounds({240, 291}, {248, 302}, {546, 690}, {564, 687}, {103, 112})},
                    {"S", 51, rowBounds({222, 282}, {222, 288}, {456, 618}, {456, 638}, {104, 114})}},
         .bounds = rowBounds({180, 291}, {184, 302}, {371, 690}, {384, 687}, {103, 114}),
         .given = {{1, "180/184 371/384 112/112 112 H"}, {10, "214/224 444/467 112/112 112 H"},
                   {54, "200/200 425/425 114/114 114 HM"}, {55, "208/214 446/450 114/114 114 HM"},
                   {56, "214/214 447/456 112/112 112 HM"}, {57, "222/226 479/486 112/112 112 HM"},
                   {58, "224/228 485/509 110/110 110 HM"}, {59, "230/234 506/509 108/108 108 HM"},
                   {60, "236/242 510/518 108/108 108 HM"}, {61, "242/252 516/525 108/108 108 HM"},
                   {62, "200/210 435/460 114/114 114 HR"}, {127, "242/242 460/460 110/110 110 S"},
                   {169, "282/288 618/638 106/106 106 S"}}},
        {.arm = 2, .rows = 36,
         .groups = {{"H", 24, rowBounds({184, 244}, {188, 249}, {372, 554}, {380, 552}, {108, 114})},
                    {"R", 6, rowBounds({236, 285}, {246, 285}, {550, 716}, {548, 716}, {104, 112})},
                    {"S", 6, rowBounds({229, 278}, {229, 280}, {446, 609}, {456, 618}, {105, 112})}},
         .bounds = rowBounds({184, 285}, {188, 285}, {372, 716}, {380, 716}, {104, 114}),
         .given = {{9, "214/224 444/467 112/112 112 H"}, {23, "242/242 460/460 110/110 110 H"}}},
        {.arm = 3, .rows = 37,
         .groups = {{"H", 22, rowBounds({186, 249}, {192, 253}, {376, 534}, {394, 552}, {108, 114})},
                    {"R", 8, rowBounds({236, 291}, {246, 291}, {550, 782}, {548, 782}, {104, 110})},
                    {"S", 7, rowBounds({226, 289}, {226, 292}, {511, 635}, {511, 642}, {108, 112})}},
         .bounds = rowBounds({186, 291}, {192, 292}, {376, 782}, {394, 782}, {104, 114}),
         .given = {{8, "214/224 444/467 112/112 112 H"}}},
        {.arm = 4, .rows = 41,
         .groups = {{"H", 21, rowBounds({180, 246}, {184, 248}, {395, 536}, {400, 563}, {108, 114})},
                    {"HR", 7, rowBounds({211, 236}, {211, 242}, {437, 534}, {437, 545}, {110, 115})},
                    {"R", 5, rowBounds({232, 282}, {242, 284}, {528, 702}, {530, 682}, {106, 112})},
                    {"S", 8, rowBounds({212, 266}, {216, 276}, {450, 605}, {453, 619}, {105, 114})}},
         .bounds = rowBounds({180, 282}, {184, 284}, {395, 702}, {400, 682}, {105, 115}),
         .given = {{8, "212/200 466/430 114/114 114 H"}, {22, "211/211 437/437 115/115 115 HR"}}},
        {.arm = 5, .rows = 23,
         .groups = {{"H", 13, rowBounds({192, 246}, {198, 250}, {426, 538}, {430, 534}, {108, 114})},
                    {"R", 5, rowBounds({232, 276}, {242, 282}, {528, 685}, {530, 669}, {106, 112})},
                    {"S", 5, rowBounds({228, 276}, {226, 278}, {474, 622}, {485, 629}, {105, 112})}},
         .bounds = rowBounds({192, 276}, {198, 282}, {426, 685}, {430, 669}, {105, 114}),
         .given = {{3, "212/200 466/430 114/114 114 H"}, {19, "228/226 474/485 112/112 112 S"}}},
        {.arm = 6, .rows = 34,
         .groups = {{"H", 20, rowBounds({192, 246}, {196, 252}, {460, 593}, {465, 606}, {108, 114})},
                    {"R", 7, rowBounds({234, 294}, {244, 302}, {570, 795}, {572, 736}, {106, 112})},
                    {"S", 7, rowBounds({238, 274}, {240, 282}, {502, 618}, {502, 638}, {105, 112})}},
         .bounds = rowBounds({192, 294}, {196, 302}, {460, 795}, {465, 736}, {105, 114}),
         .given = {{7, "214/224 512/538 112/112 112 H"}}},
        {.arm = 7, .rows = 33,
         .groups = {{"H", 19, rowBounds({186, 244}, {192, 250}, {445, 591}, {466, 588}, {108, 114})},
                    {"R", 7, rowBounds({234, 282}, {244, 286}, {580, 770}, {582, 783}, {108, 110})},
                    {"S", 7, rowBounds({228, 273}, {228, 281}, {524, 628}, {524, 648}, {108, 114})}},
         .bounds = rowBounds({186, 282}, {192, 286}, {445, 770}, {466, 783}, {108, 114}),
         .given = {{8, "214/224 512/538 112/112 112 H"}}},
        {.arm = 8, .rows = 32,
         .groups = {{"H", 18, rowBounds({191, 246}, {195, 251}, {453, 588}, {460, 604}, {108, 114})},
                    {"R", 7, rowBounds({234, 284}, {244, 288}, {570, 769}, {572, 754}, {108, 110})},
                    {"S", 7, rowBounds({228, 273}, {228, 279}, {516, 614}, {524, 633}, {108, 112})}},
         .bounds = rowBounds({191, 284}, {195, 288}, {453, 769}, {460, 754}, {108, 114}),
         .given = {{6, "214/224 512/538 112/112 112 H"}, {24, "282/280 757/721 110/110 110 R"}}},
        {.arm = 9, .rows = 66,
         .groups = {{"H", 26, rowBounds({184, 246}, {192, 252}, {425, 578}, {445, 593}, {108, 114})},
                    {"HR", 14, rowBounds({202, 253}, {206, 260}, {455, 636}, {467, 659}, {108, 114})},
                    {"R", 12, rowBounds({242, 298}, {250, 300}, {580, 802}, {573, 784}, {107, 112})},
                    {"S", 14, rowBounds({238, 284}, {240, 292}, {510, 682}, {510, 689}, {105, 114})}},
         .bounds = rowBounds({184, 298}, {192, 300}, {425, 802}, {445, 784}, {105, 114}),
         .given = {{1, "184/192 425/445 112/112 112 H"}, {52, "298/300 802/784 112/112 112 R"},
                   {66, "284/292 682/689 110/110 110 S"}}},
    },
    .distinctTexts = 458,
    .rules = {
        {"both centrelines are the separation", centrelinesEqualSeparation},
        {"separation 104 to 108, 110, 112 or 114",
         [](const CamRow& r) {
             // Accepted separations are 104 through 108, plus 110, 112 and 114. Separations of
             // 109, 111 and 113 fail, as does anything outside, unless the row is one of the (arm,
             // row) pairs listed after the rule.
             const int s = r[Figure::Separation];
             return (s >= 104 && s <= 108) || s == 110 || s == 112 || s == 114;
         }, {}, {{1, 93}, {1, 97}, {1, 107}, {3, 21}, {4, 22}}},
        {"a shorter exhaust only in an H row at 114",
         [](const CamRow& r) { return !shorterExhaust(r) || (r.code == "H" && r[Figure::Separation] == 114); }, {},
         {{5, 19}, {8, 24}}},
        {"none as long in the intake or as high in lift as arm 9 row 52",
         [](const CamRow& r) {
             // The limits are strict and equal the figures in arm 9 row 52's given text (298, 802,
             // 784). That row itself therefore fails and is the single pair listed after the rule.
             return r[Figure::IntakeDuration] < 298 && r[Figure::IntakeLift] < 802 && r[Figure::ExhaustLift] < 784;
         }, {}, {{9, 52}}},
    },
    .tallies = {
        {"longer exhaust durations", longerExhaust, 398},
        {"equal durations", equalDurations, 50},
        {"shorter exhaust durations", shorterExhaust, 23},
        {"H rows with the shorter exhaust", [](const CamRow& r) { return r.code == "H" && shorterExhaust(r); }, 21},
        {"higher exhaust lifts", higherExhaustLift, 317},
        {"equal lifts", equalLifts, 65},
        {"lower exhaust lifts", lowerExhaustLift, 89},
    },
    .sharedTexts = {{{1, 2, 3}, 1}, {{1, 2}, 1}, {{2, 3}, 1}, {{4, 5}, 5}, {{6, 7, 8}, 1}, {{6, 8}, 1}, {{7, 8}, 1}},
    .samePlaces = {{{1, 10}, {2, 9}}, {{1, 10}, {3, 8}}, {{1, 16}, {2, 14}}, {{2, 6}, {3, 5}}, {{4, 8}, {5, 3}},
                   {{4, 14}, {5, 8}}, {{4, 21}, {5, 13}}, {{4, 29}, {5, 14}}, {{4, 30}, {5, 16}}, {{6, 7}, {7, 8}},
                   {{6, 7}, {8, 6}}, {{6, 21}, {8, 19}}, {{7, 13}, {8, 9}}},
    .constructedLiftsGrow = true,
    .otherChecks = {durationDifferences, neighboursEqualInDurations},
};

}  // namespace

// Qt Test object with one slot that checks the table and one that scans every catalogue list for
// HM rows.
class CrowerTest : public QObject {
    Q_OBJECT
private slots:
    // Passes the whole table, including the two checks in .otherChecks, to verifyCamMaker.
    void rowsKeepTheirTable() { verifyCamMaker(crower); }

    // Crower's small-block Chevrolet lists are the only ones that show an HM row.
    void onlyCrowersSmallBlockListsHoldHM()
    {
        // Crosses each maker in camMakers with each engine type. A missing HM fails as surely as a
        // misplaced one.
        for (CamMaker maker : camMakers)
            for (const EngineType& type : engineTypes()) {
                const auto rows = camRows(maker, type.name);
                // The code is read as everything from offset 38 onward, so it must equal "HM"
                // exactly. substr throws std::out_of_range for a row shorter than 38 characters,
                // and a row of exactly 38 characters gives an empty code.
                const bool hm = std::any_of(rows.begin(), rows.end(),
                                            [](std::string_view row) { return row.substr(38) == "HM"; });
                // HM is expected only where the maker is Crower and camArm puts the engine type in
                // arm 1.
                const bool crowerSmallBlock = maker == CamMaker::Crower && camArm(maker, type.name) == 1;
                // The equality test fails both an HM row outside those lists and such a list
                // without one. The engine type's name becomes the failure message.
                QVERIFY2(hm == crowerSmallBlock, std::string(type.name).c_str());
            }
    }
};

// Generates main() to run CrowerTest without an application object.
QTEST_APPLESS_MAIN(CrowerTest)
#include "tst_crower.moc"
