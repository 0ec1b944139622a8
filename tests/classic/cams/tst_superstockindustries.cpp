/*
 * Checks the Super Stock Industries cam list, a single arm of 16 rows, through verifyCamMaker. Its
 * groups use rowBounds with five ranges instead of seven figure ranges. The rules require both
 * centrelines to equal the separation, the separation to be one of five values, and no exhaust
 * figure to fall below the intake's.
 */
#include "classic/cams/camchecker.h"

using namespace camcheck;

namespace {

// The two tallies of 8 split all 16 rows. Eight texts are symmetric, such as 230/230 452/452. The
// other eight have an exhaust 10 degrees longer, such as 184/194 or 254/264.
const CamMakerTable superStockIndustries{
    .file = "super-stock-industries",
    .arms = {
        {.arm = 1, .rows = 16,
         .groups = {{"H", 13, rowBounds({184, 254}, {194, 264}, {368, 533}, {398, 555}, {108, 114})},
                    {"S", 3, rowBounds({246, 277}, {246, 277}, {471, 558}, {471, 558}, {108, 112})}},
         .given = givenRun(1, {"184/194 368/398 109/109 109 H", "194/204 398/420 112/112 112 H",
                               "204/214 420/443 112/112 112 H", "214/224 443/465 112/112 112 H",
                               "224/224 465/465 114/114 114 H", "224/234 465/488 114/114 114 H",
                               "230/230 452/452 114/114 114 H", "230/230 480/480 108/108 108 H",
                               "234/234 488/488 114/114 114 H", "234/244 488/510 114/114 114 H",
                               "244/254 510/533 114/114 114 H", "246/246 509/509 108/108 108 H",
                               "254/264 533/555 114/114 114 H", "246/246 471/471 108/108 108 S",
                               "272/272 558/558 110/110 110 S", "277/277 488/488 112/112 112 S"})},
    },
    .distinctTexts = 16,
    .rules = {
        {"both centrelines equal the separation", centrelinesEqualSeparation},
        {"separation 108, 109, 110, 112 or 114",
         [](const CamRow& r) {
             // The loop returns on the first separation that matches. Row 1's 109 passes on the
             // second value, while a row at 111 or 116 runs out of values and fails.
             for (int degrees : {108, 109, 110, 112, 114})
                 if (separationIs(degrees)(r))
                     return true;
             return false;
         }},
        {"no exhaust figure below its intake figure", [](const CamRow& r) { return !shorterExhaust(r) && !lowerExhaustLift(r); }},
    },
    .tallies = {
        {"symmetric rows", [](const CamRow& r) { return equalDurations(r) && equalLifts(r); }, 8},
        {"exhaust 10 degrees longer",
         [](const CamRow& r) { return r[Figure::ExhaustDuration] == r[Figure::IntakeDuration] + 10; }, 8},
    },
};

}  // namespace

class SuperStockIndustriesTest : public QObject {
    Q_OBJECT
private slots:
    void rowsKeepTheirTable() { verifyCamMaker(superStockIndustries); }
};

QTEST_APPLESS_MAIN(SuperStockIndustriesTest)
#include "tst_superstockindustries.moc"
