/*
 * Holds the rows of the nine part tables as constant vectors and moves a chosen row into the build
 * record. choosePartRow writes a row's values together with its row number. chosenRow reads that
 * number back, and rowCount, rowCaption and pictureName serve the window's buttons. Head rows are
 * kept as four figure texts and joined into a head spec row, and intake rows are manifold spec
 * rows parsed at the moment of choice. The three exhaust tables share one row type; exhaustRows
 * and exhaustFields send each to its own vector and record fields. Every row lookup goes through
 * rowOf, which throws std::out_of_range outside the table.
 */
#include "main/core/parttables.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "main/core/headspecrow.h"
#include "main/core/manifoldrow.h"

#include <stdexcept>
#include <vector>

namespace {

// These figures are copied into the record's fields of the same names unchanged.
struct RotatingRow {
    std::string caption;
    float BORE, STROKE, CH, ROD, VOLP;
};
const std::vector<RotatingRow> rotatingRows{
    {"302ci", 4.0f, 3.0f, 1.6f, 5.09f, -3},    {"306ci", 4.03f, 3.0f, 1.6f, 5.09f, -3},
    {"317ci", 4.03f, 3.1f, 1.25f, 5.4f, -4},   {"331ci", 4.03f, 3.25f, 1.18f, 5.4f, -4},
    {"347ci", 4.03f, 3.4f, 1.18f, 5.315f, -4},
};

// CAM is a whole cam spec row text that goes into the record as it stands; the camshaft sheet
// section prints it under its column headings.
struct CamRow {
    std::string caption, CAM, CamMfg;
};
const std::vector<CamRow> camRows{
    {"Stock", " 214/204   444/444   116/116   116    HR", "OEM"},
    {"FMS B-303", " 224/224   480/480   112/112   112    HR", "Ford Motor Sports"},
    {"FMS E-303", " 220/220   498/498   110/110   110    HR", "Ford Motor Sports"},
    {"FMS F-303", " 226/226   512/512   114/114   114    HR", "Ford Motor Sports"},
    {"FMS X-303", " 224/224   542/542   112/112   112    HR", "Ford Motor Sports"},
    {"Crane 2020", " 208/216   530/530   112/112   112    HR", "Crane"},
    {"Crane 2030", " 216/220   533/544   112/112   112    HR", "Crane"},
    {"Crane 2031", " 214/220   513/529   112/112   112    HR", "Crane"},
    {"Crane 224/232", " 224/232   542/563   112/112   112    HR", "Crane"},
    {"Steeda #18", " 220/226   480/480   112/112   112    HR", "Steeda"},
    {"Edelbrock Performer", " 204/214   448/472   107/117   112    HR", "Edelbrock"},
    {"Holley Systemax", " 221/223   509/509   102/112   107    HR", "Holley"},
};

// Each figure is a 4-character text so that headSpecRow puts it in the columns HeadSpecRow names.
struct HeadRow {
    std::string caption, headstring, chamber, intakeValve, exhaustValve, flow;
};
const std::vector<HeadRow> headRows{
    {"Stock", "OEM", "64.0", "1.78", "1.45", ".555"},
    {"FMS GT-40P", "GT-40P", "60.0", "1.85", "1.46", ".570"},
    {"FMS GT-40X", "GT-40X", "60.0", "1.94", "1.54", ".592"},
    {"Edelbrock Performer", "Edelbrock Performer", "60.0", "1.90", "1.60", ".590"},
    {"Edelbrock Performer RPM", "Edelbrock Performer RPM", "60.0", "2.02", "1.60", ".598"},
    {"Brodix ST 5.0", "Brodix ST 5.0", "60.0", "1.94", "1.60", ".595"},
    {"Brodix Track 1", "Brodix Track 1", "68.0", "2.08", "1.60", ".604"},
    {"AFR 165", "AFR 165", "61.0", "1.90", "1.60", ".596"},
    {"AFR 185", "AFR 185", "61.0", "2.02", "1.60", ".601"},
    {"Holley Systemax", "Holley Systemax", "60.0", "1.90", "1.60", ".593"},
    {"TFS Twist Wedge", "TFS Twist Wedge", "61.0", "2.02", "1.60", ".597"},
    {"FPS Avenger", "FPS Avenger", "60.0", "2.02", "1.60", ".596"},
};

// specRow is not split here; parseManifoldRow takes it apart when the row is chosen, and every row
// here has its "#".
struct IntakeRow {
    std::string caption, specRow;
};
const std::vector<IntakeRow> intakeRows{
    {"Stock", "  #1.0 0940 4.77 Ford Stock"},
    {"Cobra", "  #1.0 0875 4.00 Ford Cobra"},
    {"GT-40", "  #1.0 0820 3.70 FMS GT-40"},
    {"Holley/Weiand", "  #1.0 1180 2.20 Holley Systemax"},
    {"TFS Street Heat", "  #1.0 0870 4.00 Trick Flow Street Heat"},
    {"TFS Track Heat", "  #1.0 0850 3.60 Trick Flow Track Heat"},
    {"TFS R-series", "  #1.0 1176 2.17 Trick Flow R Series"},
    {"Edelbrock Performer", "  #1.0 0875 4.03 Edelbrock Performer"},
    {"Edelbrock Performer RPM", "  #1.0 0860 3.64 Edelbrock Performer RPM"},
    {"Edelbrock Victor", "  #1.0 1150 2.00 Edelbrock Victor"},
};

// masstring is the text the summary shows; mccd and masarea go into the record's fields of the
// same names.
struct MasRow {
    std::string caption, masstring;
    float mccd, masarea;
};
const std::vector<MasRow> masRows{
    {"Stock", "58mm stock", 5.4f, 3.68f},
    {"70mm", "70mm cobra", 2.9f, 5.97f},
    {"73mm", "73mm C&L", 0.68f, 6.49f},
    {"75mm", "75mm Pro M", 0.73f, 6.85f},
};

// Every row has a nonzero tbCFM, so once CarbMfg is set, missingParts leaves out its airflow line
// after any of these is chosen.
struct TbRow {
    std::string caption, tbstring;
    float tbCFM, CCD, tbAREA;
};
const std::vector<TbRow> tbRows{
    {"Stock", "60mm stock", 530, 3.5f, 4.38f},
    {"65mm", "65mm", 620, 2.0f, 5.14f},
    {"70mm", "70mm", 730, 1.6f, 5.97f},
    {"75mm", "75mm", 850, 1.0f, 6.85f},
};

// Header, H-pipe and cat-back rows: the caption, the name written into the record, the factor.
struct ExhaustRow {
    // The caption and name can differ: the header caption "Full Length" is written into the record
    // as "Long Tube".
    std::string caption, name;
    float factor;
};
const std::vector<ExhaustRow> headerRows{
    {"Stock", "Stock", 0.27f},
    {"Unequal Length", "Unequal Length", 0.28f},
    {"Equal Length", "Equal Length", 0.29f},
    {"Full Length", "Long Tube", 0.30f},
};
const std::vector<ExhaustRow> hpipeRows{
    {"Stock", "Stock", 0.27f},
    {"Off-road H-pipe", "Off Road Hpipe", 0.29f},
    {"Off-road X-pipe", "Off Road Xpipe", 0.30f},
    {"X-pipe W/Cats", "High Flow Cat Xpipe", 0.28f},
};
const std::vector<ExhaustRow> catbackRows{
    {"Stock", "Stock", 0.27f},
    {"Dynomax S.T.", "Dynomax Super Turbo", 0.29f},
    {"Mac Flow Path", "Mac Flow Path", 0.295f},
    {"Flowmaster Force II", "Flowmaster Force II", 0.292f},
};

// Any table other than Header and Hpipe gets the cat-back rows, so only the three exhaust tables
// should be passed.
const std::vector<ExhaustRow>& exhaustRows(PartTable table) {
    switch (table) {
    case PartTable::Header: return headerRows;
    case PartTable::Hpipe: return hpipeRows;
    default: return catbackRows;
    }
}

// Where an exhaust table's choice goes in the record.
struct ExhaustFields {
    // Pointers to members let one code path write the fields of whichever exhaust table is chosen;
    // index points at a float field, not an integer one.
    float BuildRecord::*index;
    float BuildRecord::*factor;
    std::string BuildRecord::*name;
};

// As in exhaustRows, any table other than Header and Hpipe maps to the cat-back fields.
ExhaustFields exhaustFields(PartTable table) {
    switch (table) {
    case PartTable::Header:
        return {&BuildRecord::headerindex, &BuildRecord::header, &BuildRecord::headerstring};
    case PartTable::Hpipe:
        return {&BuildRecord::hpipeindex, &BuildRecord::hpipe, &BuildRecord::hpipestring};
    default:
        return {&BuildRecord::catbackindex, &BuildRecord::catback, &BuildRecord::catbackstring};
    }
}

// A negative row or one at or past the table's size throws before anything is read, for example
// row 5 in the five-row rotating table.
template <class Row>
const Row& rowOf(const std::vector<Row>& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) throw std::out_of_range("part table row");
    return rows[row];
}

}  // namespace

// The three exhaust tables share exhaustRows, which picks the right vector by table.
int rowCount(PartTable table) {
    switch (table) {
    case PartTable::Rotating: return static_cast<int>(rotatingRows.size());
    case PartTable::Cam: return static_cast<int>(camRows.size());
    case PartTable::Head: return static_cast<int>(headRows.size());
    case PartTable::Intake: return static_cast<int>(intakeRows.size());
    case PartTable::Mas: return static_cast<int>(masRows.size());
    case PartTable::Tb: return static_cast<int>(tbRows.size());
    case PartTable::Header:
    case PartTable::Hpipe:
    case PartTable::Catback: return static_cast<int>(exhaustRows(table).size());
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

// Returns a reference into a constant table, so it stays valid for the program's life.
const std::string& rowCaption(PartTable table, int row) {
    switch (table) {
    case PartTable::Rotating: return rowOf(rotatingRows, row).caption;
    case PartTable::Cam: return rowOf(camRows, row).caption;
    case PartTable::Head: return rowOf(headRows, row).caption;
    case PartTable::Intake: return rowOf(intakeRows, row).caption;
    case PartTable::Mas: return rowOf(masRows, row).caption;
    case PartTable::Tb: return rowOf(tbRows, row).caption;
    default: return rowOf(exhaustRows(table), row).caption;
    }
}

// The table's base name for its button pictures.
std::string pictureName(PartTable table) {
    switch (table) {
    case PartTable::Rotating: return "rotating";
    case PartTable::Cam: return "cam";
    case PartTable::Head: return "head";
    case PartTable::Intake: return "intake";
    case PartTable::Mas: return "mas";
    case PartTable::Tb: return "tb";
    case PartTable::Header: return "header";
    case PartTable::Hpipe: return "hpipe";
    case PartTable::Catback: return "catback";
    }
    return {};
}

// With 4-character figures the row is 51 characters: chamber in columns 3-6, " cc" in 7-9, intake
// valve in 18-21, exhaust valve in 31-34, flow in 48-51. A wider or narrower figure shifts every
// later field out of HeadSpecRow's columns.
std::string headSpecRow(const std::string& chamber, const std::string& intakeValve,
                        const std::string& exhaustValve, const std::string& flow) {
    return "  " + chamber + " cc" + std::string(8, ' ') + intakeValve + std::string(9, ' ') +
           exhaustValve + std::string(13, ' ') + flow;
}

// In every case rowOf runs before any field is written, so an out-of-range row throws and leaves
// the record untouched.
void choosePartRow(BuildRecord& r, PartTable table, int row) {
    switch (table) {
    case PartTable::Rotating: {
        const auto& v = rowOf(rotatingRows, row);
        // The row number is stored as a 16-bit integer; chosenRow reads it back unchanged.
        r.index302 = static_cast<std::int16_t>(row);
        r.BORE = v.BORE;
        r.STROKE = v.STROKE;
        r.CH = v.CH;
        r.ROD = v.ROD;
        r.VOLP = v.VOLP;
        break;
    }
    case PartTable::Cam: {
        const auto& v = rowOf(camRows, row);
        r.indexcam = static_cast<std::int16_t>(row);
        r.CamMfg = v.CamMfg;
        r.CAM = v.CAM;
        break;
    }
    case PartTable::Head: {
        const auto& v = rowOf(headRows, row);
        r.indexhead = static_cast<std::int16_t>(row);
        r.headstring = v.headstring;
        // HEAD is rebuilt from the row's figures, so it always has the fixed-column form the
        // summary and sheets cut apart.
        r.HEAD = headSpecRow(v.chamber, v.intakeValve, v.exhaustValve, v.flow);
        // VCD comes back out of the built text: the last five columns " .555" of the stock row
        // read as 0.555.
        r.VCD = static_cast<float>(lenientValue(lastColumns(r.HEAD, HeadSpecRow::flowLength)));
        break;
    }
    case PartTable::Intake: {
        // The row is parsed before any field is written, so a bad row leaves the record untouched.
        ManifoldFigures m = parseManifoldRow(rowOf(intakeRows, row).specRow);
        r.indexintake = static_cast<std::int16_t>(row);
        r.PLNMCOEFF = m.PLNMCOEFF;
        r.HEAT = m.HEAT;
        r.RCD = m.RCD;
        r.Manifold = m.Manifold;
        break;
    }
    case PartTable::Mas: {
        const auto& v = rowOf(masRows, row);
        r.indexmas = static_cast<std::int16_t>(row);
        r.masstring = v.masstring;
        r.mccd = v.mccd;
        r.masarea = v.masarea;
        break;
    }
    case PartTable::Tb: {
        const auto& v = rowOf(tbRows, row);
        r.indextb = static_cast<std::int16_t>(row);
        r.tbstring = v.tbstring;
        r.tbCFM = v.tbCFM;
        r.CCD = v.CCD;
        r.tbAREA = v.tbAREA;
        break;
    }
    case PartTable::Header:
    case PartTable::Hpipe:
    case PartTable::Catback: {
        const auto& v = rowOf(exhaustRows(table), row);
        ExhaustFields f = exhaustFields(table);
        // Exhaust indexes live in float fields; chosenRow turns them back into whole numbers.
        r.*f.index = static_cast<float>(row);
        r.*f.factor = v.factor;
        r.*f.name = v.name;
        break;
    }
    }
}

// Returns the stored index without checking it against the table's size.
int chosenRow(const BuildRecord& r, PartTable table) {
    switch (table) {
    case PartTable::Rotating: return r.index302;
    case PartTable::Cam: return r.indexcam;
    case PartTable::Head: return r.indexhead;
    case PartTable::Intake: return r.indexintake;
    case PartTable::Mas: return r.indexmas;
    case PartTable::Tb: return r.indextb;
    case PartTable::Header:
    case PartTable::Hpipe:
    // wholeNumber turns the float index back into an int.
    case PartTable::Catback: return wholeNumber(r.*exhaustFields(table).index);
    }
    // Reached only by a value outside the enumerators.
    return 0;
}
