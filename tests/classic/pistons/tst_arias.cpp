/*
 * Declares what the PistonMaker::Arias listing must hold as the arias Maker table, and tests it
 * from two QtTest slots. The chain slot runs checkChain for each engine-type and bore case that
 * chain_data supplies. The catalogue slot hands the table to checkCatalogue. Each arm states its
 * engine types, its row count and rows per bore, its value bounds, its sort keys and its quoted
 * rows.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Sort keys for arms 5, 8, 9 and 10, each of which has two rows at one bore. Arm 10's quoted rows
// show the effect: -15.0 cc comes before 16.0 cc.
const std::vector<Key> dishFirst{Key::BoreUp, Key::DishFirst};
// Arms 3 and 7 sort by bore alone and declare no order within a bore.
const std::vector<Key> byBore{Key::BoreUp};

// Each of these big-block bores opens with its -4.0 cc pistons.
Sequence opensWithDish(float bore)
{
    // With Place::Start and one value, the first row at this bore must carry the arm's -4.0 cc
    // lower dome bound.
    return {.where = {.bore = bore}, .field = Field::Dome, .place = Place::Start, .values = {-4.0f}};
}

// The arm counts sum to 71 (13+10+30+3+2+1+6+2+2+2), and each arm's per-bore counts sum to its own
// total, e.g. arm 3 gives 11+12+1+5+1 = 30. Arm 3's tallies put two rows at the 50.0 cc dome
// bound, one of them at 4.310, and its quoted 4.375 row holds the other.
const Maker arias{
    .maker = PistonMaker::Arias,
    .rows = 71,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 13, .bores = {{4.030f, 11}, {4.040f, 1}, {4.060f, 1}},
         .height = {1.125f, 1.577f}, .dome = {-5.0f, 17.0f}, .ratio = {7.5f, 13.7f}, .order = boreHeightDome,
         .quoted = {{1, " 4.030     1.577     10.0cc     13.0:1"}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 10, .bores = {{4.155f, 10}},
         .height = {1.125f, 1.560f}, .dome = {-6.0f, 13.0f}, .ratio = {8.7f, 13.7f}, .order = boreHeightDome},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 30,
         .bores = {{4.280f, 11}, {4.310f, 12}, {4.320f, 1}, {4.350f, 5}, {4.375f, 1}},
         .height = {1.395f, 1.765f}, .dome = {-4.0f, 50.0f}, .ratio = {7.3f, 12.5f}, .order = byBore,
         .quoted = {{-1, " 4.375     1.640     50.0cc     12.5:1"}},
         .sequences = {opensWithDish(4.280f), opensWithDish(4.310f), opensWithDish(4.350f)},
         .tallies = {{.where = {.dome = 50.0f}, .rows = 2}, {.where = {.bore = 4.310f, .dome = 50.0f}, .rows = 1}}},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 3, .bores = {{4.500f, 3}},
         .height = {1.395f, 1.650f}, .dome = {-4.0f, 46.0f}, .ratio = {8.6f, 12.7f}, .order = boreHeightDome},
        {.number = 5, .engineTypes = {ford302}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.531f, 1.600f}, .dome = {-5.0f, 20.0f}, .ratio = {8.6f, 9.6f}, .order = dishFirst},
        {.number = 6, .engineTypes = {ford460}, .rows = 1, .bores = {{4.390f, 1}},
         .height = {1.750f, 1.750f}, .dome = {-3.0f, -3.0f}, .ratio = {9.4f, 9.4f},
         .quoted = {{1, " 4.390     1.750     -3.0cc      9.4:1"}}},
        {.number = 7, .engineTypes = {fordFE}, .rows = 6, .bores = {{4.250f, 2}, {4.264f, 4}},
         .height = {1.602f, 1.772f}, .dome = {-4.0f, 9.0f}, .ratio = {7.3f, 11.8f}, .order = byBore},
        {.number = 8, .engineTypes = {ford400}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.636f, 1.656f}, .dome = {-2.0f, 14.0f}, .ratio = {9.7f, 12.5f}, .order = dishFirst},
        {.number = 9, .engineTypes = {moparA}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.645f, 1.710f}, .dome = {-6.0f, 7.0f}, .ratio = {6.6f, 8.3f}, .order = dishFirst},
        {.number = 10, .engineTypes = {moparB, moparRB}, .rows = 2, .bores = {{4.350f, 2}},
         .height = {2.057f, 2.058f}, .dome = {-15.0f, 16.0f}, .ratio = {12.4f, 13.3f}, .order = dishFirst,
         .quoted = {{1, " 4.350     2.057    -15.0cc     12.4:1"}, {2, " 4.350     2.058     16.0cc     13.3:1"}}},
    },
};

}  // namespace

class tst_AriasPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // Cases pair a bound with below() of it. For example, bbAluminum at below(4.44) expects
        // arm 3, but at 4.44 it expects 0, a number no arm carries. 'FE at 4.600' still expects
        // arm 7, though arm 7 lists only bores 4.250 and 4.264.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 0},
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 1},
            {"big journal below 4.125", sbBig, below(4.125f), 1},
            {"small journal at 4.125", sbSmall, 4.125f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"cast iron below 4.500", bbIron, below(4.5f), 0},
            {"cast iron at 4.500", bbIron, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"429-460 at 0", ford460, 0.f, 6},
            {"FE at 0", fordFE, 0.f, 7},
            {"FE at 4.600", fordFE, 4.6f, 7},
            {"351-400 at 0", ford400, 0.f, 8},
            {"351W at 0", ford351W, 0.f, 0},
            {"351W at 4.030", ford351W, 4.03f, 0},
            {"A block at 0", moparA, 0.f, 9},
            {"RB Block below 4.320", moparRB, below(4.32f), 0},
            {"RB Block at 4.320", moparRB, 4.32f, 10},
            {"B block at 0", moparB, 0.f, 10},
            {"B block at 3.000", moparB, 3.0f, 10},
            {"wrong case", "mopar b block", 4.35f, 0},
            {"empty", "", 4.35f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::Arias); }

    void catalogue() { checkCatalogue(arias); }
};

// Builds main without a QApplication. The moc include below is needed because this Q_OBJECT class
// is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_AriasPistons)
#include "tst_arias.moc"
