/*
 * Moves a cam between its fixed-column spec row and the toolkit's ToolkitBoxes. loadCam copies the
 * duration and centreline columns into the boxes, derives separation and advance, then lets
 * CalcEvents fill the valve events. camWithBoxes goes the other way, writing each figure into its
 * three columns of a copy of the row. durationsAndCentrelinesFilled is the check made before that
 * write.
 */
#include "camtools/core/camrow.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"
#include "main/core/camspecrow.h"

namespace {

// Whole degrees right-aligned in three columns (" 99", "114", " -5"), a half going to the even
// neighbour; nothing for a figure that would need more room (below -99 or above 999).
std::optional<std::string> threeColumns(double value) {
    // The condition is written negated, so a NaN, for which both comparisons are false, is also
    // refused.
    if (!(value > -99.5 && value < 999.5)) return std::nullopt;
    return columnFigure(value, 3);
}

}  // namespace

void loadCam(const std::string& cam, ToolkitBoxes& b) {
    // After this clear, CalcEvents finds the centrelines empty and empties the four event boxes as
    // well.
    if (cam.empty()) {
        b.IntDur.clear();
        b.ExhDur.clear();
        b.IntCL.clear();
        b.ExhCL.clear();
        b.LobeSep.clear();
        b.Advance.clear();
    } else {
        // The boxes show the row's texts as they stand.
        b.IntDur = columns(cam, CamSpecRow::intakeDuration);
        b.ExhDur = columns(cam, CamSpecRow::exhaustDuration);
        b.IntCL = columns(cam, CamSpecRow::intakeCentreLine);
        b.ExhCL = columns(cam, CamSpecRow::exhaustCentreLine);
        // Same arithmetic as CalcLSAdv: centrelines 106 and 114 give separation 110 and advance 4.
        const double intCL = lenientValue(b.IntCL), exhCL = lenientValue(b.ExhCL);
        b.LobeSep = numberText((intCL + exhCL) / 2);
        b.Advance = numberText((exhCL - intCL) / 2);
    }
    CalcEvents(b);
}

bool durationsAndCentrelinesFilled(const ToolkitBoxes& b) {
    return !b.IntDur.empty() && !b.ExhDur.empty() && !b.IntCL.empty() && !b.ExhCL.empty();
}

std::optional<std::string> camWithBoxes(std::string cam, const ToolkitBoxes& b) {
    // A row too short to reach the lobe-separation column is refused before anything is
    // overwritten.
    if (cam.size() < static_cast<std::size_t>(CamSpecRow::lobeSeparation.first)) return std::nullopt;
    const double intCL = lenientValue(b.IntCL), exhCL = lenientValue(b.ExhCL);
    const struct {
        ColumnSpan span;
        double value;
    } fields[] = {{CamSpecRow::intakeDuration, lenientValue(b.IntDur)},
                  {CamSpecRow::exhaustDuration, lenientValue(b.ExhDur)},
                  {CamSpecRow::intakeCentreLine, intCL},
                  {CamSpecRow::exhaustCentreLine, exhCL},
                  {CamSpecRow::lobeSeparation, (intCL + exhCL) / 2}};
    for (const auto& field : fields) {
        const auto text = threeColumns(field.value);
        // One figure out of range discards the whole row; the caller never sees a partly rewritten
        // copy.
        if (!text) return std::nullopt;
        overwriteColumns(cam, field.span.first, *text);
    }
    return cam;
}
