#pragma once
#include <string>

// The texts of the cam toolkit's ten boxes, all figures in crank degrees. An empty text is an
// empty box; a text of blanks counts as filled and reads 0.
struct ToolkitBoxes {
    std::string IntDur, ExhDur;        // durations
    std::string IntCL, ExhCL;          // intake centreline after TDC, exhaust before TDC
    std::string LobeSep, Advance;      // advance > 0: intake centreline nearer TDC
    std::string IntOpen, IntClose;     // intake opens before TDC, closes after BDC
    std::string ExhOpen, ExhClose;     // exhaust opens before BDC, closes after TDC
};

// The conversions between the three descriptions of a cam. Each reads its boxes afresh as
// lenient values and writes double-precision number texts; with an input box empty it does
// nothing, except CalcEvents, which then empties the four event boxes.
void CalcEvents(ToolkitBoxes& boxes);
void CalcDur(ToolkitBoxes& boxes);   // events -> durations and centrelines, then CalcLSAdv
void CalcCL(ToolkitBoxes& boxes);    // separation and advance -> centrelines
void CalcLSAdv(ToolkitBoxes& boxes); // centrelines -> separation and advance

// The advance box on leaving: above 8 becomes "8", below -8 becomes "-8".
void limitAdvance(std::string& advance);
