/*
 * Checks the OEM catalogue. chain() runs checkChain over chain_data's engine types, bores and
 * expected arms (0 for none), and catalogue() checks the oem record against OEM's listed rows. OEM
 * splits its rows into seventeen small arms. None of them declares an order, so row order is
 * pinned only where a sequence or a quoted place says so. The dome forms and "0.0" tallies check
 * how zero domes are written in each arm.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// The arm rows sum to 60: 10+4+5+4+4+2+8+2+2+3+3+1+5+1+2+1+3. Arm 1 pins all ten domes in listed
// order, rising from 7.0 to 19.5, then 18.0, then falling to -13.0, so its dome bounds are the
// extremes of that sequence. Arm 13's first two rows hold a dome of 0 written as "0cc", as its
// quoted first row shows. Arms 2, 3 and 14 each expect one row whose dome reads "0.0", and arms 16
// and 17 count every one of their rows in the WholeDome form.
const Maker oem{
    .maker = PistonMaker::OEM,
    .rows = 60,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {ford302}, .rows = 10, .bores = {{4.000f, 10}},
         .height = {1.600f, 1.600f}, .dome = {-13.0f, 19.5f}, .ratio = {7.8f, 11.8f},
         .quoted = {{1, " 4.000     1.600      7.0cc      9.8:1"}},
         .sequences = {{.field = Field::Dome, .values = {7.0f, 9.0f, 13.0f, 15.0f, 19.5f, 18.0f, -3.0f, -4.0f, -8.0f, -13.0f}}}},
        {.number = 2, .engineTypes = {ford351W}, .rows = 4, .bores = {{4.000f, 4}},
         .height = {1.769f, 1.769f}, .dome = {-25.0f, 0.0f}, .ratio = {8.4f, 10.9f},
         .tallies = {{.where = {.domeText = "0.0"}, .rows = 1}}},
        {.number = 3, .engineTypes = {ford400}, .rows = 5, .bores = {{4.000f, 5}},
         .height = {1.647f, 1.647f}, .dome = {0.0f, 13.0f}, .ratio = {8.8f, 10.1f},
         .tallies = {{.where = {.domeText = "0.0"}, .rows = 1}}},
        {.number = 4, .engineTypes = {ford460}, .rows = 4, .bores = {{4.360f, 4}},
         .height = {1.760f, 1.882f}, .dome = {-20.0f, -6.0f}, .ratio = {9.1f, 11.2f},
         .quoted = {{1, " 4.360     1.882    -20.0cc      9.1:1"}}},
        {.number = 5, .engineTypes = {sbSmall, sbBig}, .rows = 4, .bores = {{3.736f, 4}},
         .height = {1.540f, 1.560f}, .dome = {-10.0f, -5.9f}, .ratio = {8.3f, 9.0f}},
        {.number = 6, .engineTypes = {sbSmall, sbBig}, .rows = 2, .bores = {{3.875f, 2}},
         .height = {1.655f, 1.778f}, .dome = {-5.9f, -5.0f}, .ratio = {8.1f, 8.6f}},
        {.number = 7, .engineTypes = {sbSmall, sbBig}, .rows = 8, .bores = {{4.000f, 8}},
         .height = {1.540f, 1.654f}, .dome = {-20.0f, -2.5f}, .ratio = {8.3f, 10.1f}},
        {.number = 8, .engineTypes = {sbSmall, sbBig}, .rows = 2, .bores = {{4.125f, 2}},
         .height = {1.540f, 1.560f}, .dome = {-22.0f, -10.5f}, .ratio = {8.9f, 10.3f}},
        {.number = 9, .engineTypes = {bbIron, bbAluminum}, .rows = 2, .bores = {{4.094f, 1}, {4.125f, 1}},
         .height = {1.747f, 1.747f}, .dome = {12.0f, 12.0f}, .ratio = {7.8f, 7.9f},
         .quoted = {{1, " 4.094     1.747     12.0cc      7.8:1"}}},
        {.number = 10, .engineTypes = {bbIron, bbAluminum}, .rows = 3, .bores = {{4.250f, 3}},
         .height = {1.627f, 1.750f}, .dome = {-4.0f, 12.0f}, .ratio = {7.8f, 8.3f}},
        {.number = 11, .engineTypes = {fordFE}, .rows = 3, .bores = {{4.050f, 3}},
         .height = {1.760f, 1.760f}, .dome = {-12.0f, -5.0f}, .ratio = {8.8f, 9.4f}},
        {.number = 12, .engineTypes = {fordFE}, .rows = 1, .bores = {{4.130f, 1}},
         .height = {1.760f, 1.760f}, .dome = {-12.0f, -12.0f}, .ratio = {9.1f, 9.1f}},
        {.number = 13, .engineTypes = {moparA}, .rows = 5, .bores = {{3.910f, 5}},
         .height = {1.675f, 1.790f}, .dome = {-8.0f, 0.0f}, .ratio = {7.8f, 9.1f},
         .quoted = {{1, " 3.910     1.744        0cc      9.0:1"}},
         .forms = {{WholeDome, 2}},
         .sequences = {{.field = Field::Dome, .place = Place::Start, .values = {0.0f, 0.0f}}}},
        {.number = 14, .engineTypes = {moparA}, .rows = 1, .bores = {{4.000f, 1}},
         .height = {1.576f, 1.576f}, .dome = {0.0f, 0.0f}, .ratio = {8.8f, 8.8f},
         .tallies = {{.where = {.domeText = "0.0"}, .rows = 1}}},
        {.number = 15, .engineTypes = {moparA}, .rows = 2, .bores = {{4.040f, 2}},
         .height = {1.724f, 1.824f}, .dome = {-16.0f, -13.0f}, .ratio = {8.5f, 10.3f}},
        {.number = 16, .engineTypes = {moparB, moparRB}, .rows = 1, .bores = {{4.250f, 1}},
         .height = {1.848f, 1.848f}, .dome = {0.0f, 0.0f}, .ratio = {8.7f, 8.7f},
         .forms = {{WholeDome, 1}}},
        {.number = 17, .engineTypes = {moparB, moparRB}, .rows = 3, .bores = {{4.320f, 3}},
         .height = {1.912f, 1.990f}, .dome = {0.0f, 0.0f}, .ratio = {8.0f, 10.1f},
         .forms = {{WholeDome, 3}}},
    },
};

}  // namespace

class tst_OemPistons : public QObject {
    Q_OBJECT
private slots:
    // One A-block row takes its bore from readPistonRow on a listed row's text. A bore read back
    // from "4.040" must therefore reach arm 15, just as the literal 4.04f does.
    void chain_data()
    {
        // For either journal, 3.875, 4.000 and 4.125 start arms 6, 7 and 8. Big blocks get arm 10
        // from 4.250 and nothing from 4.440, and FE gets arm 12 from 4.130 and nothing from 4.230.
        // The A block starts arms 14 and 15 at 4.000 and 4.040, while B and RB share arms 16 and
        // 17, split at 4.320. Ford 351W still reaches arm 2 at 4.5.
        chainData({
            {"289-302 at 0", ford302, 0.f, 1},
            {"351W at 4.5", ford351W, 4.5f, 2},
            {"351-400 at 0", ford400, 0.f, 3},
            {"429-460 at 0", ford460, 0.f, 4},
            {"small journal at 0", sbSmall, 0.f, 5},
            {"big journal below 3.875", sbBig, below(3.875f), 5},
            {"big journal at 3.875", sbBig, 3.875f, 6},
            {"small journal below 4.000", sbSmall, below(4.0f), 6},
            {"small journal at 4.000", sbSmall, 4.0f, 7},
            {"big journal below 4.125", sbBig, below(4.125f), 7},
            {"big journal at 4.125", sbBig, 4.125f, 8},
            {"cast iron at 0", bbIron, 0.f, 9},
            {"aluminum below 4.250", bbAluminum, below(4.25f), 9},
            {"aluminum at 4.250", bbAluminum, 4.25f, 10},
            {"cast iron below 4.440", bbIron, below(4.44f), 10},
            {"cast iron at 4.440", bbIron, 4.44f, 0},
            {"FE below 4.130", fordFE, below(4.13f), 11},
            {"FE at 4.130", fordFE, 4.13f, 12},
            {"FE below 4.230", fordFE, below(4.23f), 12},
            {"FE at 4.230", fordFE, 4.23f, 0},
            {"A block at 0", moparA, 0.f, 13},
            {"A block below 4.000", moparA, below(4.0f), 13},
            {"A block at 4.000", moparA, 4.0f, 14},
            {"A block below 4.040", moparA, below(4.04f), 14},
            {"A block at 4.040", moparA, 4.04f, 15},
            {"A block at a bore read from \"4.040\"", moparA, readPistonRow(" 4.040     1.724    -16.0cc      8.5:1").bore, 15},
            {"B block below 4.320", moparB, below(4.32f), 16},
            {"RB Block at 0", moparRB, 0.f, 16},
            {"RB Block at 4.320", moparRB, 4.32f, 17},
            {"B block at 4.320", moparB, 4.32f, 17},
            {"wrong case", "ford 289-302", 4.0f, 0},
            {"trailing blank", "SB Chevy - small journal ", 4.0f, 0},
            {"empty", "", 4.0f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::OEM); }

    void catalogue() { checkCatalogue(oem); }
};

// Appless, because only catalogue data is checked and no widgets are made.
QTEST_APPLESS_MAIN(tst_OemPistons)
#include "tst_oem.moc"
