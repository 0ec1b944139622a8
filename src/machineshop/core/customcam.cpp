#include "machineshop/core/customcam.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"

namespace {

std::string centreLineBox(const std::string& cam, int first) {
    std::string figure = columns(cam, first, first + 2);
    return lenientValue(figure) >= 100 ? figure : lastColumns(figure, 2);
}

std::string camColumns(double figure) { return columnFigure(figure, 3); }
std::string camColumns(const std::string& box) { return camColumns(lenientValue(box)); }

}  // namespace

std::optional<CamBoxes> camBoxes(const std::string& cam) {
    if (lenientValue(cam) == 0 || lenientValue(columns(cam, 2, 4)) == 0) return std::nullopt;
    return CamBoxes{columns(cam, 2, 4),   columns(cam, 6, 8),    columns(cam, 12, 14),
                    columns(cam, 16, 18), centreLineBox(cam, 22), centreLineBox(cam, 26)};
}

std::string liftInThousandths(const std::string& lift) {
    double inches = lenientValue(lift);
    return inches < 1 ? numberText(inches * 1000) : lift;
}

std::string customCamRow(const CamBoxes& boxes, const std::string& buildCam) {
    double separation =
        (lenientValue(boxes.exhaustCentreLine) + lenientValue(boxes.intakeCentreLine)) / 2;
    return " " + camColumns(boxes.intakeDuration) + "/" + camColumns(boxes.exhaustDuration) +
           "   " + camColumns(boxes.intakeLift) + "/" + camColumns(boxes.exhaustLift) + "   " +
           camColumns(boxes.intakeCentreLine) + "/" + camColumns(boxes.exhaustCentreLine) +
           "   " + camColumns(separation) + "    " + lastColumns(buildCam, 2);
}
