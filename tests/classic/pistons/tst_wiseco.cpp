/*
 * Describes the Wiseco piston catalogue by hand and checks the program against it in two ways. The
 * table gives the maker's 312 rows split into thirteen arms. Each arm has the engine types it
 * serves, per-bore row tallies, height, dome and ratio ranges, and a sort order, with sample rows
 * quoted as text and, for arms 4, 7 and 10, explicit value sequences. chain_data lists engine-type
 * and bore pairs with the arm each should reach, and chain runs them through checkChain; catalogue
 * hands the whole table to checkCatalogue. Both checks work on PistonMaker::Wiseco, so the table
 * and the chain rows must describe the same catalogue.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// Bore up, height down, dome down, but for arms 4 and 10, which keep the order they state.
const Maker wiseco{
    .maker = PistonMaker::Wiseco,
    .rows = 312,
    .arms = {
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 93,
         .bores = {{4.004f, 10}, {4.020f, 17}, {4.030f, 29}, {4.035f, 9}, {4.040f, 17}, {4.060f, 11}},
         .height = {1.000f, 1.665f}, .dome = {-20.0f, 13.7f}, .ratio = {7.4f, 12.6f}, .order = boreHeightDome,
         .quoted = {{1, " 4.004     1.550     12.3cc     12.2:1"}, {0, " 4.030     1.550    -20.0cc      8.6:1"}},
         .figureTies = 0},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 111,
         .bores = {{4.125f, 14}, {4.129f, 5}, {4.130f, 3}, {4.135f, 10}, {4.140f, 3}, {4.145f, 17}, {4.155f, 38},
                   {4.160f, 19}, {4.165f, 2}},
         .height = {1.000f, 1.550f}, .dome = {-20.0f, 12.9f}, .ratio = {7.4f, 14.0f}, .order = boreHeightDome,
         .quoted = {{1, " 4.125     1.120     10.4cc     12.9:1"}}, .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 49,
         .bores = {{4.254f, 6}, {4.280f, 10}, {4.310f, 12}, {4.320f, 6}, {4.350f, 7}, {4.375f, 8}},
         .height = {1.120f, 1.760f}, .dome = {-15.0f, 48.4f}, .ratio = {7.7f, 14.0f}, .order = boreHeightDome,
         .quoted = {{1, " 4.254     1.645     48.4cc     12.0:1"}},
         .tallies = {{{.dome = 48.4f}, 25}}, .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 3, .bores = {{4.440f, 3}},
         .height = {1.645f, 1.645f}, .dome = {-2.4f, 45.8f}, .ratio = {8.4f, 12.4f},
         .sequences = {{.field = Field::Dome, .values = {45.8f, -2.4f, 22.0f}}}},
        {.number = 5, .engineTypes = {bbIron, bbAluminum}, .rows = 23,
         .bores = {{4.500f, 10}, {4.530f, 7}, {4.560f, 4}, {4.600f, 2}},
         .height = {1.120f, 1.645f}, .dome = {-15.0f, 45.8f}, .ratio = {8.2f, 14.4f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 6, .engineTypes = {ford302}, .rows = 5, .bores = {{4.030f, 5}},
         .height = {1.085f, 1.600f}, .dome = {-13.0f, 10.0f}, .ratio = {8.0f, 10.3f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 7, .engineTypes = {ford400}, .rows = 3, .bores = {{4.030f, 3}},
         .height = {1.230f, 1.650f}, .dome = {-3.9f, -3.9f}, .ratio = {8.6f, 8.6f}, .order = boreHeightDome,
         .sequences = {{.field = Field::Height, .place = Place::Start, .values = {1.650f}},
                       {.field = Field::Height, .place = Place::End, .values = {1.230f}}}},
        {.number = 8, .engineTypes = {ford460}, .rows = 1, .bores = {{4.390f, 1}},
         .height = {1.756f, 1.756f}, .dome = {-5.4f, -5.4f}, .ratio = {9.3f, 9.3f}},
        {.number = 9, .engineTypes = {ford351W}, .rows = 10, .bores = {{4.020f, 3}, {4.030f, 3}, {4.040f, 3}, {4.060f, 1}},
         .height = {1.769f, 1.769f}, .dome = {-13.8f, -2.2f}, .ratio = {9.4f, 10.6f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 10, .engineTypes = {fordFE}, .rows = 8, .bores = {{4.250f, 4}, {4.265f, 4}},
         .height = {1.655f, 1.755f}, .dome = {-2.9f, 15.9f}, .ratio = {8.0f, 12.2f}, .order = {Key::BoreUp},
         .sequences = {{.where = {.bore = 4.250f}, .field = Field::Height, .values = {1.655f, 1.755f, 1.755f, 1.755f}},
                       {.where = {.bore = 4.250f, .height = 1.755f}, .field = Field::Dome, .values = {8.9f, -2.9f, 15.9f}},
                       {.where = {.bore = 4.265f}, .field = Field::Height, .values = {1.755f, 1.755f, 1.755f, 1.655f}},
                       {.where = {.bore = 4.265f, .height = 1.755f}, .field = Field::Dome, .values = {15.9f, 8.9f, -2.9f}}}},
        // Lists 4.040 and 4.060 outside its band: accepting one leaves the next list empty.
        {.number = 11, .engineTypes = {moparA}, .rows = 3, .bores = {{4.030f, 1}, {4.040f, 1}, {4.060f, 1}},
         .height = {1.665f, 1.665f}, .dome = {-5.5f, -5.5f}, .ratio = {9.5f, 9.6f}, .order = boreHeightDome,
         .inBand = false},
        {.number = 12, .engineTypes = {moparB, moparRB}, .rows = 1, .bores = {{4.350f, 1}},
         .height = {2.030f, 2.030f}, .dome = {-3.2f, -3.2f}, .ratio = {10.0f, 10.0f},
         .quoted = {{1, " 4.350     2.030     -3.2cc     10.0:1"}}},
        {.number = 13, .engineTypes = {fordFE}, .rows = 2, .bores = {{4.145f, 1}, {4.160f, 1}},
         .height = {1.675f, 1.675f}, .dome = {-2.9f, -2.9f}, .ratio = {11.0f, 11.1f}, .order = boreHeightDome},
    },
};

}  // namespace

// A Qt Test class whose private slots are the test functions; QObject and Q_OBJECT let the runner
// find them through the meta-object system, which is why the moc output is included at the end.
class tst_WisecoPistons : public QObject {
    Q_OBJECT
private slots:
    // Data slot for chain: Qt Test runs chain once for each row added here, and each row gives a
    // name, an engine type, a bore and the arm number expected, with 0 meaning no arm.
    void chain_data()
    {
        // Edges come in pairs, just below a bore and at it: a small-journal block under 4.000
        // expects no arm, a big-journal one at 4.000 expects arm 1. An FE block at 4.230 expects
        // arm 10, but below it or at 0 falls to arm 13. An A block under 4.040 expects arm 11, yet
        // at 4.040, including the float parsed from " 4.040", expects none, as arm 11's band note
        // says. The last three rows expect no arm for a type name differing only in case, a
        // trailing blank, or empty.
        chainData({
            {"small journal below 4.000", sbSmall, below(4.0f), 0},
            {"big journal at 4.000", sbBig, 4.0f, 1},
            {"small journal below 4.125", sbSmall, below(4.125f), 1},
            {"big journal at 4.125", sbBig, 4.125f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 4},
            {"cast iron below 4.500", bbIron, below(4.5f), 4},
            {"cast iron at 4.500", bbIron, 4.5f, 5},
            {"289-302 at 0", ford302, 0.f, 6},
            {"351-400 at 0", ford400, 0.f, 7},
            {"429-460 at 0", ford460, 0.f, 8},
            {"351W at 0", ford351W, 0.f, 9},
            {"FE at 4.230", fordFE, 4.23f, 10},
            {"FE below 4.230", fordFE, below(4.23f), 13},
            {"FE at 0", fordFE, 0.f, 13},
            {"A block at 0", moparA, 0.f, 11},
            {"A block below 4.040", moparA, below(4.04f), 11},
            {"A block at a bore read from \"4.040\"", moparA, readPistonRow(" 4.040").bore, 0},
            {"A block at 4.060", moparA, 4.06f, 0},
            {"B block at 0", moparB, 0.f, 12},
            {"B block at 3.000", moparB, 3.0f, 12},
            {"RB Block below 4.320", moparRB, below(4.32f), 0},
            {"RB Block at 4.320", moparRB, 4.32f, 12},
            {"wrong case", "ford 351w", 4.03f, 0},
            {"trailing blank", "Ford 351W ", 4.03f, 0},
            {"empty", "", 4.03f, 0},
        });
    }
    // Qt Test pairs this slot with chain_data by name and calls it once per row, with the Wiseco
    // chain chosen here.
    void chain() { checkChain(PistonMaker::Wiseco); }

    // The table's counts agree with one another: every arm's bore tallies add to its rows, e.g.
    // arm 1 gives 10+17+29+9+17+11 = 93, and the thirteen arm counts add to the maker's 312, so
    // editing one count means keeping the others in step.
    void catalogue() { checkCatalogue(wiseco); }
};

// QTEST_APPLESS_MAIN builds a main that runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(tst_WisecoPistons)
#include "tst_wiseco.moc"
