#include "camtools/core/camrow.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"

namespace {

// Whole degrees right-aligned in three columns (" 99", "114", " -5"), a half going to the even
// neighbour; nothing for a figure that would need more room (below -99 or above 999).
std::optional<std::string> threeColumns(double value) {
    if (!(value > -99.5 && value < 999.5)) return std::nullopt;
    return columnFigure(value, 3);
}

}  // namespace

void loadCam(const std::string& cam, ToolkitBoxes& b) {
    if (cam.empty()) {
        b.IntDur.clear();
        b.ExhDur.clear();
        b.IntCL.clear();
        b.ExhCL.clear();
        b.LobeSep.clear();
        b.Advance.clear();
    } else {
        b.IntDur = columns(cam, 2, 4);
        b.ExhDur = columns(cam, 6, 8);
        b.IntCL = columns(cam, 22, 24);
        b.ExhCL = columns(cam, 26, 28);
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
    if (cam.size() < 32) return std::nullopt;
    const double intCL = lenientValue(b.IntCL), exhCL = lenientValue(b.ExhCL);
    const struct {
        int first;
        double value;
    } fields[] = {{2, lenientValue(b.IntDur)},
                  {6, lenientValue(b.ExhDur)},
                  {22, intCL},
                  {26, exhCL},
                  {32, (intCL + exhCL) / 2}};
    for (const auto& field : fields) {
        const auto text = threeColumns(field.value);
        if (!text) return std::nullopt;
        overwriteColumns(cam, field.first, *text);
    }
    return cam;
}
