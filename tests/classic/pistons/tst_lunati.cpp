/*
 * Checks Lunati's catalogue through the shared pistoncheck helpers. chain() passes each chain_data
 * row to checkChain, and catalogue() holds the lunati record against Lunati's listed rows. Each
 * row gives an engine type, a bore and an expected arm, with 0 for none.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Every row is written out, so every row is quoted at its place.
const Maker lunati{
    .maker = PistonMaker::Lunati,
    .rows = 25,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 14,
         .bores = {{4.010f, 1}, {4.030f, 7}, {4.060f, 6}},
         .height = {1.210f, 1.550f}, .dome = {-4.0f, 12.5f}, .ratio = {7.5f, 12.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.010     1.510     12.5cc     10.8:1"},
                    {2, " 4.030     1.550     12.5cc     12.4:1"},
                    {3, " 4.030     1.550     -4.0cc     10.0:1"},
                    {4, " 4.030     1.510     12.5cc     10.8:1"},
                    {5, " 4.030     1.420     -4.0cc      7.5:1"},
                    {6, " 4.030     1.250     12.5cc     12.4:1"},
                    {7, " 4.030     1.250     -4.0cc     10.0:1"},
                    {8, " 4.030     1.210     12.5cc     10.9:1"},
                    {9, " 4.060     1.550     12.5cc     12.5:1"},
                    {10, " 4.060     1.550     -4.0cc     10.1:1"},
                    {11, " 4.060     1.420     -4.0cc      7.5:1"},
                    {12, " 4.060     1.250     12.5cc     12.5:1"},
                    {13, " 4.060     1.250     -4.0cc     10.1:1"},
                    {14, " 4.060     1.210     12.5cc     11.0:1"}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 11,
         .bores = {{4.155f, 7}, {4.165f, 3}, {4.185f, 1}},
         .height = {1.000f, 1.550f}, .dome = {-4.0f, 12.0f}, .ratio = {9.5f, 13.4f}, .order = boreHeightDome,
         .quoted = {{1, " 4.155     1.550     12.0cc     13.1:1"},
                    {2, " 4.155     1.550     -4.0cc     10.8:1"},
                    {3, " 4.155     1.420     12.0cc     13.3:1"},
                    {4, " 4.155     1.420     -4.0cc     10.9:1"},
                    {5, " 4.155     1.120     12.0cc     13.3:1"},
                    {6, " 4.155     1.120     -4.0cc     10.9:1"},
                    {7, " 4.155     1.000     12.0cc      9.5:1"},
                    {8, " 4.165     1.420     12.0cc     13.4:1"},
                    {9, " 4.165     1.120     12.0cc     13.4:1"},
                    {10, " 4.165     1.120     -4.0cc     11.0:1"},
                    {11, " 4.185     1.420     -4.0cc     11.1:1"}}},
    },
};

}  // namespace

class tst_LunatiPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // Below 4.000 neither journal gets an arm. From 4.000 to just under 4.125 they get arm 1,
        // and from 4.125 up arm 2, which has no upper edge, as 4.500 shows. Big-block, Ford and
        // Mopar types get nothing.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 0},
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 1},
            {"big journal below 4.125", sbBig, below(4.125f), 1},
            {"big journal at 4.125", sbBig, 4.125f, 2},
            {"small journal at 4.500", sbSmall, 4.5f, 2},
            {"cast iron at 4.250", bbIron, 4.25f, 0},
            {"289-302 at 4.030", ford302, 4.03f, 0},
            {"B block at 4.350", moparB, 4.35f, 0},
            {"wrong case", "sb chevy - big journal", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::Lunati); }

    void catalogue() { checkCatalogue(lunati); }
};

QTEST_APPLESS_MAIN(tst_LunatiPistons)
#include "tst_lunati.moc"
