/*
 * Declares the brc Maker table for PistonMaker::BRC and tests it with the same chain and catalogue
 * slots used for the other makers. Its bores give no row counts, every arm sets figureTies to 0,
 * and arm 1 declares one doubled row.
 */
#include "pistonchecker.h"

using namespace pistoncheck;

namespace {

// One 38-character string serves quoted positions 12 and 13 and the doubled list, so the repeated
// row is written once and the three entries cannot drift apart.
const std::string doubledRow = " 4.030     1.550     16.5cc     13.2:1";

// Every arm runs bore up, height down, dome down; the rows per bore are free.
const Maker brc{
    .maker = PistonMaker::BRC,
    .rows = 206,
    .arms = {
        // No 4.000 row, though the band starts there; the doubled row counts twice.
        {.number = 1, .engineTypes = {sbSmall, sbBig}, .rows = 59, .bores = {{4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.125f, 1.790f}, .dome = {-16.5f, 16.5f}, .ratio = {8.7f, 13.8f}, .order = boreHeightDome,
         .quoted = {{1, " 4.020     1.790     16.5cc     11.5:1"}, {12, doubledRow}, {13, doubledRow}},
         .doubled = {doubledRow}, .figureTies = 0},
        {.number = 2, .engineTypes = {sbSmall, sbBig}, .rows = 50,
         .bores = {{4.125f}, {4.135f}, {4.145f}, {4.155f}, {4.165f}},
         .height = {1.000f, 1.550f}, .dome = {-5.0f, 7.5f}, .ratio = {10.0f, 12.6f}, .order = boreHeightDome,
         .quoted = {{0, " 4.125     1.000     -5.0cc     11.5:1"}},
         .sequences = {{.where = {.bore = 4.125f}, .field = Field::Height, .place = Place::End, .values = {1.000f}},
                       {.where = {.bore = 4.125f}, .field = Field::Dome, .place = Place::End, .values = {-5.0f}}},
         .figureTies = 0},
        {.number = 3, .engineTypes = {bbIron, bbAluminum}, .rows = 16,
         .bores = {{4.250f}, {4.280f}, {4.310f}, {4.350f}, {4.375f}},
         .height = {1.245f, 1.645f}, .dome = {-3.0f, 45.0f}, .ratio = {8.2f, 12.8f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 4, .engineTypes = {bbIron, bbAluminum}, .rows = 18, .bores = {{4.500f}, {4.530f}, {4.560f}, {4.600f}},
         .height = {1.245f, 1.645f}, .dome = {-3.0f, 45.0f}, .ratio = {8.9f, 14.7f}, .order = boreHeightDome,
         .quoted = {{0, " 4.600     1.270     45.0cc     14.7:1"}}, .figureTies = 0},
        {.number = 5, .engineTypes = {ford302}, .rows = 20,
         .bores = {{4.020f}, {4.030f}, {4.040f}, {4.050f}, {4.060f}},
         .height = {1.100f, 1.600f}, .dome = {-14.0f, 16.0f}, .ratio = {7.8f, 11.3f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 6, .engineTypes = {ford351W}, .rows = 15,
         .bores = {{4.020f}, {4.030f}, {4.040f}, {4.050f}, {4.060f}},
         .height = {1.775f, 1.775f}, .dome = {-25.0f, 11.0f}, .ratio = {8.6f, 13.2f}, .order = boreHeightDome,
         .quoted = {{0, " 4.020     1.775    -25.0cc      8.6:1"}},
         .sequences = {{.where = {.bore = 4.020f}, .field = Field::Dome, .place = Place::End, .values = {-25.0f}}},
         .figureTies = 0},
        {.number = 7, .engineTypes = {ford400}, .rows = 19,
         .bores = {{4.000f}, {4.010f}, {4.020f}, {4.030f}, {4.040f}, {4.060f}},
         .height = {1.265f, 1.650f}, .dome = {-2.5f, 17.0f}, .ratio = {8.7f, 12.6f}, .order = boreHeightDome,
         .figureTies = 0},
        {.number = 8, .engineTypes = {ford460}, .rows = 9,
         .bores = {{4.360f}, {4.375f}, {4.390f}, {4.440f}, {4.470f}, {4.500f}},
         .height = {1.510f, 1.770f}, .dome = {-18.0f, -6.5f}, .ratio = {9.9f, 12.6f}, .order = boreHeightDome,
         .figureTies = 0},
    },
};

}  // namespace

class tst_BrcPistons : public QObject {
    Q_OBJECT
private slots:
    void chain_data()
    {
        // sbSmall at below(4.0) expects 0, while sbBig at 4.0 expects arm 1, even though arm 1
        // lists no 4.000 row. fordFE and every Mopar type expect 0 because no arm lists them. A
        // lowercased name, a name with a trailing blank and an empty string also expect 0.
        chainData({
            {"small journal below 4.000", sbSmall, below(4.0f), 0},
            {"big journal at 4.000", sbBig, 4.0f, 1},
            {"big journal below 4.125", sbBig, below(4.125f), 1},
            {"small journal at 4.125", sbSmall, 4.125f, 2},
            {"cast iron at 0", bbIron, 0.f, 3},
            {"aluminum below 4.440", bbAluminum, below(4.44f), 3},
            {"aluminum at 4.440", bbAluminum, 4.44f, 0},
            {"cast iron below 4.500", bbIron, below(4.5f), 0},
            {"cast iron at 4.500", bbIron, 4.5f, 4},
            {"289-302 at 0", ford302, 0.f, 5},
            {"351W at 0", ford351W, 0.f, 6},
            {"351-400 at 0", ford400, 0.f, 7},
            {"429-460 at 0", ford460, 0.f, 8},
            {"FE at 4.130", fordFE, 4.13f, 0},
            {"A block at 4.000", moparA, 4.0f, 0},
            {"B block at 4.320", moparB, 4.32f, 0},
            {"RB Block at 4.320", moparRB, 4.32f, 0},
            {"wrong case", "ford 429-460", 4.36f, 0},
            {"trailing blank", "Ford 429-460 ", 4.36f, 0},
            {"empty", "", 4.36f, 0},
        });
    }
    void chain() { checkChain(PistonMaker::BRC); }

    void catalogue() { checkCatalogue(brc); }
};

// Builds main without a QApplication; the .moc include supplies this Q_OBJECT class's meta-object
// code.
QTEST_APPLESS_MAIN(tst_BrcPistons)
#include "tst_brc.moc"
