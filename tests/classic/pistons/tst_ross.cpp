/*
 * Pins down the Ross piston catalogue for the pistonchecker.h helpers. A Maker record gives each
 * of its 13 arms its engine types, row count, bores with per-bore counts, value ranges, row order
 * and sample rows, and a probe table names the arm each engine type and bore should reach.
 * chain_data supplies the probes that chain passes with PistonMaker::Ross to checkChain, and
 * catalogue hands the ross record to checkCatalogue. The figures tie up: the arms' rows add to the
 * maker's 422, and every arm's bore counts add to its rows, as in arm 2's 22+12+12+55+34 = 135.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// A flat top is written "0.0cc"; only arms 6, 11 and 12 hold one.
Tally flatTops(int rows)
{
    // Matches on the dome text alone, and rows is how many matches the arm must hold, so
    // flatTops(0) rules a flat top out of an arm and flatTops(1) asks for one.
    return {.where = {.domeText = "0.0"}, .rows = rows};
}

// Arms 8 and 9 take no flat-top tally, since their dome ranges stop at -5.0, while arm 10's
// reaches 0.5 and still needs flatTops(0). Arms 11 and 12 have domes starting at 0.0, so their
// flat top is their lowest dome. Arm 6's quoted row is its one flat top. Arm 3's quoted first row
// carries both its top height, 1.768, and its top dome, 54.0, the dome its four-row tally counts.
const Maker ross{
    .maker = PistonMaker::Ross,
    .rows = 422,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 141,
         .bores = {{4.003f, 10}, {4.010f, 2}, {4.020f, 13}, {4.030f, 52}, {4.035f, 19}, {4.040f, 29}, {4.060f, 16}},
         .height = {1.018f, 1.683f}, .dome = {-15.0f, 16.4f}, .ratio = {6.7f, 13.9f}, .order = boreHeightDome,
         .quoted = {{1, " 4.003     1.568     15.2cc     13.6:1"}},
         .doubled = {" 4.030     1.545     15.2cc     12.7:1"}, .tallies = {flatTops(0)}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 135,
         .bores = {{4.125f, 22}, {4.130f, 12}, {4.145f, 12}, {4.155f, 55}, {4.165f, 34}},
         .height = {1.000f, 1.683f}, .dome = {-20.0f, 15.2f}, .ratio = {7.9f, 13.9f}, .order = boreHeightDome,
         .tallies = {flatTops(0)}},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 79,
         .bores = {{4.280f, 25}, {4.310f, 28}, {4.320f, 4}, {4.350f, 10}, {4.375f, 12}},
         .height = {1.120f, 1.768f}, .dome = {-11.0f, 54.0f}, .ratio = {5.9f, 14.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.280     1.768     54.0cc     13.1:1"}},
         .tallies = {{.where = {.dome = 54.0f}, .rows = 4}, flatTops(0)}},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 27,
         .bores = {{4.500f, 13}, {4.530f, 3}, {4.560f, 7}, {4.600f, 2}, {4.625f, 2}},
         .height = {1.120f, 1.648f}, .dome = {-11.0f, 51.0f}, .ratio = {6.5f, 15.3f}, .order = boreHeightDome,
         .tallies = {flatTops(0)}},
        {.number = 5, .engineTypes = {ford302}, .rows = 5, .bores = {{4.030f, 5}},
         .height = {1.085f, 1.599f}, .dome = {-12.0f, 11.0f}, .ratio = {8.7f, 11.5f}, .order = boreHeightDome,
         .tallies = {flatTops(0)}},
        {.number = 6, .engineTypes = {ford351W}, .rows = 7, .bores = {{4.030f, 7}},
         .height = {1.085f, 1.757f}, .dome = {-3.0f, 12.0f}, .ratio = {5.0f, 12.5f}, .order = boreHeightDome,
         .quoted = {{0, " 4.030     1.250      0.0cc      6.6:1"}}, .tallies = {flatTops(1)}},
        {.number = 7, .engineTypes = {ford400}, .rows = 6, .bores = {{4.030f, 6}},
         .height = {1.446f, 1.668f}, .dome = {-4.0f, 12.0f}, .ratio = {7.8f, 12.9f}, .order = boreHeightDome,
         .tallies = {flatTops(0)}},
        {.number = 8, .engineTypes = {fordFE}, .rows = 2, .bores = {{4.080f, 2}},
         .height = {1.675f, 1.775f}, .dome = {-5.0f, -5.0f}, .ratio = {10.0f, 10.5f}, .order = boreHeightDome},
        {.number = 9, .engineTypes = {fordFE}, .rows = 2, .bores = {{4.160f, 2}},
         .height = {1.675f, 1.675f}, .dome = {-17.4f, -5.0f}, .ratio = {9.7f, 10.9f}, .order = boreHeightDome,
         .quoted = {{1, " 4.160     1.675     -5.0cc     10.9:1"}, {2, " 4.160     1.675    -17.4cc      9.7:1"}}},
        {.number = 10, .engineTypes = {fordFE}, .rows = 3, .bores = {{4.255f, 2}, {4.263f, 1}},
         .height = {1.675f, 1.775f}, .dome = {-5.0f, 0.5f}, .ratio = {10.7f, 11.4f}, .order = boreHeightDome,
         .tallies = {flatTops(0)}},
        {.number = 11, .engineTypes = {moparA}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.669f, 1.669f}, .dome = {0.0f, 12.5f}, .ratio = {10.1f, 11.7f}, .order = boreHeightDome,
         .tallies = {flatTops(1)}},
        {.number = 12, .engineTypes = {moparA}, .rows = 2, .bores = {{4.070f, 2}},
         .height = {1.804f, 1.804f}, .dome = {0.0f, 12.5f}, .ratio = {9.6f, 11.1f}, .order = boreHeightDome,
         .tallies = {flatTops(1)}},
        // By bore only: within a bore the rows keep the catalogue's own order.
        {.number = 13, .engineTypes = {moparB, moparRB}, .rows = 11, .bores = {{4.350f, 3}, {4.360f, 2}, {4.375f, 6}},
         .height = {1.120f, 2.065f}, .dome = {-3.0f, 14.0f}, .ratio = {7.5f, 13.3f}, .order = {Key::BoreUp},
         .tallies = {flatTops(0)}},
    },
};

}  // namespace

// Each private slot runs as one QtTest case, with chain driven by the rows of chain_data.
class tst_RossPistons : public QObject {
    Q_OBJECT
private slots:
    // Probes pair below(x) with x, so each band opens at its lower edge. A small journal reaches
    // arm 1 at 4.000, a big journal stays there just under 4.125, and 4.125 takes it to arm 2.
    // Cast iron and aluminum share arm 3 from 0 to just under 4.440, reach nothing until just
    // under 4.500, and reach arm 4 from 4.500. The B block has no lower edge and is in arm 13 even
    // at 0 and 3.000, while an RB Block reaches that arm only from 4.320.
    void chain_data()
    {
        // Each entry gives a case name, an engine type, a bore and the arm number expected, with 0
        // where no arm should answer. That covers the 429-460, which no Ross arm lists, and names
        // that differ only in case or are empty, so names must match exactly.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 0},
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 1},
            {"big journal below 4.125", sbBig, below(4.125f), 1},
            {"big journal at 4.125", sbBig, 4.125f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"cast iron below 4.500", bbIron, below(4.5f), 0},
            {"cast iron at 4.500", bbIron, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"351W at 0", ford351W, 0.f, 6},
            {"351-400 at 0", ford400, 0.f, 7},
            {"FE at 0", fordFE, 0.f, 8},
            {"FE below 4.130", fordFE, below(4.13f), 8},
            {"FE at 4.130", fordFE, 4.13f, 9},
            {"FE below 4.230", fordFE, below(4.23f), 9},
            {"FE at 4.230", fordFE, 4.23f, 10},
            {"A block at 0", moparA, 0.f, 11},
            {"A block below 4.040", moparA, below(4.04f), 11},
            {"A block at 4.040", moparA, 4.04f, 12},
            {"RB Block below 4.320", moparRB, below(4.32f), 0},
            {"RB Block at 4.320", moparRB, 4.32f, 13},
            {"B block at 0", moparB, 0.f, 13},
            {"B block at 3.000", moparB, 3.0f, 13},
            {"429-460", ford460, 4.36f, 0},
            {"wrong case", "mopar b block", 4.35f, 0},
            {"empty", "", 4.35f, 0},
        });
    }
    // QtTest runs this once per chain_data row, under that row's name.
    void chain() { checkChain(PistonMaker::Ross); }

    // Takes no data rows and runs once with the whole ross record.
    void catalogue() { checkCatalogue(ross); }
};

// Expands to a main that runs every slot of tst_RossPistons without building a QApplication.
QTEST_APPLESS_MAIN(tst_RossPistons)
#include "tst_ross.moc"
