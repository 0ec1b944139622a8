/*
 * Checks the Ultradyne cam list through verifyCamMaker with two extra checks on parsed rows, and
 * uses a ClassicFixture to check how the small-block list reaches the list box.
 * sixPairsAtTwoSeparations expects each of six places to open a two-row family from
 * separationFamilies, with the separation moving in the stated direction. armOneTwinsInOrder fixes
 * the order of intake lifts for two duration pairs in arm 1. The table's arm 1 names R in
 * codesOf39, matching the 39-character R texts that rollerRowsListedUnpadded finds in the list.
 */
#include "classic/cams/camchecker.h"
#include "classic/f.h"
#include "platform/listbox.h"
#include "support/programfixture.h"

using namespace camcheck;

namespace {

// Both durations must match exactly, so atDurations(row, 249, 259) rejects a 249/258 row.
bool atDurations(const CamRow& row, int intake, int exhaust)
{
    return row[Figure::IntakeDuration] == intake && row[Figure::ExhaustDuration] == exhaust;
}

// Six grinds stand twice side by side at two separations, rising but for arm 1 rows 86 and 87.
void sixPairsAtTwoSeparations(const ParsedArms& arms, Faults& faults)
{
    // Each place is the first row of a pair, and the flag says whether the separation should rise
    // from that row to the next. Arm 1 row 86 is the only pair expected to fall.
    const std::vector<std::pair<Place, bool>> pairs = {{{1, 83}, true},  {{1, 86}, false}, {{1, 91}, true},
                                                       {{9, 26}, true},  {{9, 39}, true},  {{9, 67}, true}};
    const auto families = separationFamilies(arms);
    // A wrong family count is recorded but does not stop the loop, so each place still gets its
    // own verdict.
    if (families.size() != pairs.size())
        faults.push_back(std::to_string(families.size()) + " grinds at several separations, not 6");
    for (const auto& [first, rising] : pairs) {
        // A family matches only with exactly two places, the first at the listed place and the
        // second one position later. The second place's arm is not compared.
        const bool found = std::any_of(families.begin(), families.end(), [&, at = first](const std::vector<Place>& f) {
            return f.size() == 2 && f[0].arm == at.arm && f[0].position == at.position &&
                   f[1].position == at.position + 1;
        });
        const auto& rows = arms.at(first.arm);
        // Positions count from 1, so index position − 1 is the listed row and index position is
        // the row after it.
        const int before = rows[first.position - 1][Figure::Separation];
        const int after = rows[first.position][Figure::Separation];
        // If the two separations are equal, before < after is false, so such a pair passes only
        // when rising is false.
        if (!found || (before < after) != rising)
            faults.push_back(placeName(first.arm, first.position) + " does not start a pair at two separations " +
                             (rising ? "rising" : "falling"));
    }
}

// In arm 1 the two rows at 249/259 fall in intake lift, the two at 255/259 rise.
void armOneTwinsInOrder(const ParsedArms& arms, Faults& faults)
{
    // Lifts are collected in row order, so the comparison below checks order as well as values:
    // 626 then 556 is a fall, and 623 then 652 is a rise. A third row at either duration pair, or
    // a missing one, also fails.
    std::vector<int> lifts249, lifts255;
    for (const CamRow& row : arms.at(1)) {
        if (atDurations(row, 249, 259))
            lifts249.push_back(row[Figure::IntakeLift]);
        if (atDurations(row, 255, 259))
            lifts255.push_back(row[Figure::IntakeLift]);
    }
    if (lifts249 != std::vector<int>{626, 556} || lifts255 != std::vector<int>{623, 652})
        faults.push_back("arm 1's rows at 249/259 and 255/259 are not 626, 556 and 623, 652 in intake lift");
}

// distinctTexts follows from the table: 307 rows less 4 for the two texts in arms 1, 2 and 3, and
// 2 each for the pairs 1–2 and 1–3, gives 299. The tallies count rows, not texts. The 157 + 103 +
// 47 lift tallies cover all 307 rows. The 46 + 259 duration tallies leave two, arm 9 rows 57 and
// 61 at 292/280 and 294/286, which are the places excused from the shorter-exhaust rule.
const CamMakerTable ultradyne{
    .file = "ultradyne",
    .arms = {
        {.arm = 1, .rows = 106,
         .groups = {{"H", 21, rowBounds({192, 257}, {199, 265}, {393, 551}, {401, 556}, {106, 112})},
                    {"HR", 10, rowBounds({206, 253}, {216, 261}, {447, 573}, {447, 573}, {106, 112})},
                    {"M", 13, rowBounds({235, 276}, {243, 280}, {513, 600}, {535, 624}, {105, 110})},
                    {"R", 36, rowBounds({242, 288}, {251, 296}, {556, 715}, {556, 715}, {104, 112})},
                    {"S", 26, rowBounds({232, 288}, {232, 296}, {470, 620}, {470, 626}, {104, 112})}},
         .given = {{1, "192/199 393/401 110/110 110 H"}, {3, "207/217 432/454 112/112 112 H"},
                   {32, "235/243 513/535 110/110 110 M"}, {45, "242/254 556/556 112/112 112 R"},
                   {80, "288/296 715/715 110/110 110 R"}, {106, "288/296 605/605 110/110 110 S"}},
         .codesOf39 = {"R"}},
        {.arm = 2, .rows = 15,
         .groups = {{"H", 5, rowBounds({207, 247}, {217, 255}, {432, 530}, {454, 551}, {106, 112})},
                    {"R", 6, rowBounds({255, 288}, {270, 300}, {626, 715}, {626, 685}, {104, 110})},
                    {"S", 4, rowBounds({248, 276}, {248, 282}, {503, 613}, {503, 613}, {105, 110})}},
         .given = {{15, "276/282 613/595 105/105 105 S"}}},
        {.arm = 3, .rows = 18,
         .groups = {{"H", 6, rowBounds({207, 255}, {217, 263}, {432, 551}, {454, 557}, {108, 112})},
                    {"R", 8, rowBounds({255, 294}, {255, 302}, {605, 772}, {605, 765}, {104, 110})},
                    {"S", 4, rowBounds({256, 280}, {264, 280}, {558, 624}, {580, 624}, {108, 108})}},
         .given = {{18, "280/280 624/624 108/108 108 S"}}},
        {.arm = 4, .rows = 32,
         .groups = {{"H", 5, rowBounds({207, 239}, {217, 249}, {461, 525}, {485, 546}, {108, 112})},
                    {"HR", 4, rowBounds({206, 218}, {216, 218}, {477, 525}, {477, 525}, {110, 112})},
                    {"R", 13, rowBounds({243, 286}, {251, 296}, {593, 727}, {593, 683}, {104, 112})},
                    {"S", 10, rowBounds({232, 280}, {238, 288}, {501, 667}, {517, 654}, {104, 112})}},
         .given = {{1, "207/217 461/485 112/112 112 H"}, {32, "280/288 667/645 110/110 110 S"}}},
        {.arm = 6, .rows = 26,
         .groups = {{"H", 6, rowBounds({207, 247}, {217, 255}, {499, 611}, {524, 636}, {108, 112})},
                    {"R", 12, rowBounds({244, 290}, {252, 302}, {641, 824}, {641, 792}, {104, 112})},
                    {"S", 8, rowBounds({238, 286}, {248, 294}, {558, 682}, {580, 680}, {104, 112})}},
         .given = {{1, "207/217 499/524 112/112 112 H"}, {26, "286/294 672/672 110/110 110 S"}}},
        {.arm = 7, .rows = 16,
         .groups = {{"H", 5, rowBounds({207, 239}, {207, 239}, {507, 577}, {507, 577}, {108, 112})},
                    {"R", 6, rowBounds({252, 288}, {257, 296}, {652, 751}, {652, 751}, {106, 108})},
                    {"S", 5, rowBounds({238, 271}, {248, 279}, {569, 652}, {590, 652}, {108, 112})}},
         .given = {{1, "207/207 507/507 112/112 112 H"}, {16, "271/279 652/652 108/108 108 S"}}},
        {.arm = 8, .rows = 16,
         .groups = {{"H", 7, rowBounds({204, 260}, {208, 260}, {470, 575}, {464, 575}, {110, 112})},
                    {"R", 4, rowBounds({266, 292}, {272, 302}, {656, 735}, {665, 734}, {110, 110})},
                    {"S", 5, rowBounds({240, 286}, {258, 286}, {520, 640}, {520, 640}, {108, 110})}},
         .given = {{1, "204/208 470/464 112/112 112 H"}, {16, "286/286 640/640 110/110 110 S"}}},
        {.arm = 9, .rows = 78,
         .groups = {{"H", 18, rowBounds({207, 255}, {211, 263}, {490, 625}, {500, 630}, {110, 114})},
                    {"R", 44, rowBounds({244, 294}, {252, 314}, {630, 825}, {630, 825}, {107, 116})},
                    {"S", 16, rowBounds({238, 288}, {248, 296}, {550, 685}, {570, 685}, {107, 112})}},
         .given = {{1, "207/217 490/515 112/112 112 H"}, {57, "292/280 725/710 114/114 114 R"},
                   {60, "292/314 825/825 116/116 116 R"}, {61, "294/286 810/738 114/114 114 R"},
                   {78, "288/296 685/685 112/112 112 S"}}},
    },
    .distinctTexts = 299,
    .rules = {
        {"both centrelines are the separation", centrelinesEqualSeparation},
        {"separation below 116", not_(separationIs(116)), {}, {{9, 59}, {9, 60}, {9, 62}}},
        {"exhaust duration not below the intake's", not_(shorterExhaust), {}, {{9, 57}, {9, 61}}},
        {"an M row's exhaust 4 to 10 degrees longer with the higher lift",
         [](const CamRow& r) {
             // Only M rows are constrained. Arm 1 row 32, at 235/243 513/535, is 8 degrees longer
             // with the higher exhaust lift, so it passes. A difference of 11, or equal lifts,
             // would fail.
             const int longer = r[Figure::ExhaustDuration] - r[Figure::IntakeDuration];
             return r.code != "M" || (longer >= 4 && longer <= 10 && higherExhaustLift(r));
         }},
        {"Ford FE H rows symmetric",
         [](const CamRow& r) { return r.code != "H" || (equalDurations(r) && equalLifts(r)); }, {7}},
        {"none as short or as low as arm 1 row 1",
         [](const CamRow& r) {
             // The comparisons are strict, so arm 1 row 1 (192/199 393/401) fails its own limits,
             // which is why that place is excused.
             return r[Figure::IntakeDuration] > 192 && r[Figure::ExhaustDuration] > 199 &&
                    r[Figure::IntakeLift] > 393 && r[Figure::ExhaustLift] > 401;
         }, {}, {{1, 1}}},
        {"none as long in the exhaust or as high as arm 9 row 60",
         [](const CamRow& r) {
             // The same holds for arm 9 row 60 at 292/314 825/825, which is also excused from the
             // separation-below-116 rule.
             return r[Figure::ExhaustDuration] < 314 && r[Figure::IntakeLift] < 825 && r[Figure::ExhaustLift] < 825;
         }, {}, {{9, 60}}},
        {"intake duration below 294", [](const CamRow& r) { return r[Figure::IntakeDuration] < 294; }, {},
         {{3, 14}, {9, 61}, {9, 62}}},
    },
    .tallies = {
        {"equal durations", equalDurations, 46},
        {"longer exhaust durations", longerExhaust, 259},
        {"equal lifts", equalLifts, 157},
        {"higher exhaust lifts", higherExhaustLift, 103},
        {"lower exhaust lifts", lowerExhaustLift, 47},
    },
    .sharedTexts = {{{1, 2, 3}, 2}, {{1, 2}, 2}, {{1, 3}, 2}},
    .samePlaces = {{{1, 3}, {2, 1}}, {{1, 3}, {3, 1}}, {{1, 7}, {2, 2}}, {{1, 7}, {3, 2}}, {{1, 9}, {2, 3}},
                   {{1, 10}, {3, 3}}, {{1, 12}, {3, 4}}, {{1, 18}, {2, 5}}},
    .constructedLiftsGrow = true,
    .otherChecks = {sixPairsAtTwoSeparations, armOneTwinsInOrder},
};

}  // namespace

class UltradyneTest : public QObject {
    Q_OBJECT
private slots:
    // The slot only forwards the table. The list-box behaviour is checked separately in
    // rollerRowsListedUnpadded.
    void rowsKeepTheirTable() { verifyCamMaker(ultradyne); }

    // The small-block roller rows reach the list as they stand, 39 characters, between rows of 40.
    void rollerRowsListedUnpadded()
    {
        ClassicFixture c;
        c.w.enginetype = "SB Chevy - small journal";
        // enginetype is set before optCamUltra_Click, and afterwards the list holds 106 entries,
        // the row count of the table's arm 1.
        c.w.optCamUltra_Click();
        QCOMPARE(c.w.lstCam->ListCount(), 106);
        // List indices start at 0, so index 44 is row 45, the first R text given for arm 1. It has
        // no trailing space, which makes it 39 characters.
        QCOMPARE(c.w.lstCam->List(44), std::string(" 242/254   556/556   112/112   112    R"));
        // Index 79 is row 80, the last R row. Indices 43 and 80 are row 44, the last M row, and
        // row 81, the first S row, and both are 40 characters.
        QCOMPARE(c.w.lstCam->List(79).size(), std::size_t(39));
        QCOMPARE(c.w.lstCam->List(43).size(), std::size_t(40));
        QCOMPARE(c.w.lstCam->List(80).size(), std::size_t(40));
    }
};

// QTEST_MAIN, unlike QTEST_APPLESS_MAIN, constructs a Qt application object before the test slots
// run.
QTEST_MAIN(UltradyneTest)
#include "tst_ultradyne.moc"
