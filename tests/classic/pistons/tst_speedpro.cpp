/*
 * Pins down the SpeedPro piston catalogue for the pistonchecker.h helpers as an 18-arm Maker
 * record and probes its engine-type and bore bands. chain passes chain_data's probes with
 * PistonMaker::SpeedPro to checkChain, and catalogue hands speedPro to checkCatalogue.
 * firstArmIsTrws asks pistonRows for SpeedPro and TRW at the same big-journal bore and compares
 * where the results point. Arm 1 counts rows per bore, while the other arms list bores without
 * counts, so arm totals carry the figures and add to the maker's 207. Arm 9's two forms, 18 rows
 * and 5 rows, cover all 23 of its rows.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Matches the dome text, not its value. A dome written whole, like the "0cc" in arm 7's quoted
// row, shows no "0.0" text. Arms 14, 16 and 18 each expect one match, and arm 18's flat row is its
// lowest dome, since its range starts at 0.0.
const Filter zeroDome{.domeText = "0.0"};

// In arm 3 both exceptions carry the lowest dome, -21.1, at height 1.560, one under bore 4.000 and
// one under 4.030. Each sequence places that dome at the start of its bore-and-height group. In
// arm 7 the 4.280 and 4.310 groups both end on domes 38.5 then 0.0. Its quoted "0cc" row, height
// 1.645 at bore 4.280, is the last row of the 4.280 group those sequences describe. Arm 1's forms
// give all ten rows a whole dome, a two-decimal ratio and blanks for the colon, as "-10cc" and
// "8.57  " show.
const Maker speedPro{
    .maker = PistonMaker::SpeedPro,
    .rows = 207,
    .arms = {
        // The same ten rows as TRW's arm 1, held once in TRW's file.
        {.number = 1, .engineTypes = {sbBig}, .rows = 10,
         .bores = {{3.736f, 2}, {3.756f, 2}, {3.766f, 2}, {3.776f, 2}, {3.796f, 2}},
         .height = {1.560f, 1.560f}, .dome = {-11.0f, -10.0f}, .ratio = {8.52f, 8.80f}, .order = boreHeightDome,
         .quoted = {{1, " 3.736     1.560      -10cc     8.57  "}},
         .forms = {{WholeDome | TwoDecimalRatio | BlanksForColon, 10}}},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 7, .bores = {{3.875f}, {3.905f}, {3.935f}},
         .height = {1.675f, 1.810f}, .dome = {-3.4f, 19.3f}, .ratio = {8.8f, 12.5f}, .order = boreHeightDome,
         .quoted = {{1, " 3.875     1.800     19.3cc     11.7:1"}}},
        {.number = 3, .engineTypes = {sbSmall, sbBig}, .rows = 37, .bores = {{4.000f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.250f, 1.805f}, .dome = {-21.1f, 19.3f}, .ratio = {7.6f, 12.6f}, .order = boreHeightDome,
         .outOfOrder = {{.bore = 4.000f, .height = 1.560f, .dome = -21.1f}, {.bore = 4.030f, .height = 1.560f, .dome = -21.1f}},
         .quoted = {{1, " 4.000     1.805     19.3cc     12.5:1"}},
         .sequences = {{.where = {.bore = 4.000f, .height = 1.560f}, .field = Field::Dome, .place = Place::Start, .values = {-21.1f}},
                       {.where = {.bore = 4.030f, .height = 1.560f}, .field = Field::Dome, .place = Place::Start, .values = {-21.1f}}}},
        {.number = 4, .engineTypes = {sbSmall, sbBig}, .rows = 8, .bores = {{4.125f}, {4.155f}, {4.185f}},
         .height = {1.420f, 1.575f}, .dome = {-3.4f, 7.8f}, .ratio = {10.9f, 13.6f}, .order = boreHeightDome},
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 1, .bores = {{4.123f}},
         .height = {1.760f, 1.760f}, .dome = {46.9f, 46.9f}, .ratio = {10.5f, 10.5f}},
        {.number = 6, .engineTypes = {bbIron, bbAluminum}, .rows = 1, .bores = {{4.153f}},
         .height = {1.760f, 1.760f}, .dome = {45.9f, 45.9f}, .ratio = {10.5f, 10.5f}},
        // The 4.310 group's last two rows follow its 1.640 row.
        {.number = 7, .engineTypes = {bbIron, bbAluminum}, .rows = 21,
         .bores = {{4.250f}, {4.251f}, {4.280f}, {4.281f}, {4.310f}, {4.311f}, {4.350f}, {4.375f}},
         .height = {1.640f, 1.756f}, .dome = {-8.0f, 50.0f}, .ratio = {7.5f, 12.7f}, .order = boreHeightDome,
         .outOfOrder = {{.bore = 4.310f, .height = 1.645f}},
         .quoted = {{0, " 4.280     1.645        0cc      8.1:1"}},
         .forms = {{WholeDome, 2}},
         .sequences = {{.where = {.bore = 4.280f}, .field = Field::Height, .place = Place::End, .values = {1.645f, 1.645f}},
                       {.where = {.bore = 4.280f}, .field = Field::Dome, .place = Place::End, .values = {38.5f, 0.0f}},
                       {.where = {.bore = 4.310f}, .field = Field::Height, .place = Place::End, .values = {1.640f, 1.645f, 1.645f}},
                       {.where = {.bore = 4.310f}, .field = Field::Dome, .place = Place::End, .values = {38.5f, 0.0f}}}},
        {.number = 8, .engineTypes = {bbIron, bbAluminum}, .rows = 2, .bores = {{4.500f}, {4.530f}},
         .height = {1.520f, 1.520f}, .dome = {0.0f, 0.0f}, .ratio = {7.0f, 7.1f}, .order = boreHeightDome,
         .forms = {{WholeDome, 2}}},
        {.number = 9, .engineTypes = {ford302}, .rows = 23, .bores = {{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.600f, 1.605f}, .dome = {-7.4f, 10.4f}, .ratio = {8.4f, 10.5f}, .order = boreHeightDome,
         .quoted = {{1, " 4.000     1.605     -2.7cc     8.9:1"}},
         .forms = {{RatioOneLeft, 18}, {RatioOneLeft | WholeDome, 5}},
         .tallies = {{{.height = 1.602f, .domeText = "10"}, 5}}},
        {.number = 10, .engineTypes = {ford351W}, .rows = 20, .bores = {{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.736f, 1.772f}, .dome = {-16.9f, 4.7f}, .ratio = {8.5f, 11.9f}, .order = boreHeightDome},
        {.number = 11, .engineTypes = {ford400}, .rows = 12, .bores = {{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.645f, 1.647f}, .dome = {-2.0f, 21.5f}, .ratio = {8.6f, 11.2f}, .order = boreHeightDome},
        {.number = 12, .engineTypes = {fordFE}, .rows = 8, .bores = {{4.050f}, {4.070f}, {4.080f}, {4.090f}, {4.110f}},
         .height = {1.775f, 1.776f}, .dome = {-10.0f, 11.8f}, .ratio = {9.5f, 12.0f}, .order = boreHeightDome},
        {.number = 13, .engineTypes = {fordFE}, .rows = 8, .bores = {{4.130f}, {4.160f}, {4.170f}, {4.190f}},
         .height = {1.674f, 1.674f}, .dome = {-12.7f, -10.3f}, .ratio = {10.0f, 10.4f}, .order = boreHeightDome},
        {.number = 14, .engineTypes = {ford460}, .rows = 17, .bores = {{4.360f}, {4.380f}, {4.390f}, {4.400f}, {4.420f}},
         .height = {1.752f, 1.890f}, .dome = {-22.0f, 12.1f}, .ratio = {9.3f, 13.2f}, .order = boreHeightDome,
         .tallies = {{zeroDome, 1}}},
        {.number = 15, .engineTypes = {moparA}, .rows = 4, .bores = {{3.910f}, {3.940f}, {3.950f}, {3.970f}},
         .height = {1.759f, 1.759f}, .dome = {-1.5f, -1.5f}, .ratio = {8.1f, 8.3f}, .order = boreHeightDome},
        // Lists 4.040 and 4.060 beside the bores of its band.
        {.number = 16, .engineTypes = {moparA}, .rows = 19, .bores = {{4.000f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.591f, 1.660f}, .dome = {-10.9f, 0.0f}, .ratio = {7.8f, 9.5f}, .order = boreHeightDome,
         .tallies = {{zeroDome, 1}}, .inBand = false},
        {.number = 17, .engineTypes = {moparA}, .rows = 3, .bores = {{4.040f}, {4.070f}, {4.080f}},
         .height = {1.740f, 1.740f}, .dome = {-3.0f, -3.0f}, .ratio = {8.0f, 8.2f}, .order = boreHeightDome},
        {.number = 18, .engineTypes = {moparB, moparRB}, .rows = 6, .bores = {{4.250f}, {4.280f}, {4.290f}, {4.310f}},
         .height = {1.915f, 1.920f}, .dome = {0.0f, 22.2f}, .ratio = {8.5f, 10.2f}, .order = boreHeightDome,
         .tallies = {{zeroDome, 1}}},
    },
};

}  // namespace

// Each private slot is one QtTest case, with chain fed by chain_data's rows.
class tst_SpeedProPistons : public QObject {
    Q_OBJECT
private slots:
    // A big journal reaches arm 1 below 3.875, while a small journal at 0 or 3.736 already reaches
    // arm 2, since arm 1 lists big journals only. Big blocks split four ways: arm 5 below 4.125,
    // arm 6 to just under 4.250, arm 7 to just under 4.440, nothing until 4.500, then arm 8. The A
    // block splits at 4.000 and 4.040, placing arm 16's band at 4.000 to just under 4.040.
    void chain_data()
    {
        // A bore parsed from " 4.040" lands in arm 17 while below(4.04) stays in arm 16, so the
        // edge holds for the value a row's text yields. Zero is expected for the FE from 4.230 and
        // for the RB Block from 4.320, though the B block stays in arm 18 even at 4.500. It is
        // also expected for the three names broken by case, a trailing blank or emptiness.
        chainData({
            {"big journal at 0", sbBig, 0.f, 1},
            {"big journal below 3.875", sbBig, below(3.875f), 1},
            {"big journal at 3.875", sbBig, 3.875f, 2},
            {"small journal at 0", sbSmall, 0.f, 2},
            {"small journal at 3.736", sbSmall, 3.736f, 2},
            {"big journal below 4.000", sbBig, below(4.0f), 2},
            {"small journal at 4.000", sbSmall, 4.0f, 3},
            {"big journal below 4.125", sbBig, below(4.125f), 3},
            {"big journal at 4.125", sbBig, 4.125f, 4},
            {"cast iron at 0", bbIron, 0.f, 5},
            {"aluminum below 4.125", bbAluminum, below(4.125f), 5},
            {"aluminum at 4.125", bbAluminum, 4.125f, 6},
            {"cast iron below 4.250", bbIron, below(4.25f), 6},
            {"cast iron at 4.250", bbIron, 4.25f, 7},
            {"cast iron below 4.440", bbIron, below(4.44f), 7},
            {"cast iron at 4.440", bbIron, 4.44f, 0},
            {"aluminum below 4.500", bbAluminum, below(4.5f), 0},
            {"aluminum at 4.500", bbAluminum, 4.5f, 8},
            {"289-302 at 0", ford302, 0.f, 9},
            {"351W at 0", ford351W, 0.f, 10},
            {"351-400 at 0", ford400, 0.f, 11},
            {"FE below 4.130", fordFE, below(4.13f), 12},
            {"FE at 4.130", fordFE, 4.13f, 13},
            {"FE below 4.230", fordFE, below(4.23f), 13},
            {"FE at 4.230", fordFE, 4.23f, 0},
            {"429-460 at 0", ford460, 0.f, 14},
            {"A block below 4.000", moparA, below(4.0f), 15},
            {"A block at 4.000", moparA, 4.0f, 16},
            {"A block at 4.030", moparA, 4.03f, 16},
            {"A block below 4.040", moparA, below(4.04f), 16},
            {"A block at a bore read from \"4.040\"", moparA, readPistonRow(" 4.040").bore, 17},
            {"B block at 0", moparB, 0.f, 18},
            {"B block at 4.500", moparB, 4.5f, 18},
            {"RB Block below 4.320", moparRB, below(4.32f), 18},
            {"RB Block at 4.320", moparRB, 4.32f, 0},
            {"wrong case", "mopar b block", 4.0f, 0},
            {"trailing blank", "Mopar B block ", 4.0f, 0},
            {"empty", "", 4.0f, 0},
        });
    }
    // QtTest runs this once per chain_data row.
    void chain() { checkChain(PistonMaker::SpeedPro); }

    // Takes no data rows and runs once with the whole speedPro record.
    void catalogue() { checkCatalogue(speedPro); }

    // Arm 1 names TRW's arm 1: the very same rows, held once.
    void firstArmIsTrws()
    {
        // 3.736 is the lowest bore of arm 1 in both makers, and a big journal reaches arm 1 at
        // that bore in each.
        const auto speedPro = pistonRows(PistonMaker::SpeedPro, sbBig, 3.736f);
        const auto trw = pistonRows(PistonMaker::TRW, sbBig, 3.736f);
        // Ten rows, arm 1's whole count.
        QCOMPARE(speedPro.size(), std::size_t(10));
        // Comparing data() pointers rather than contents demands that both results view the same
        // storage, so an equal copy of the rows would fail.
        QCOMPARE(speedPro.data(), trw.data());
    }
};

// Expands to a main that runs every slot of tst_SpeedProPistons without building a QApplication.
QTEST_APPLESS_MAIN(tst_SpeedProPistons)
#include "tst_speedpro.moc"
