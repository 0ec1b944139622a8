/*
 * Pins down the TRW piston catalogue for the pistonchecker.h helpers as a Maker record of 17 arms
 * with noRowInTwoArms set, plus probes naming the arm each engine type and bore should reach.
 * chain passes chain_data's probes with PistonMaker::TRW to checkChain, and catalogue hands trw to
 * checkCatalogue. Only arm 1 and arm 5's 4.250 bore give per-bore counts; elsewhere the arms'
 * totals carry the figures, and they add to the maker's 235. Arm 1 holds the ten rows that
 * SpeedPro's first arm reaches at the same storage.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Orders by bore alone, with rows in a bore keeping their listed order. Arm 5's sequence shows
// that this order need not follow height: its eight 4.250 rows run 1.765, 1.767, then 1.645. Arms
// 1 and 11 take no order, and arm 11 holds a single row.
const std::vector<Key> groupedByBore{Key::BoreUp};
// Matches the dome text "0.0", and arms 7, 12, 16 and 17 each expect one such row. Arm 16's dome
// range starts at 0.0, so its flat row is its lowest dome.
const Filter zeroDome{.domeText = "0.0"};

// Arm 1 has no order key; instead its ten quoted rows, numbered 1 to 10, fix every place, each
// bore giving a -10cc row before a -11cc one. Arm 12's ratio range tops out at the 21.0 of its
// second quoted 1.950 row. Arms 14 and 15 share height 1.591 and dome -10.9: arm 14's two rows sit
// at ratio 5.8, and arm 15's sequence for that height and dome runs 5.8 then 5.9, the low end of
// its range.
const Maker trw{
    .maker = PistonMaker::TRW,
    .rows = 235,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbBig}, .rows = 10,
         .bores = {{3.736f, 2}, {3.756f, 2}, {3.766f, 2}, {3.776f, 2}, {3.796f, 2}},
         .height = {1.560f, 1.560f}, .dome = {-11.0f, -10.0f}, .ratio = {8.52f, 8.80f},
         .quoted = {{1, " 3.736     1.560      -10cc     8.57  "}, {2, " 3.736     1.560      -11cc     8.52  "},
                    {3, " 3.756     1.560      -10cc     8.65  "}, {4, " 3.756     1.560      -11cc     8.60  "},
                    {5, " 3.766     1.560      -10cc     8.68  "}, {6, " 3.766     1.560      -11cc     8.64  "},
                    {7, " 3.776     1.560      -10cc     8.78  "}, {8, " 3.776     1.560      -11cc     8.68  "},
                    {9, " 3.796     1.560      -10cc     8.80  "}, {10, " 3.796     1.560      -11cc     8.75  "}},
         .forms = {{WholeDome | TwoDecimalRatio | BlanksForColon, 10}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 22,
         .bores = {{3.875f}, {3.895f}, {3.905f}, {3.915f}, {3.935f}},
         .height = {1.655f, 1.805f}, .dome = {-11.0f, 19.3f}, .ratio = {8.0f, 12.6f}, .order = groupedByBore},
        {.number = 3, .engineTypes = {sbSmall, sbBig}, .rows = 53,
         .bores = {{4.000f}, {4.004f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.260f, 1.806f}, .dome = {-21.1f, 19.3f}, .ratio = {7.6f, 12.8f}, .order = groupedByBore,
         .quoted = {{1, " 4.000     1.806     19.3cc     12.6:1"}}},
        {.number = 4, .engineTypes = {sbSmall, sbBig}, .rows = 9,
         .bores = {{4.125f}, {4.126f}, {4.129f}, {4.155f}, {4.156f}, {4.185f}, {4.186f}},
         .height = {1.430f, 1.575f}, .dome = {-3.4f, 7.8f}, .ratio = {10.9f, 13.6f}, .order = groupedByBore},
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 32,
         .bores = {{4.250f, 8}, {4.251f}, {4.280f}, {4.281f}, {4.310f}, {4.311f}, {4.350f}, {4.375f}},
         .height = {1.640f, 1.767f}, .dome = {-8.0f, 50.0f}, .ratio = {7.5f, 12.7f}, .order = groupedByBore,
         .sequences = {{.where = {.bore = 4.250f}, .field = Field::Height,
                        .values = {1.765f, 1.767f, 1.645f, 1.760f, 1.645f, 1.645f, 1.640f, 1.645f}}}},
        {.number = 6, .engineTypes = {ford302}, .rows = 18,
         .bores = {{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.530f, 1.619f}, .dome = {-7.4f, 10.4f}, .ratio = {8.3f, 10.4f}, .order = groupedByBore},
        {.number = 7, .engineTypes = {ford460}, .rows = 8, .bores = {{4.360f}, {4.390f}, {4.400f}},
         .height = {1.756f, 1.890f}, .dome = {-17.0f, 12.1f}, .ratio = {8.5f, 14.1f}, .order = groupedByBore,
         .tallies = {{zeroDome, 1}}},
        {.number = 8, .engineTypes = {ford351W}, .rows = 10, .bores = {{4.000f}, {4.030f}, {4.040f}},
         .height = {1.736f, 1.772f}, .dome = {-16.9f, 13.9f}, .ratio = {8.3f, 13.1f}, .order = groupedByBore},
        {.number = 9, .engineTypes = {fordFE}, .rows = 7, .bores = {{4.050f}, {4.080f}, {4.090f}, {4.110f}},
         .height = {1.775f, 1.776f}, .dome = {-10.0f, 11.8f}, .ratio = {9.2f, 11.6f}, .order = groupedByBore},
        {.number = 10, .engineTypes = {fordFE}, .rows = 4, .bores = {{4.130f}, {4.160f}, {4.170f}, {4.190f}},
         .height = {1.674f, 1.674f}, .dome = {-10.3f, -10.3f}, .ratio = {10.1f, 10.4f}, .order = groupedByBore},
        {.number = 11, .engineTypes = {fordFE}, .rows = 1, .bores = {{4.249f}},
         .height = {1.755f, 1.755f}, .dome = {11.4f, 11.4f}, .ratio = {12.2f, 12.2f},
         .quoted = {{1, " 4.249     1.755     11.4cc     12.2:1"}}},
        {.number = 12, .engineTypes = {ford400}, .rows = 15, .bores = {{4.000f}, {4.030f}, {4.040f}},
         .height = {1.645f, 1.950f}, .dome = {-14.5f, 21.5f}, .ratio = {8.7f, 21.0f}, .order = groupedByBore,
         .quoted = {{0, " 4.000     1.950     -2.2cc     20.5:1"}, {0, " 4.030     1.950     -2.2cc     21.0:1"}},
         .tallies = {{zeroDome, 1}}},
        {.number = 13, .engineTypes = {moparA}, .rows = 11, .bores = {{3.910f}, {3.913f}, {3.940f}, {3.950f}},
         .height = {1.740f, 1.840f}, .dome = {-11.5f, 11.8f}, .ratio = {7.2f, 11.9f}, .order = groupedByBore},
        {.number = 14, .engineTypes = {moparA}, .rows = 2, .bores = {{4.000f}, {4.030f}},
         .height = {1.591f, 1.591f}, .dome = {-10.9f, -10.9f}, .ratio = {5.8f, 5.8f}, .order = groupedByBore},
        {.number = 15, .engineTypes = {moparA}, .rows = 11, .bores = {{4.040f}, {4.060f}, {4.070f}, {4.080f}, {4.100f}},
         .height = {1.591f, 1.840f}, .dome = {-10.9f, 10.7f}, .ratio = {5.8f, 12.5f}, .order = groupedByBore,
         .sequences = {{.where = {.height = 1.591f, .dome = -10.9f}, .field = Field::Ratio, .values = {5.8f, 5.9f}}}},
        {.number = 16, .engineTypes = {moparB, moparRB}, .rows = 5, .bores = {{4.250f}, {4.280f}, {4.283f}, {4.310f}},
         .height = {1.915f, 2.049f}, .dome = {0.0f, 26.0f}, .ratio = {9.4f, 14.3f}, .order = groupedByBore,
         .tallies = {{zeroDome, 1}}},
        {.number = 17, .engineTypes = {moparB, moparRB}, .rows = 17,
         .bores = {{4.320f}, {4.342f}, {4.350f}, {4.360f}, {4.372f}, {4.380f}, {4.382f}},
         .height = {1.812f, 2.061f}, .dome = {-7.0f, 13.1f}, .ratio = {7.6f, 12.2f}, .order = groupedByBore,
         .tallies = {{zeroDome, 1}}},
    },
};

}  // namespace

// Each private slot is one QtTest case, with chain fed by chain_data's rows.
class tst_TrwPistons : public QObject {
    Q_OBJECT
private slots:
    // A big journal reaches arm 1 below 3.875, while a small journal at 0 or 3.736 already reaches
    // arm 2, since arm 1 lists big journals only. Small journals stay in arm 2 just under 4.000,
    // big journals are in arm 3 at 4.000, and arm 4 takes small journals from 4.125. Big blocks
    // share arm 5 up to just under 4.440 and reach nothing from there. The A block splits at 4.000
    // and 4.040 over arms 13 to 15.
    void chain_data()
    {
        // The last column is the arm expected, with 0 where none should answer. The FE's band for
        // arm 11 opens at 4.230 and holds 4.249, the bore parsed from that arm's only row. The RB
        // Block reaches arm 16 below 4.320, as the B block does from 0, and both move to arm 17 at
        // 4.320. Lower case, a trailing blank and an empty name each fail the exact match.
        chainData({
            {"big journal at 0", sbBig, 0.f, 1},
            {"big journal below 3.875", sbBig, below(3.875f), 1},
            {"big journal at 3.875", sbBig, 3.875f, 2},
            {"small journal at 0", sbSmall, 0.f, 2},
            {"small journal at 3.736", sbSmall, 3.736f, 2},
            {"small journal below 4.000", sbSmall, below(4.0f), 2},
            {"big journal at 4.000", sbBig, 4.0f, 3},
            {"small journal below 4.125", sbSmall, below(4.125f), 3},
            {"small journal at 4.125", sbSmall, 4.125f, 4},
            {"cast iron at 0", bbIron, 0.f, 5},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 5},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"289-302 at 0", ford302, 0.f, 6},
            {"429-460 at 0", ford460, 0.f, 7},
            {"351W at 0", ford351W, 0.f, 8},
            {"FE at 0", fordFE, 0.f, 9},
            {"FE below 4.130", fordFE, below(4.13f), 9},
            {"FE at 4.130", fordFE, 4.13f, 10},
            {"FE below 4.230", fordFE, below(4.23f), 10},
            {"FE at 4.230", fordFE, 4.23f, 11},
            {"FE at its row's bore", fordFE, readPistonRow(" 4.249     1.755     11.4cc     12.2:1").bore, 11},
            {"351-400 at 0", ford400, 0.f, 12},
            {"A block below 4.000", moparA, below(4.0f), 13},
            {"A block at 4.000", moparA, 4.0f, 14},
            {"A block below 4.040", moparA, below(4.04f), 14},
            {"A block at a bore read from \"4.040\"", moparA, readPistonRow(" 4.040").bore, 15},
            {"RB Block below 4.320", moparRB, below(4.32f), 16},
            {"B block at 0", moparB, 0.f, 16},
            {"B block at 4.320", moparB, 4.32f, 17},
            {"RB Block at 4.320", moparRB, 4.32f, 17},
            {"wrong case", "ford fe block", 4.23f, 0},
            {"trailing blank", "Ford FE block ", 4.23f, 0},
            {"empty", "", 4.0f, 0},
        });
    }
    // QtTest runs this once per chain_data row.
    void chain() { checkChain(PistonMaker::TRW); }

    // Takes no data rows and runs once with the whole trw record.
    void catalogue() { checkCatalogue(trw); }
};

// Expands to a main that runs every slot of tst_TrwPistons without building a QApplication.
QTEST_APPLESS_MAIN(tst_TrwPistons)
#include "tst_trw.moc"
