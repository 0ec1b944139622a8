/*
 * Checks the TRW cam list through verifyCamMaker. Every arm's texts are given in full from row 1,
 * and arm 5 is declared the same as arm 4. Counts use TallyBasis::SharedListOnce. Several rules
 * carry excused places. Arm 1 row 11 reads 107/110 with separation 108, where the half-up mean of
 * 108.5 would give 109. The five places excused from the centreline-order rule all print the later
 * centreline on the intake, such as arm 4 row 1 at 114/104.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// The Ford 351W arm lists the Ford 289-302 rows; every count below takes that list once.
const CamMakerTable trw{
    .file = "trw",
    .arms = {
        {.arm = 1, .rows = 28, .groups = {{"H", 12}, {"R", 8}, {"S", 8}},
         .given = givenRun(1, {"189/202 373/410 102/116 109 H", "194/203 391/410 108/116 112 H",
                               "194/204 398/420 107/117 112 H", "204/214 420/443 107/117 112 H",
                               "214/214 443/443 107/117 112 H", "214/224 442/465 107/117 112 H",
                               "222/222 447/447 110/118 114 H", "224/224 465/465 107/117 112 H",
                               "230/230 460/460 109/119 114 H", "230/230 480/480 107/111 109 H",
                               "244/244 434/434 107/110 108 H", "244/244 510/510 107/109 108 H",
                               "224/224 505/505 106/114 110 R", "236/236 530/530 106/114 110 R",
                               "256/258 604/602 106/106 106 R", "260/266 604/602 104/104 104 R",
                               "264/270 604/602 106/106 106 R", "270/270 574/572 106/106 106 R",
                               "280/292 634/602 106/106 106 R", "288/292 658/632 108/108 108 R",
                               "228/230 382/382 109/113 111 S", "242/254 439/460 110/122 116 S",
                               "244/254 473/496 102/110 106 S", "250/250 475/475 109/119 114 S",
                               "254/254 455/455 110/118 114 S", "254/264 496/518 102/110 106 S",
                               "257/270 471/488 108/116 112 S", "264/274 518/541 104/112 108 S"})},
        {.arm = 2, .rows = 10, .groups = {{"H", 8}, {"R", 1}, {"S", 1}},
         .given = givenRun(1, {"181/192 373/400 110/108 109 H", "203/203 410/410 108/111 110 H",
                               "204/214 420/443 107/117 112 H", "210/220 429/444 112/116 114 H",
                               "214/224 443/465 107/117 112 H", "222/232 447/450 107/117 112 H",
                               "230/230 480/480 107/111 109 H", "232/242 450/476 107/117 112 H",
                               "272/272 574/572 106/106 106 R", "244/254 473/496 102/110 106 S"})},
        {.arm = 3, .rows = 7, .groups = {{"H", 6}, {"R", 1}},
         .given = givenRun(1, {"204/214 420/443 107/117 112 H", "206/209 434/431 110/116 113 H",
                               "214/224 443/465 107/117 112 H", "218/218 444/445 107/117 112 H",
                               "230/230 480/480 107/111 109 H", "242/242 476/476 106/118 112 H",
                               "275/275 599/597 108/108 108 R"})},
        {.arm = 4, .rows = 17, .groups = {{"H", 10}, {"R", 3}, {"S", 4}},
         .given = givenRun(1, {"184/189 369/380 114/104 109 H", "195/195 416/416 103/112 108 H",
                               "198/208 416/445 115/114 115 H", "204/214 448/472 107/117 112 H",
                               "214/224 472/496 107/117 112 H", "214/224 472/496 107/117 112 H",
                               "218/218 460/460 107/119 113 H", "218/218 460/460 107/119 113 H",
                               "224/234 496/520 107/117 112 H", "230/230 512/512 107/111 109 H",
                               "210/210 445/445 115/115 115 R", "247/247 566/566 106/114 110 R",
                               "273/273 612/610 104/104 104 R", "228/228 459/459 108/120 114 S",
                               "244/255 504/528 102/110 106 S", "251/252 508/508 102/112 107 S",
                               "254/264 528/552 102/110 106 S"}),
         .repeatsAt = {6, 8}},
        {.arm = 5, .rows = 17, .sameAs = 4},
        {.arm = 6, .rows = 9, .groups = {{"H", 6}, {"R", 2}, {"S", 1}},
         .given = givenRun(1, {"192/198 428/433 109/111 110 H", "204/214 484/510 107/117 112 H",
                               "206/221 481/490 120/110 115 H", "214/224 510/536 107/117 112 H",
                               "219/219 506/506 108/120 114 H", "224/234 536/562 107/117 112 H",
                               "247/247 614/614 106/114 110 R", "273/283 664/662 108/108 108 R",
                               "254/264 571/597 102/110 106 S"})},
        {.arm = 7, .rows = 3, .groups = {{"H", 2}, {"S", 1}},
         .given = givenRun(1, {"192/199 428/431 113/111 112 H", "233/233 506/506 110/114 112 H",
                               "245/245 508/508 114/114 114 S"})},
        {.arm = 8, .rows = 3, .groups = {{"H", 2}, {"R", 1}},
         .given = givenRun(1, {"193/206 442/487 110/116 113 H", "204/214 490/519 107/117 112 H",
                               "239/239 614/614 106/114 110 R"})},
        {.arm = 9, .rows = 16, .groups = {{"S", 16}},
         .given = givenRun(1, {"242/242 500/496 108/120 114 S", "254/258 560/578 108/108 108 S",
                               "254/264 560/586 104/112 108 S", "258/262 578/578 107/107 107 S",
                               "260/260 540/540 110/110 110 S", "262/262 578/578 110/110 110 S",
                               "262/262 590/590 107/107 107 S", "262/274 590/624 107/107 107 S",
                               "262/274 590/622 108/108 108 S", "264/270 538/555 108/116 112 S",
                               "264/274 586/612 106/110 108 S", "264/278 618/650 108/108 108 S",
                               "274/274 620/620 107/107 107 S", "274/274 622/622 108/108 108 S",
                               "278/290 650/650 110/110 110 S", "290/290 650/650 110/110 110 S"})},
    },
    .distinctTexts = 85,
    .rules = {
        {"separation is the mean of the centrelines, a half going up", separationIsMeanHalfUp, {}, {{1, 11}}},
        {"exhaust duration not below the intake's", not_(shorterExhaust)},
        {"exhaust lift not below the intake's", not_(lowerExhaustLift), {},
         {{1, 15}, {1, 16}, {1, 17}, {1, 18}, {1, 19}, {1, 20}, {2, 9}, {3, 2}, {3, 7}, {4, 13}, {6, 8}, {9, 1}}},
        {"intake centreline not after the exhaust's",
         [](const CamRow& r) { return r[Figure::IntakeCentreline] <= r[Figure::ExhaustCentreline]; }, {},
         {{2, 1}, {4, 1}, {7, 1}, {4, 3}, {6, 3}}},
    },
    .tallies = {
        {"H rows", codeIs("H"), 46},
        {"R rows", codeIs("R"), 16},
        {"S rows", codeIs("S"), 31},
        {"equal durations", equalDurations, 39},
        {"longer exhaust durations", longerExhaust, 54},
        {"exhaust 10 degrees longer",
         [](const CamRow& r) { return r[Figure::ExhaustDuration] == r[Figure::IntakeDuration] + 10; }, 28},
        {"equal lifts", equalLifts, 37},
        {"higher exhaust lifts", higherExhaustLift, 44},
        {"intake centreline before the exhaust's",
         [](const CamRow& r) { return r[Figure::IntakeCentreline] < r[Figure::ExhaustCentreline]; }, 64},
        {"equal centrelines",
         [](const CamRow& r) { return r[Figure::IntakeCentreline] == r[Figure::ExhaustCentreline]; }, 24},
        {"centrelines adding up to an odd number",
         [](const CamRow& r) { return (r[Figure::IntakeCentreline] + r[Figure::ExhaustCentreline]) % 2 == 1; }, 4},
    },
    .basis = TallyBasis::SharedListOnce,
    .sharedTexts = {{{1, 2, 3}, 2}, {{1, 2}, 1}, {{2, 3}, 1}},
};

}  // namespace

// The table's distinctTexts of 85 follows from its rows. There are 93 rows without arm 5. Subtract
// arm 4's repeats at rows 6 and 8, which copy rows 5 and 7. Subtract two extra copies each of the
// two texts shared by arms 1, 2 and 3, and one each for the pairs 1–2 and 2–3. That gives 93 − 2 −
// 4 − 1 − 1 = 85.
class TrwTest : public QObject {
    Q_OBJECT
private slots:
    // The code tallies add up the same way. H rows are 12 + 8 + 6 + 10 + 6 + 2 + 2 = 46 across
    // arms 1 to 8 without arm 5; with 16 R rows and 31 S rows, that makes the 93 rows. Only four
    // rows have an odd centreline sum: arm 1 row 11, arm 2 row 2, and arm 4 rows 2 and 3, such as
    // 115/114.
    void rowsKeepTheirTable() { verifyCamMaker(trw); }
};

QTEST_APPLESS_MAIN(TrwTest)
#include "tst_trw.moc"
