/*
 * Checks JE's piston catalogue against the record je and the arm chosen for each engine type and
 * bore. chain_data gives rows of name, engine type, bore and expected arm number, and chain()
 * hands JE to checkChain, which runs once for each row. catalogue() passes je to checkCatalogue.
 * That record holds the totals, the bore counts, the bounds, the quoted rows and the tallies that
 * the listed rows must meet.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Bore up, height down, dome down; on a tie of all three the higher ratio first.
const std::vector<Key> jeOrder{Key::BoreUp, Key::HeightDown, Key::DomeDown, Key::RatioDown};

// The counts must add up at both levels. Arm 1's bore counts 1+13+2+38+16+29+5+9 give its 113
// rows, and the arms' 113+105+60+1+81+18+19+4+10 give the maker's 411. In arm 1, two pairs share
// bore, height and dome, 4.020/1.250 at 13.0 and at -5.0 cc, which is why figureTies is 2. Arm 4
// holds one row, so its bounds are single values and it sets no order. The 289-302 and 351W arms
// each quote a 4.020/1.600/-5.0cc row, and the two differ only in ratio, 8.6 against 11.4.
const Maker je{
    .maker = PistonMaker::JE,
    .rows = 411,
    .noRowInTwoArms = true,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 113,
         .bores = {{4.005f, 1}, {4.020f, 13}, {4.025f, 2}, {4.030f, 38}, {4.035f, 16}, {4.040f, 29}, {4.045f, 5}, {4.060f, 9}},
         .height = {1.000f, 1.560f}, .dome = {-31.0f, 13.0f}, .ratio = {8.0f, 13.4f}, .order = jeOrder,
         .quoted = {{1, " 4.005     1.187      5.0cc     11.8:1"}, {0, " 4.030     1.550      0.0cc     10.5:1"}},
         .tallies = {{{.domeText = "0.0"}, 2},
                     {{.bore = 4.020f, .height = 1.250f, .dome = 13.0f}, 2},
                     {{.bore = 4.020f, .height = 1.250f, .dome = -5.0f}, 2}},
         .figureTies = 2},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 105,
         .bores = {{4.125f, 21}, {4.130f, 13}, {4.135f, 9}, {4.145f, 21}, {4.155f, 25}, {4.165f, 16}},
         .height = {1.000f, 1.550f}, .dome = {-36.0f, 13.0f}, .ratio = {8.3f, 13.3f}, .order = jeOrder, .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 60,
         .bores = {{4.255f, 1}, {4.280f, 15}, {4.310f, 17}, {4.320f, 9}, {4.350f, 9}, {4.375f, 8}, {4.380f, 1}},
         .height = {1.120f, 1.765f}, .dome = {-14.5f, 54.0f}, .ratio = {7.6f, 14.0f}, .order = jeOrder, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 1, .bores = {{4.440f, 1}},
         .height = {1.645f, 1.645f}, .dome = {-3.0f, -3.0f}, .ratio = {8.4f, 8.4f},
         .quoted = {{1, " 4.440     1.645     -3.0cc      8.4:1"}}},
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 81,
         .bores = {{4.500f, 24}, {4.530f, 20}, {4.560f, 18}, {4.600f, 19}},
         .height = {1.120f, 1.645f}, .dome = {-28.0f, 44.0f}, .ratio = {6.9f, 14.5f}, .order = jeOrder, .figureTies = 0},
        {.number = 6, .engineTypes = {ford302}, .rows = 18, .bores = {{4.020f, 7}, {4.030f, 7}, {4.040f, 4}},
         .height = {1.100f, 1.600f}, .dome = {-26.5f, 18.0f}, .ratio = {7.7f, 11.6f}, .order = jeOrder,
         .quoted = {{0, " 4.020     1.600     -5.0cc      8.6:1"}}, .figureTies = 0},
        {.number = 7, .engineTypes = {ford351W}, .rows = 19, .bores = {{4.020f, 5}, {4.030f, 9}, {4.040f, 5}},
         .height = {1.280f, 1.774f}, .dome = {-30.0f, 13.0f}, .ratio = {8.6f, 13.5f}, .order = jeOrder,
         .quoted = {{0, " 4.020     1.600     -5.0cc     11.4:1"}}, .figureTies = 0},
        {.number = 8, .engineTypes = {fordFE}, .rows = 4, .bores = {{4.250f, 4}},
         .height = {1.670f, 1.770f}, .dome = {-16.0f, 6.0f}, .ratio = {10.0f, 12.0f}, .order = jeOrder, .figureTies = 0},
        {.number = 9, .engineTypes = {ford460}, .rows = 10, .bores = {{4.390f, 6}, {4.440f, 4}},
         .height = {1.350f, 1.770f}, .dome = {-39.0f, -3.0f}, .ratio = {9.4f, 12.9f}, .order = jeOrder, .figureTies = 0},
    },
};

}  // namespace

class tst_JePistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // Arms are numbered from 1, so 0 marks a case where no arm is expected. These rows set the
        // bands. Big journal from 4.000 and small journal below 4.125 reach arm 1, and small
        // journal from 4.125 reaches arm 2. Cast iron below 4.440 takes arm 3, both big blocks
        // from 4.440 to just under 4.500 take arm 4, and aluminum from 4.500 takes arm 5. FE is
        // served only from 4.230. The type must match exactly, as the wrong-case, trailing-blank
        // and empty rows show.
        chainData({
            {"big journal below 4.000", sbBig, below(4.0f), 0},
            {"big journal at 4.000", sbBig, 4.0f, 1},
            {"small journal below 4.125", sbSmall, below(4.125f), 1},
            {"small journal at 4.125", sbSmall, 4.125f, 2},
            {"small journal at 0", sbSmall, 0.f, 0},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"cast iron below 4.440", bbIron, below(4.44f), 3},
            {"cast iron at 4.440", bbIron, 4.44f, 4},
            {"aluminum below 4.500", bbAluminum, below(4.5f), 4},
            {"aluminum at 4.500", bbAluminum, 4.5f, 5},
            {"289-302 at 0", ford302, 0.f, 6},
            {"351W at 0", ford351W, 0.f, 7},
            {"FE below 4.230", fordFE, below(4.23f), 0},
            {"FE at 4.230", fordFE, 4.23f, 8},
            {"429-460 at 0", ford460, 0.f, 9},
            {"351-400", ford400, 4.0f, 0},
            {"A block", moparA, 4.0f, 0},
            {"B block", moparB, 4.32f, 0},
            {"RB Block", moparRB, 4.32f, 0},
            {"wrong case", "bb chevy - aluminum", 4.5f, 0},
            {"trailing blank", "BB Chevy - Aluminum ", 4.5f, 0},
            {"empty", "", 4.5f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::JE); }

    void catalogue() { checkCatalogue(je); }
};

// QTEST_APPLESS_MAIN runs the slots without creating a Qt application object, because nothing here
// builds widgets.
QTEST_APPLESS_MAIN(tst_JePistons)
#include "tst_je.moc"
