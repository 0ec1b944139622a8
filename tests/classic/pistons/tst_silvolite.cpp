/*
 * Pins down the SilvOLite piston catalogue for the pistonchecker.h helpers as a Maker record of 15
 * arms. Each arm has engine types, a row count, bores, value ranges, a row order and, where
 * needed, quoted rows, tallies and text forms. chain_data lists probes of engine type and bore
 * with the arm number each should reach; chain passes them with PistonMaker::SilvOLite to
 * checkChain, and catalogue hands silvOLite to checkCatalogue. The arms' rows add to the maker's
 * 400, and counted bore lists add to their arm's rows, as arm 4's ten bores make its 20. Arm 15's
 * tally of five 2.067-high rows comes to one per bore across its five bores.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Bores rise and, within a bore, heights fall. Arms 1 to 3 use this order, matching arm 1's first
// quoted row carrying its top height, 1.561, and arm 2's carrying its top height, 1.678.
const std::vector<Key> heightDown{Key::BoreUp, Key::HeightDown};
// Orders by bore alone, so rows within one bore keep the order they are listed in. Arms 4 to 14
// use it, while arm 15 adds HeightUp.
const std::vector<Key> byBore{Key::BoreUp};
// These bores carry no per-bore counts and serve arms 6, 9 and 12, for the 289-302, 351W and
// 351-400. The arm's total then fixes the spread, so with repeatsPerBore arm 6's 15 rows come to
// three per bore and arm 9's 25 to five.
const std::vector<Bore> smallFords{{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}};

// Arms 6 to 14 hold one compression height each; arms 3, 6 to 11, 14 and 15 repeat one
// sequence of heights and domes at every bore.
const Maker silvOLite{
    .maker = PistonMaker::SilvOLite,
    .rows = 400,
    .arms = {
        {.number = 1, .engineTypes = {sbBig}, .rows = 10, .bores = {{3.736f, 6}, {3.756f, 1}, {3.766f, 2}, {3.776f, 1}},
         .height = {1.261f, 1.561f}, .dome = {-13.0f, 12.0f}, .ratio = {8.4f, 11.4f}, .order = heightDown,
         .quoted = {{1, " 3.736     1.561     12.0cc     11.4:1"}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 130,
         .bores = {{4.000f, 26}, {4.020f, 24}, {4.030f, 27}, {4.040f, 27}, {4.060f, 26}},
         .height = {1.130f, 1.678f}, .dome = {-28.0f, 13.5f}, .ratio = {6.4f, 13.2f}, .order = heightDown,
         .quoted = {{1, " 4.000     1.678    -13.0cc      8.7:1"}, {0, " 4.000     1.433    -28.0cc      6.4:1"}}},
        {.number = 3, .engineTypes = {sbSmall, sbBig}, .rows = 60,
         .bores = {{4.125f, 12}, {4.145f, 12}, {4.155f, 12}, {4.165f, 12}, {4.185f, 12}},
         .height = {1.130f, 1.561f}, .dome = {-32.0f, 5.5f}, .ratio = {7.5f, 12.7f}, .order = heightDown,
         .repeatsPerBore = true},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 20,
         .bores = {{4.094f, 1}, {4.104f, 1}, {4.114f, 1}, {4.125f, 3}, {4.134f, 1}, {4.145f, 3}, {4.155f, 3},
                   {4.165f, 3}, {4.175f, 1}, {4.185f, 3}},
         .height = {1.747f, 1.767f}, .dome = {9.0f, 29.0f}, .ratio = {8.3f, 9.6f}, .order = byBore},
        // Opens with a row of bore and height alone; the dome and ratio bounds leave it out.
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 37,
         .bores = {{4.250f, 7}, {4.270f, 6}, {4.280f, 6}, {4.290f, 6}, {4.310f, 6}, {4.320f, 3}, {4.350f, 3}},
         .height = {1.627f, 1.775f}, .dome = {-5.0f, 25.5f}, .ratio = {8.8f, 11.7f}, .order = byBore,
         .quoted = {{1, " 4.250     1.775                      "}}, .forms = {{EndsAfterHeight, 1}}},
        {.number = 6, .engineTypes = {ford302}, .rows = 15, .bores = smallFords,
         .height = {1.608f, 1.608f}, .dome = {-12.0f, 2.6f}, .ratio = {8.3f, 10.1f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 7, .engineTypes = {ford460}, .rows = 4, .bores = {{4.254f, 2}, {4.274f, 2}},
         .height = {1.775f, 1.775f}, .dome = {-20.0f, -5.5f}, .ratio = {9.5f, 11.0f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 8, .engineTypes = {ford460}, .rows = 15,
         .bores = {{4.360f, 3}, {4.380f, 3}, {4.390f, 3}, {4.400f, 3}, {4.420f, 3}},
         .height = {1.772f, 1.772f}, .dome = {-22.0f, 2.5f}, .ratio = {9.2f, 11.7f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 9, .engineTypes = {ford351W}, .rows = 25, .bores = smallFords,
         .height = {1.774f, 1.774f}, .dome = {-22.0f, 8.0f}, .ratio = {8.9f, 13.0f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 10, .engineTypes = {fordFE}, .rows = 20,
         .bores = {{4.050f, 4}, {4.070f, 4}, {4.080f, 4}, {4.090f, 4}, {4.110f, 4}},
         .height = {1.760f, 1.760f}, .dome = {-27.0f, -16.0f}, .ratio = {8.2f, 10.3f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 11, .engineTypes = {fordFE}, .rows = 5,
         .bores = {{4.130f, 1}, {4.150f, 1}, {4.160f, 1}, {4.170f, 1}, {4.190f, 1}},
         .height = {1.660f, 1.660f}, .dome = {-17.0f, -17.0f}, .ratio = {10.3f, 10.6f}, .order = byBore,
         .repeatsPerBore = true},
        {.number = 12, .engineTypes = {ford400}, .rows = 15, .bores = smallFords,
         .height = {1.670f, 1.670f}, .dome = {-13.0f, 8.0f}, .ratio = {9.0f, 11.7f}, .order = byBore},
        {.number = 13, .engineTypes = {moparA}, .rows = 24,
         .bores = {{4.000f, 4}, {4.020f, 4}, {4.030f, 4}, {4.040f, 4}, {4.060f, 4}, {4.070f, 4}},
         .height = {1.675f, 1.675f}, .dome = {-18.0f, 11.2f}, .ratio = {8.9f, 12.8f}, .order = byBore},
        {.number = 14, .engineTypes = {moparB, moparRB}, .rows = 5,
         .bores = {{4.250f, 1}, {4.270f, 1}, {4.280f, 1}, {4.290f, 1}, {4.310f, 1}},
         .height = {1.908f, 1.908f}, .dome = {-5.0f, -5.0f}, .ratio = {8.8f, 9.0f}, .order = byBore,
         .repeatsPerBore = true},
        // Every bore repeats the 2.067 height with a 5.0 cc dish.
        {.number = 15, .engineTypes = {moparB, moparRB}, .rows = 15,
         .bores = {{4.320f, 3}, {4.340f, 3}, {4.350f, 3}, {4.360f, 3}, {4.380f, 3}},
         .height = {1.992f, 2.067f}, .dome = {-5.0f, 3.5f}, .ratio = {9.3f, 10.4f}, .order = {Key::BoreUp, Key::HeightUp},
         .quoted = {{0, " 4.320     2.067     -5.0cc     10.1:1"}},
         .tallies = {{{.height = 2.067f, .dome = -5.0f}, 5}}, .repeatsPerBore = true},
    },
};

}  // namespace

// Each private slot is one QtTest case, with chain fed by chain_data's rows.
class tst_SilvOLitePistons : public QObject {
    Q_OBJECT
private slots:
    // A big journal reaches arm 1 from 0 through 3.736 to just under 3.875, and at 3.875 it
    // reaches nothing; a small journal reaches nothing below 4.000. From 4.000 small journals
    // enter arm 2, and big journals are still there just under 4.125. From 4.125 arm 3 takes them
    // with no upper edge, as a small journal at 4.500 shows. Big blocks split at 4.250 between
    // arms 4 and 5 and reach nothing from 4.440.
    void chain_data()
    {
        // The last column is the arm number expected, with 0 where none should answer, as for the
        // FE from 4.230 and for the last three names, where case, a trailing blank or emptiness
        // each break the exact match. The 429-460 splits at 4.360 between arms 7 and 8, and B and
        // RB Blocks both move from arm 14 to arm 15 at 4.320.
        chainData({
            {"big journal at 0", sbBig, 0.f, 1},
            {"big journal at 3.736", sbBig, 3.736f, 1},
            {"big journal below 3.875", sbBig, below(3.875f), 1},
            {"big journal at 3.875", sbBig, 3.875f, 0},
            {"small journal at 3.736", sbSmall, 3.736f, 0},
            {"small journal below 4.000", sbSmall, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 2},
            {"big journal below 4.125", sbBig, below(4.125f), 2},
            {"big journal at 4.125", sbBig, 4.125f, 3},
            {"small journal at 4.500", sbSmall, 4.5f, 3},
            {"cast iron at 0", bbIron, 0.f, 4},
            {"aluminum below 4.250", bbAluminum, below(4.25f), 4},
            {"aluminum at 4.250", bbAluminum, 4.25f, 5},
            {"cast iron below 4.440", bbIron, below(4.44f), 5},
            {"cast iron at 4.440", bbIron, 4.44f, 0},
            {"289-302 at 0", ford302, 0.f, 6},
            {"429-460 at 0", ford460, 0.f, 7},
            {"429-460 below 4.360", ford460, below(4.36f), 7},
            {"429-460 at 4.360", ford460, 4.36f, 8},
            {"351W at 0", ford351W, 0.f, 9},
            {"FE at 0", fordFE, 0.f, 10},
            {"FE below 4.130", fordFE, below(4.13f), 10},
            {"FE at 4.130", fordFE, 4.13f, 11},
            {"FE below 4.230", fordFE, below(4.23f), 11},
            {"FE at 4.230", fordFE, 4.23f, 0},
            {"351-400 at 0", ford400, 0.f, 12},
            {"A block at 0", moparA, 0.f, 13},
            {"B block at 0", moparB, 0.f, 14},
            {"RB Block below 4.320", moparRB, below(4.32f), 14},
            {"B block at 4.320", moparB, 4.32f, 15},
            {"RB Block at 4.320", moparRB, 4.32f, 15},
            {"wrong case", "sb chevy - big journal", 3.736f, 0},
            {"trailing blank", "SB Chevy - big journal ", 3.736f, 0},
            {"empty", "", 3.736f, 0},
        });
    }
    // QtTest runs this once per chain_data row.
    void chain() { checkChain(PistonMaker::SilvOLite); }

    // Takes no data rows and runs once with the whole silvOLite record.
    void catalogue() { checkCatalogue(silvOLite); }
};

// Expands to a main that runs every slot of tst_SilvOLitePistons without building a QApplication.
QTEST_APPLESS_MAIN(tst_SilvOLitePistons)
#include "tst_silvolite.moc"
