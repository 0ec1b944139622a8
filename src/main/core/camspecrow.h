#pragma once
#include "common/core/fixedcolumns.h"

// The cam spec row, the form of the build's CAM and of every cam catalogue row: one camshaft in
// 40 fixed columns, figures right-aligned in their fields, an empty text for no cam:
//
//     " 214/204   444/444   116/116   116    HR"
//
// This names where each field lies; how a reader takes it (the text as it stands, its lenient
// value, a wider span) stays with the reader.
struct CamSpecRow {
    // Durations at 0.050 in. lift, crank degrees.
    static constexpr ColumnSpan intakeDuration{2, 4};
    static constexpr ColumnSpan exhaustDuration{6, 8};
    // Valve lifts in thousandths of an inch ("444" is 0.444 in.).
    static constexpr ColumnSpan intakeLift{12, 14};
    static constexpr ColumnSpan exhaustLift{16, 18};
    // Centre lines and lobe separation, degrees.
    static constexpr ColumnSpan intakeCentreLine{22, 24};
    static constexpr ColumnSpan exhaustCentreLine{26, 28};
    static constexpr ColumnSpan lobeSeparation{32, 34};
    // The figures end here; the summary shows the row up to this column.
    static constexpr int figuresEnd = 34;
    // The lifter type code, the row's last two characters (columns 39-40 of a full row; a row
    // may end after a one-letter code in column 39).
    static constexpr int lifterCodeLength = 2;
};
