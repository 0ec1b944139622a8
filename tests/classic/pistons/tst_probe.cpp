/*
 * Checks Probe's catalogue. chain() feeds each chain_data row (engine type, bore, expected arm,
 * with 0 for none) to checkChain, and catalogue() holds the probe record against Probe's listed
 * rows. The totals add up from bore counts to arms to maker: arm 1's 4+21+12+6 give 43, and the
 * arms' 43+29+29+8+12+20+4 give 145. Arm 7 spells out all four rows through two sequences: heights
 * 1.668, 1.668, 1.446, 1.446 against domes 12, -4, 12, -4, so the dome falls within each height.
 * Its two quoted rows are the first pair.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Every arm runs bore up, height down, dome down, with no two rows sharing all three; the
// big-block arms list domes only and the 289-302 and 351W arms dishes only (their dome bounds).
const Maker probe{
    .maker = PistonMaker::Probe,
    .rows = 145,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 43,
         .bores = {{4.003f, 4}, {4.030f, 21}, {4.040f, 12}, {4.060f, 6}},
         .height = {1.125f, 1.683f}, .dome = {-15.0f, 16.4f}, .ratio = {9.4f, 13.3f}, .order = boreHeightDome,
         .quoted = {{1, " 4.003     1.568     13.0cc     13.1:1"}}, .figureTies = 0},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 29, .bores = {{4.125f, 4}, {4.155f, 15}, {4.165f, 10}},
         .height = {1.008f, 1.683f}, .dome = {-1.0f, 13.5f}, .ratio = {11.6f, 12.6f}, .order = boreHeightDome,
         .quoted = {{1, " 4.125     1.568     10.0cc     12.5:1"}}, .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 29,
         .bores = {{4.280f, 9}, {4.310f, 10}, {4.320f, 1}, {4.350f, 3}, {4.375f, 6}},
         .height = {1.273f, 1.768f}, .dome = {37.5f, 54.0f}, .ratio = {11.6f, 14.1f}, .order = boreHeightDome,
         .quoted = {{1, " 4.280     1.768     54.0cc     13.1:1"}}, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 8, .bores = {{4.500f, 4}, {4.530f, 2}, {4.560f, 2}},
         .height = {1.273f, 1.648f}, .dome = {40.5f, 47.5f}, .ratio = {14.7f, 15.0f}, .order = boreHeightDome,
         .quoted = {{1, " 4.500     1.648     47.5cc     14.9:1"}}, .figureTies = 0},
        {.number = 5, .engineTypes = {ford302}, .rows = 12, .bores = {{4.000f, 1}, {4.030f, 6}, {4.040f, 5}},
         .height = {1.090f, 1.600f}, .dome = {-15.8f, -4.0f}, .ratio = {7.7f, 9.8f}, .order = boreHeightDome,
         .quoted = {{1, " 4.000     1.180    -12.6cc      8.9:1"}}, .figureTies = 0},
        {.number = 6, .engineTypes = {ford351W}, .rows = 20, .bores = {{4.030f, 10}, {4.040f, 10}},
         .height = {1.090f, 1.600f}, .dome = {-22.0f, -4.0f}, .ratio = {8.7f, 12.7f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 7, .engineTypes = {ford400}, .rows = 4, .bores = {{4.030f, 4}},
         .height = {1.446f, 1.668f}, .dome = {-4.0f, 12.0f}, .ratio = {8.9f, 10.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.030     1.668     12.0cc     10.5:1"}, {2, " 4.030     1.668     -4.0cc      8.9:1"}},
         .sequences = {{.field = Field::Height, .values = {1.668f, 1.668f, 1.446f, 1.446f}},
                       {.field = Field::Dome, .values = {12.0f, -4.0f, 12.0f, -4.0f}}},
         .figureTies = 0},
    },
};

}  // namespace

class tst_ProbePistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // Small journal at 5 still reaches arm 2. Big blocks get arm 3 below 4.440, nothing from
        // 4.440 to just under 4.500, and arm 4 from 4.500. Ford 289-302, 351W and 351-400 each
        // have their own arm, reached already at 0, while FE, 429-460 and Mopar get none. The type
        // must be spelled exactly.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 0},
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 1},
            {"big journal below 4.125", sbBig, below(4.125f), 1},
            {"big journal at 4.125", sbBig, 4.125f, 2},
            {"small journal at 5", sbSmall, 5.f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"cast iron below 4.500", bbIron, below(4.5f), 0},
            {"cast iron at 4.500", bbIron, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"351W at 0", ford351W, 0.f, 6},
            {"351-400 at 0", ford400, 0.f, 7},
            {"FE at 4.230", fordFE, 4.23f, 0},
            {"429-460 at 4.360", ford460, 4.36f, 0},
            {"A block at 4.000", moparA, 4.0f, 0},
            {"B block at 4.320", moparB, 4.32f, 0},
            {"RB Block at 4.320", moparRB, 4.32f, 0},
            {"wrong case", "ford 351w", 4.03f, 0},
            {"trailing blank", "Ford 351W ", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::Probe); }

    void catalogue() { checkCatalogue(probe); }
};

// Appless, because only catalogue data is checked and no widgets are made.
QTEST_APPLESS_MAIN(tst_ProbePistons)
#include "tst_probe.moc"
