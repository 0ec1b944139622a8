/*
 * Checks Manley's catalogue. chain() runs checkChain over the chain_data rows, each an engine
 * type, a bore and an expected arm with 0 for none. catalogue() checks the manley record against
 * Manley's listed rows. The ratiosAt helper builds the ratio sequences that fix the row order
 * where arm 2's bore, height and dome tie.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// The ratio a row of arm 2 reads, found by its bore, height and dome.
Sequence ratiosAt(float bore, float height, float dome, std::vector<float> ratios)
{
    // Names a single row by all three figures and gives the ratios expected there in listed order.
    // A list of two therefore pins the order of a tied pair, and a list of one pins one row's
    // ratio.
    return {.where = {.bore = bore, .height = height, .dome = dome}, .field = Field::Ratio, .values = std::move(ratios)};
}

const Maker manley{
    .maker = PistonMaker::Manley,
    .rows = 147,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 66,
         .bores = {{4.030f, 22}, {4.035f, 13}, {4.040f, 17}, {4.060f, 14}},
         .height = {1.000f, 1.560f}, .dome = {-14.5f, 15.6f}, .ratio = {7.6f, 13.6f}, .order = boreHeightDome,
         .quoted = {{1, " 4.030     1.560     15.6cc     13.4:1"}}, .figureTies = 0},
        // Two ties at 4.155 and 15.6 cc, the 13.3 row first; the low ratios at 1.260.
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 28, .bores = {{4.145f, 8}, {4.155f, 17}, {4.160f, 3}},
         .height = {1.000f, 1.560f}, .dome = {-19.0f, 15.6f}, .ratio = {8.6f, 14.3f}, .order = boreHeightDome,
         .quoted = {{0, " 4.145     1.260     15.6cc      9.0:1"}},
         .sequences = {ratiosAt(4.155f, 1.560f, 15.6f, {13.3f, 14.3f}), ratiosAt(4.155f, 1.260f, 15.6f, {13.3f, 9.0f}),
                       ratiosAt(4.145f, 1.260f, 15.6f, {9.0f}), ratiosAt(4.145f, 1.260f, 10.4f, {8.6f}),
                       ratiosAt(4.155f, 1.260f, 10.4f, {8.6f}), ratiosAt(4.145f, 1.425f, 15.6f, {14.2f})},
         .figureTies = 2},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 11,
         .bores = {{4.281f, 3}, {4.311f, 3}, {4.350f, 3}, {4.375f, 2}},
         .height = {1.395f, 1.760f}, .dome = {49.0f, 49.0f}, .ratio = {11.3f, 12.6f}, .order = boreHeightDome,
         .quoted = {{1, " 4.281     1.760     49.0cc     11.3:1"}}, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 40,
         .bores = {{4.500f, 11}, {4.530f, 11}, {4.560f, 9}, {4.600f, 9}},
         .height = {1.270f, 1.645f}, .dome = {-20.0f, 49.0f}, .ratio = {8.4f, 13.2f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 5, .engineTypes = {ford302}, .rows = 2, .bores = {{4.030f, 2}},
         .height = {1.380f, 1.605f}, .dome = {-3.0f, -3.0f}, .ratio = {8.9f, 8.9f}, .order = boreHeightDome,
         .quoted = {{1, " 4.030     1.605     -3.0cc      8.9:1"}, {2, " 4.030     1.380     -3.0cc      8.9:1"}}},
    },
};

}  // namespace

class tst_ManleyPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // Nothing covers big blocks from 4.440 to just under 4.500: both types get 0 there, and
        // cast iron reaches arm 4 only at 4.500. Of the Ford types, only 289-302 has an arm, and
        // it gets one already at 0.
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
            {"351W", ford351W, 4.03f, 0},
            {"351-400", ford400, 4.03f, 0},
            {"FE", fordFE, 4.25f, 0},
            {"429-460", ford460, 4.36f, 0},
            {"A block", moparA, 4.03f, 0},
            {"B block", moparB, 4.35f, 0},
            {"RB Block", moparRB, 4.35f, 0},
            {"wrong case", "ford 289-302", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::Manley); }

    void catalogue() { checkCatalogue(manley); }
};

QTEST_APPLESS_MAIN(tst_ManleyPistons)
#include "tst_manley.moc"
