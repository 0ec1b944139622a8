/*
 * Pins down the SRP piston catalogue for the pistonchecker.h helpers as a Maker record of nine
 * arms. The record sets noRowInTwoArms and gives every arm but 9 a figureTies count. chain passes
 * chain_data's probes with PistonMaker::SRP to checkChain, and catalogue hands srp to
 * checkCatalogue. The arms' rows add to 263 and each arm's bore counts add to its rows, as in arm
 * 1's 17+24+1+18+17 = 77. figureTies is 1 only on arm 5, whose sequences end the 4.000 group at
 * height 1.100 and dome -12.5 twice. Arm 3's row quoted at -1 pairs its last bore, 4.350, with its
 * lowest height, top dome and top ratio.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// No text stands twice in the maker; the one pair of rows sharing bore, height and dome is
// arm 5's, at 9.0 then 9.1 as the last two 4.000 rows.
const Maker srp{
    .maker = PistonMaker::SRP,
    .rows = 263,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 77,
         .bores = {{4.020f, 17}, {4.030f, 24}, {4.035f, 1}, {4.040f, 18}, {4.060f, 17}},
         .height = {1.062f, 1.675f}, .dome = {-31.0f, 12.0f}, .ratio = {8.4f, 12.8f}, .order = boreHeightDome,
         .quoted = {{1, " 4.020     1.675     12.0cc     11.9:1"}, {0, " 4.030     1.425    -31.0cc      8.5:1"}},
         .figureTies = 0},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 28, .bores = {{4.145f, 8}, {4.155f, 10}, {4.165f, 10}},
         .height = {1.125f, 1.560f}, .dome = {-21.0f, 9.0f}, .ratio = {9.4f, 12.3f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 60,
         .bores = {{4.270f, 1}, {4.280f, 16}, {4.310f, 16}, {4.320f, 14}, {4.350f, 13}},
         .height = {1.245f, 1.765f}, .dome = {-3.0f, 48.0f}, .ratio = {8.2f, 13.1f}, .order = boreHeightDome,
         .quoted = {{-1, " 4.350     1.245     48.0cc     13.1:1"}}, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 39,
         .bores = {{4.500f, 15}, {4.530f, 14}, {4.560f, 5}, {4.600f, 5}},
         .height = {1.120f, 1.645f}, .dome = {-9.0f, 41.0f}, .ratio = {8.9f, 13.0f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 5, .engineTypes = {ford302}, .rows = 19,
         .bores = {{4.000f, 3}, {4.020f, 4}, {4.030f, 4}, {4.040f, 4}, {4.060f, 4}},
         .height = {1.100f, 1.600f}, .dome = {-14.5f, 18.0f}, .ratio = {7.8f, 11.7f}, .order = boreHeightDome,
         .sequences = {{.where = {.bore = 4.000f}, .field = Field::Height, .place = Place::End, .values = {1.100f, 1.100f}},
                       {.where = {.bore = 4.000f}, .field = Field::Dome, .place = Place::End, .values = {-12.5f, -12.5f}},
                       {.where = {.bore = 4.000f}, .field = Field::Ratio, .place = Place::End, .values = {9.0f, 9.1f}}},
         .figureTies = 1},
        {.number = 6, .engineTypes = {ford351W}, .rows = 28,
         .bores = {{4.000f, 1}, {4.020f, 7}, {4.030f, 8}, {4.040f, 7}, {4.060f, 5}},
         .height = {1.430f, 1.784f}, .dome = {-24.0f, 18.0f}, .ratio = {8.6f, 14.7f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 7, .engineTypes = {ford460}, .rows = 8, .bores = {{4.390f, 4}, {4.440f, 4}},
         .height = {1.430f, 1.770f}, .dome = {-28.0f, -3.0f}, .ratio = {9.7f, 12.5f}, .order = boreHeightDome,
         .figureTies = 0},
        // Lists 4.040 and 4.060 beside the 4.030 of its band.
        {.number = 8, .engineTypes = {moparA}, .rows = 3, .bores = {{4.030f, 1}, {4.040f, 1}, {4.060f, 1}},
         .height = {1.670f, 1.670f}, .dome = {-5.0f, -5.0f}, .ratio = {9.6f, 9.7f}, .order = boreHeightDome,
         .inBand = false},
        {.number = 9, .engineTypes = {moparA}, .rows = 1, .bores = {{4.070f, 1}},
         .height = {1.804f, 1.804f}, .dome = {-5.0f, -5.0f}, .ratio = {9.1f, 9.1f},
         .quoted = {{1, " 4.070     1.804     -5.0cc      9.1:1"}}},
    },
};

}  // namespace

// Each private slot is one QtTest case, with chain fed by chain_data's rows.
class tst_SrpPistons : public QObject {
    Q_OBJECT
private slots:
    // No small block reaches an arm below 4.000: a big journal at 0 and a small one just under
    // 4.000 both expect 0. Arm 1 runs from 4.000 to just under 4.125, and arm 2 starts at 4.125.
    // Big blocks reach arm 3 from 0 to just under 4.440, nothing until just under 4.500, then arm
    // 4. The A block splits at 4.040, so arm 8's band ends below its listed 4.040 and 4.060.
    void chain_data()
    {
        // Zero marks probes no arm should answer. These include the 351-400, FE, B and RB Blocks,
        // which no SRP arm lists, and the three names broken by case, a trailing blank or
        // emptiness. The A-block edge is checked with a bore parsed from " 4.040", so it holds for
        // the value a row's text gives.
        chainData({
            {"big journal at 0", sbBig, 0.f, 0},
            {"small journal below 4.000", sbSmall, below(4.0f), 0},
            {"big journal at 4.000", sbBig, 4.0f, 1},
            {"small journal below 4.125", sbSmall, below(4.125f), 1},
            {"small journal at 4.125", sbSmall, 4.125f, 2},
            {"aluminum at 0", bbAluminum, 0.f, 3},
            {"cast iron below 4.440", bbIron, below(4.44f), 3},
            {"cast iron at 4.440", bbIron, 4.44f, 0},
            {"aluminum below 4.500", bbAluminum, below(4.5f), 0},
            {"aluminum at 4.500", bbAluminum, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"351W at 0", ford351W, 0.f, 6},
            {"429-460 at 0", ford460, 0.f, 7},
            {"A block at 0", moparA, 0.f, 8},
            {"A block below 4.040", moparA, below(4.04f), 8},
            {"A block at a bore read from \"4.040\"", moparA, readPistonRow(" 4.040").bore, 9},
            {"351-400 at 4.000", ford400, 4.0f, 0},
            {"FE at 4.130", fordFE, 4.13f, 0},
            {"B block at 4.320", moparB, 4.32f, 0},
            {"RB Block at 4.320", moparRB, 4.32f, 0},
            {"wrong case", "mopar a block", 4.03f, 0},
            {"trailing blank", "Mopar A block ", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    // QtTest runs this once per chain_data row.
    void chain() { checkChain(PistonMaker::SRP); }

    // Takes no data rows and runs once with the whole srp record.
    void catalogue() { checkCatalogue(srp); }
};

// Expands to a main that runs every slot of tst_SrpPistons without building a QApplication.
QTEST_APPLESS_MAIN(tst_SrpPistons)
#include "tst_srp.moc"
