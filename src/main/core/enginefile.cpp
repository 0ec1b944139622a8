/*
 * Writes and reads the engine file through one shared field layout, fileLines, which lists the
 * record's fields line by line in file order. Reading parses the text over a base record and then
 * checks each saved part-table row against its table. The empty field holds its slot between
 * GASKET and Intake. A file that parses but names a row outside any table counts as invalid.
 */
#include "main/core/enginefile.h"

#include "common/core/enginefilefields.h"
#include "common/core/numbertext.h"
#include "main/core/parttables.h"

#include <algorithm>

namespace {

using R = BuildRecord;

// The fields in file order, line by line.
const FileLayout<BuildRecord> fileLines{
    {&R::enginetype, &R::tbAREA, &R::CCD, &R::CAMADV, &R::DECK},
    {&R::CarbMfg, &R::CamMfg, &R::PistonMfg, &R::HeadMfg},
    {&R::RodMfg, &R::ManMfg, &R::ROCKER, &R::VCD, &R::HEAD, &R::ROD},
    {&R::VOLP, &R::CH, &R::HEAT, &R::RCD, &R::PLNMCOEFF, &R::Manifold},
    {&R::CAM, &R::tbCFM, &R::engine, &R::CID, &R::BORE, &R::STROKE},
    {&R::JOUR, &R::GASKET, EmptyField{}, &R::Intake},
    {&R::masstring, &R::tbstring, &R::mccd, &R::masarea},
    {&R::headerindex, &R::hpipeindex, &R::catbackindex},
    {&R::indexmas, &R::indextb, &R::indexintake},
    {&R::indexhead, &R::indexcam, &R::index302, &R::headstring},
};

// False also for an exhaust row too large for a whole number.
bool rowsInTables(const BuildRecord& r) {
    // chosenRow can throw OverflowError for a row too large for an int. That case is caught below
    // and treated as invalid.
    try {
        return std::all_of(allPartTables.begin(), allPartTables.end(), [&r](PartTable table) {
            int row = chosenRow(r, table);
            // A row must lie in [0, rowCount). For a five-row table, a saved 5 or −1 makes the
            // whole file invalid.
            return row >= 0 && row < rowCount(table);
        });
    } catch (const OverflowError&) {
        return false;
    }
}

}  // namespace

std::string engineFileText(const BuildRecord& record) { return fileText(record, fileLines); }

std::optional<BuildRecord> readEngineFile(const std::string& content, const BuildRecord& base) {
    std::optional<BuildRecord> read = readFileFields(content, fileLines, base);
    // A file that parses but fails the row check yields nothing, so the caller never gets a record
    // with an out-of-table row.
    if (read && !rowsInTables(*read)) return std::nullopt;
    return read;
}
