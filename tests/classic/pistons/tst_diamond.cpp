/*
 * Declares the diamond Maker table for PistonMaker::Diamond and tests it through chain and
 * catalogue slots. The table sets noRowInTwoArms, and arms 1 to 6 set figureTies to 0. Arms 7 and
 * 8 both serve moparA, split by bore at 4.040, and each quotes both of its rows, which share a
 * fixed -6.8 cc dome while the ratio rises as height falls. Arm 6's quoted -41.0 cc row is its
 * dome floor: the 4.030 sequence puts it last in that bore, and the tally counts one row at -41.0.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Every arm runs bore up, height down, dome down, and no two of its rows share all three.
const Maker diamond{
    .maker = PistonMaker::Diamond,
    .rows = 294,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 88,
         .bores = {{4.020f, 8}, {4.030f, 31}, {4.035f, 15}, {4.040f, 24}, {4.045f, 2}, {4.060f, 8}},
         .height = {1.000f, 1.550f}, .dome = {-12.0f, 20.0f}, .ratio = {7.4f, 14.7f}, .order = boreHeightDome,
         .quoted = {{1, " 4.020     1.550     -2.8cc     10.2:1"}}, .figureTies = 0},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 57,
         .bores = {{4.125f, 11}, {4.130f, 4}, {4.135f, 2}, {4.145f, 8}, {4.155f, 17}, {4.160f, 8}, {4.165f, 7}},
         .height = {1.000f, 1.550f}, .dome = {-5.0f, 14.0f}, .ratio = {10.0f, 13.7f}, .order = boreHeightDome,
         .quoted = {{1, " 4.125     1.250     14.0cc     12.5:1"}}, .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 30, .bores = {{4.280f, 9}, {4.310f, 14}, {4.320f, 7}},
         .height = {1.120f, 1.765f}, .dome = {-14.5f, 55.0f}, .ratio = {7.7f, 14.1f}, .order = boreHeightDome,
         .quoted = {{1, " 4.280     1.765     55.0cc     13.1:1"}}, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 64,
         .bores = {{4.500f, 17}, {4.530f, 16}, {4.560f, 16}, {4.600f, 15}},
         .height = {1.120f, 1.645f}, .dome = {-30.0f, 44.0f}, .ratio = {7.6f, 14.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.500     1.645     44.0cc     13.2:1"}}, .figureTies = 0},
        // The Ford arms list dishes only.
        {.number = 5, .engineTypes = {ford302}, .rows = 24, .bores = {{4.030f, 12}, {4.035f, 6}, {4.040f, 6}},
         .height = {1.090f, 1.600f}, .dome = {-24.5f, -2.0f}, .ratio = {8.0f, 10.0f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 6, .engineTypes = {ford351W}, .rows = 27, .bores = {{4.030f, 13}, {4.035f, 7}, {4.040f, 7}},
         .height = {1.270f, 1.764f}, .dome = {-41.0f, -2.0f}, .ratio = {8.3f, 12.0f}, .order = boreHeightDome,
         .quoted = {{0, " 4.030     1.270    -41.0cc      8.3:1"}},
         .sequences = {{.where = {.bore = 4.030f}, .field = Field::Dome, .place = Place::End, .values = {-41.0f}}},
         .tallies = {{.where = {.dome = -41.0f}, .rows = 1}}, .figureTies = 0},
        {.number = 7, .engineTypes = {moparA}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.457f, 1.667f}, .dome = {-6.8f, -6.8f}, .ratio = {9.4f, 10.3f}, .order = boreHeightDome,
         .quoted = {{1, " 4.030     1.667     -6.8cc      9.4:1"}, {2, " 4.030     1.457     -6.8cc     10.3:1"}}},
        {.number = 8, .engineTypes = {moparA}, .rows = 2, .bores = {{4.070f, 2}},
         .height = {1.457f, 1.802f}, .dome = {-6.8f, -6.8f}, .ratio = {8.9f, 10.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.070     1.802     -6.8cc      8.9:1"}, {2, " 4.070     1.457     -6.8cc     10.5:1"}}},
    },
};

}  // namespace

class tst_DiamondPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // ford400, fordFE, ford460, moparB and moparRB expect 0 because no arm lists them, and so
        // do a lowercased name and an empty string. The small blocks reach arm 1 at 4.0 and switch
        // to arm 2 at 4.125. The big blocks expect arm 3 below 4.44, 0 from 4.44, and arm 4 at
        // 4.5.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 0},
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"big journal at 4.000", sbBig, 4.0f, 1},
            {"small journal below 4.125", sbSmall, below(4.125f), 1},
            {"small journal at 4.125", sbSmall, 4.125f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"cast iron below 4.500", bbIron, below(4.5f), 0},
            {"cast iron at 4.500", bbIron, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"351W at 0", ford351W, 0.f, 6},
            {"A block at 0", moparA, 0.f, 7},
            {"A block below 4.040", moparA, below(4.04f), 7},
            {"A block at 4.040", moparA, 4.04f, 8},
            {"351-400", ford400, 4.03f, 0},
            {"FE", fordFE, 4.25f, 0},
            {"429-460", ford460, 4.36f, 0},
            {"B block", moparB, 4.35f, 0},
            {"RB Block", moparRB, 4.35f, 0},
            {"wrong case", "mopar a block", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::Diamond); }

    // The table it checks declares 294 rows, 88+57+30+64+24+27+2+2 by arm, with per-bore counts
    // such as arm 2's 11+4+2+8+17+8+7 = 57.
    void catalogue() { checkCatalogue(diamond); }
};

// Builds main without a QApplication; the .moc include supplies the meta-object code for this
// file's Q_OBJECT class.
QTEST_APPLESS_MAIN(tst_DiamondPistons)
#include "tst_diamond.moc"
