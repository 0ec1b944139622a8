#pragma once
#include "common/core/fixedcolumns.h"

// The head spec row, the form of the build's HEAD and of every head catalogue row: one cylinder
// head in 51 fixed columns, an empty text for no heads:
//
//     "  64.0 cc        1.78         1.45             .555"
//
// This names where each field lies; how a reader takes it (the text as it stands, its lenient
// value, a narrower or wider span) stays with the reader.
struct HeadSpecRow {
    // Combustion-chamber volume in cc with one decimal ("  64.0"), followed by " cc" in 7-9.
    static constexpr ColumnSpan chamber{1, 6};
    // The chamber with its unit as the row shows it (" 64.0 cc").
    static constexpr ColumnSpan chamberAsShown{2, 9};
    // Valve diameters, inches ("1.78").
    static constexpr ColumnSpan intakeValve{18, 21};
    static constexpr ColumnSpan exhaustValve{31, 34};
    // The flow coefficient, the row's last five characters (columns 47-51, " .555").
    static constexpr int flowLength = 5;
};
