/*
 * Declares the childsAndAlbert Maker table for PistonMaker::ChildsAndAlbert and tests it through
 * chain and catalogue slots. Beyond bore, height and dome order, it declares two-decimal ratio
 * forms, a doubled row, an arm ordered by ratio with one row out of order, and full height
 * sequences for arms 4 and 7.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// The arm counts sum to 163 (2+77+42+10+13+3+6+4+2+1+3), and arm 2's bores sum to 6+7+32+10+15+7 =
// 77. Arm 1's two quoted rows supply both its TwoDecimalRatio forms and its 8.07 and 8.68 ratio
// bounds. In arm 4 the ratio starts at its 7.2 bound, and the last two rows read 5.6 then 6.8;
// that rise is the 1.283 row named in outOfOrder, which is the last height in the sequence. Arm
// 7's heights come in pairs, and its quoted rows show DishFirst at 1.774: -22.0 cc, then 1.0 cc.
const Maker childsAndAlbert{
    .maker = PistonMaker::ChildsAndAlbert,
    .rows = 163,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 2, .bores = {{3.736f, 2}},
         .height = {1.561f, 1.561f}, .dome = {-12.0f, -5.0f}, .ratio = {8.07f, 8.68f}, .order = boreHeightDome,
         .quoted = {{1, " 3.736     1.561     -5.0cc     8.68:1"}, {2, " 3.736     1.561    -12.0cc     8.07:1"}},
         .forms = {{TwoDecimalRatio, 2}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 77,
         .bores = {{4.003f, 6}, {4.020f, 7}, {4.030f, 32}, {4.035f, 10}, {4.040f, 15}, {4.060f, 7}},
         .height = {1.018f, 1.683f}, .dome = {-28.8f, 16.5f}, .ratio = {6.6f, 13.7f}, .order = boreHeightDome,
         .quoted = {{1, " 4.003     1.568     13.0cc     13.1:1"}},
         .doubled = {" 4.035     1.568     -4.0cc     10.5:1"}},
        {.number = 3, .engineTypes = {sbSmall, sbBig}, .rows = 42, .bores = {{4.125f, 13}, {4.155f, 17}, {4.165f, 12}},
         .height = {1.008f, 1.683f}, .dome = {-30.0f, 13.5f}, .ratio = {7.3f, 13.4f}, .order = boreHeightDome},
        // Its own order: heights as listed, the ratio falling but for the last row (at 1.283).
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 10, .bores = {{4.165f, 10}},
         .height = {1.133f, 1.568f}, .dome = {-5.0f, 8.8f}, .ratio = {5.6f, 7.2f}, .order = {Key::RatioDown},
         .outOfOrder = {{.height = 1.283f}},
         .sequences = {{.field = Field::Height,
                        .values = {1.568f, 1.268f, 1.527f, 1.227f, 1.495f, 1.195f, 1.433f, 1.433f, 1.133f, 1.283f}},
                       {.field = Field::Ratio, .place = Place::Start, .values = {7.2f}},
                       {.field = Field::Ratio, .place = Place::End, .values = {5.6f, 6.8f}}}},
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 13,
         .bores = {{4.250f, 3}, {4.280f, 4}, {4.310f, 5}, {4.375f, 1}},
         .height = {1.398f, 1.768f}, .dome = {-7.0f, 54.0f}, .ratio = {7.3f, 13.0f}, .order = boreHeightDome,
         .quoted = {{0, " 4.280     1.648     54.0cc     13.0:1"}}},
        {.number = 6, .engineTypes = {ford302}, .rows = 3, .bores = {{4.000f, 2}, {4.030f, 1}},
         .height = {1.589f, 1.608f}, .dome = {-12.0f, -4.0f}, .ratio = {8.1f, 8.5f}, .order = boreHeightDome},
        // Dish before dome at each height.
        {.number = 7, .engineTypes = {ford351W}, .rows = 6, .bores = {{4.000f, 2}, {4.030f, 4}},
         .height = {1.713f, 1.774f}, .dome = {-22.0f, 20.0f}, .ratio = {8.7f, 14.2f},
         .order = {Key::BoreUp, Key::HeightDown, Key::DishFirst},
         .quoted = {{1, " 4.000     1.774    -22.0cc      8.7:1"}, {2, " 4.000     1.774      1.0cc     11.2:1"}},
         .sequences = {{.field = Field::Height, .values = {1.774f, 1.774f, 1.757f, 1.757f, 1.713f, 1.713f}}}},
        {.number = 8, .engineTypes = {ford400}, .rows = 4, .bores = {{4.030f, 4}},
         .height = {1.446f, 1.668f}, .dome = {-4.0f, 12.0f}, .ratio = {8.9f, 10.5f}, .order = boreHeightDome},
        {.number = 9, .engineTypes = {ford460}, .rows = 2, .bores = {{4.360f, 2}},
         .height = {1.772f, 1.772f}, .dome = {-15.0f, -2.5f}, .ratio = {10.2f, 11.5f}, .order = boreHeightDome},
        {.number = 10, .engineTypes = {moparA}, .rows = 1, .bores = {{4.000f, 1}},
         .height = {1.675f, 1.675f}, .dome = {-18.0f, -18.0f}, .ratio = {8.5f, 8.5f},
         .quoted = {{1, " 4.000     1.675    -18.0cc      8.5:1"}}},
        {.number = 11, .engineTypes = {moparB, moparRB}, .rows = 3, .bores = {{4.250f, 3}},
         .height = {1.908f, 1.949f}, .dome = {-5.0f, 9.0f}, .ratio = {8.0f, 9.7f}, .order = boreHeightDome,
         .quoted = {{1, " 4.250     1.949      9.0cc      9.7:1"}}},
    },
};

}  // namespace

class tst_ChildsAndAlbertPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // The small-block cases leave a gap. sbBig at below(3.875) expects arm 1, but 3.875, 3.95
        // and below(4.0) expect 0 until 4.0 reaches arm 2 and 4.125 reaches arm 3. The big-block
        // cases expect arm 4 below 4.25, arm 5 at 4.25 and below 4.44, and 0 at 4.44. moparA stops
        // at 4.04, and moparB and moparRB stop at 4.32. fordFE has no arm.
        chainData({
            {"small journal at 0", sbSmall, 0.f, 1},
            {"big journal below 3.875", sbBig, below(3.875f), 1},
            {"big journal at 3.875", sbBig, 3.875f, 0},
            {"small journal at 3.950", sbSmall, 3.95f, 0},
            {"small journal below 4.000", sbSmall, below(4.0f), 0},
            {"small journal at 4.000", sbSmall, 4.0f, 2},
            {"big journal below 4.125", sbBig, below(4.125f), 2},
            {"big journal at 4.125", sbBig, 4.125f, 3},
            {"cast iron at 0", bbIron, 0.f, 4},
            {"aluminum below 4.250", bbAluminum, below(4.25f), 4},
            {"aluminum at 4.250", bbAluminum, 4.25f, 5},
            {"cast iron below 4.440", bbIron, below(4.44f), 5},
            {"cast iron at 4.440", bbIron, 4.44f, 0},
            {"289-302 at 0", ford302, 0.f, 6},
            {"351W at 0", ford351W, 0.f, 7},
            {"351-400 at 0", ford400, 0.f, 8},
            {"429-460 at 0", ford460, 0.f, 9},
            {"FE at 0", fordFE, 0.f, 0},
            {"FE at 4.250", fordFE, 4.25f, 0},
            {"A block at 0", moparA, 0.f, 10},
            {"A block below 4.040", moparA, below(4.04f), 10},
            {"A block at 4.040", moparA, 4.04f, 0},
            {"B block at 0", moparB, 0.f, 11},
            {"RB Block below 4.320", moparRB, below(4.32f), 11},
            {"RB Block at 4.320", moparRB, 4.32f, 0},
            {"B block at 4.320", moparB, 4.32f, 0},
            {"wrong case", "ford 351w", 4.0f, 0},
            {"empty", "", 4.0f, 0},
        });
    }
    // Runs once per chain_data row, with PistonMaker::ChildsAndAlbert as the maker.
    void chain() { checkChain(PistonMaker::ChildsAndAlbert); }

    void catalogue() { checkCatalogue(childsAndAlbert); }
};

// Builds main without a QApplication; the moc include compiles this file's Q_OBJECT class.
QTEST_APPLESS_MAIN(tst_ChildsAndAlbertPistons)
#include "tst_childsandalbert.moc"
