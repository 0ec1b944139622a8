/*
 * Describes the Edelbrock cam list as a CamMakerTable and hands it to verifyCamMaker from the
 * single Qt test slot. Each arm gives its row count, its code groups and every row text from row 1
 * on, so texts, counts and group sizes agree: arm 1 has six texts, five H and one HR.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// distinctTexts is the 22 rows less the two repeated texts named in sharedTexts. Arm 3 row 1
// repeats arm 1 row 2 (204/214 420/442), and arm 7 row 1 repeats arm 8 row 1 (194/204 460/480), so
// 22 − 2 = 20.
const CamMakerTable edelbrock{
    .file = "edelbrock",
    .arms = {
        {.arm = 1, .rows = 6, .groups = {{"H", 5}, {"HR", 1}},
         .given = givenRun(1, {"194/214 398/442 107/117 112 H", "204/214 420/442 107/117 112 H",
                               "214/214 442/442 107/117 112 H", "232/234 488/488 106/110 108 H",
                               "234/244 488/510 107/117 112 H", "202/212 435/462 107/117 112 HR"})},
        {.arm = 2, .rows = 2, .groups = {{"H", 2}},
         .given = givenRun(1, {"204/240 420/420 106/114 110 H", "222/232 447/450 107/117 112 H"})},
        {.arm = 3, .rows = 2, .groups = {{"H", 2}},
         .given = givenRun(1, {"204/214 420/442 107/117 112 H", "230/230 480/480 108/110 109 H"})},
        {.arm = 4, .rows = 3, .groups = {{"H", 3}},
         .given = givenRun(1, {"204/214 488/472 107/117 112 H", "214/224 472/496 107/117 112 H",
                               "224/234 496/520 107/117 112 H"})},
        {.arm = 5, .rows = 2, .groups = {{"H", 2}},
         .given = givenRun(1, {"204/214 448/472 107/117 112 H", "224/234 496/520 106/114 110 H"})},
        {.arm = 6, .rows = 1, .groups = {{"H", 1}}, .given = givenRun(1, {"204/214 484/510 107/117 112 H"})},
        {.arm = 7, .rows = 1, .groups = {{"H", 1}}, .given = givenRun(1, {"194/204 460/480 105/115 110 H"})},
        {.arm = 8, .rows = 2, .groups = {{"H", 2}},
         .given = givenRun(1, {"194/204 460/480 105/115 110 H", "234/244 556/581 103/113 108 H"})},
        {.arm = 9, .rows = 3, .groups = {{"H", 3}},
         .given = givenRun(1, {"218/228 500/500 109/119 114 H", "220/232 527/553 112/118 115 H",
                               "240/246 559/571 107/117 112 H"})},
    },
    .distinctTexts = 20,
    .rules = {{"separation is the mean of the centrelines", separationIsMean}},
    .sharedTexts = {{{1, 3}, 1}, {{7, 8}, 1}},
};

}  // namespace

class EdelbrockTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirTable() { verifyCamMaker(edelbrock); }
};

// QTEST_APPLESS_MAIN runs the slots without constructing a Qt application object.
QTEST_APPLESS_MAIN(EdelbrockTest)
#include "tst_edelbrock.moc"
