/*
 * Turns a build's cam spec row into the custom cam dialog's six boxes, and turns the boxes back
 * into a row. camBoxes refuses a row whose leading value or intake duration reads as zero.
 * Otherwise it copies the row's columns as they stand, except that centre lines below 100 are cut
 * to two columns. customCamRow writes each box as a three-column figure and adds the separation.
 * It ends with the build row's lifter-code columns.
 */
#include "machineshop/core/customcam.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"
#include "main/core/camspecrow.h"

namespace {

// A centre line below 100 shows without its leading blank.
std::string centreLineBox(const std::string& cam, ColumnSpan field) {
    std::string figure = columns(cam, field);
    // " 98" reads as 98, so only "98" is kept; "106" stays whole.
    return lenientValue(figure) >= 100 ? figure : lastColumns(figure, 2);
}

std::string camColumns(double figure) { return columnFigure(figure, 3); }
std::string camColumns(const std::string& box) { return camColumns(lenientValue(box)); }

}  // namespace

std::optional<CamBoxes> camBoxes(const std::string& cam) {
    using Row = CamSpecRow;
    if (lenientValue(cam) == 0 || lenientValue(columns(cam, Row::intakeDuration)) == 0)
        return std::nullopt;
    // The other boxes show the row's texts as they stand.
    return CamBoxes{columns(cam, Row::intakeDuration),
                    columns(cam, Row::exhaustDuration),
                    columns(cam, Row::intakeLift),
                    columns(cam, Row::exhaustLift),
                    centreLineBox(cam, Row::intakeCentreLine),
                    centreLineBox(cam, Row::exhaustCentreLine)};
}

std::string liftInThousandths(const std::string& lift) {
    double inches = lenientValue(lift);
    // 0.45 reads as inches and becomes 450; 450 is returned as its own text.
    return inches < 1 ? numberText(inches * 1000) : lift;
}

std::string customCamRow(const CamBoxes& boxes, const std::string& buildCam) {
    // Centre lines of 106 and 114 give a separation of 110.
    double separation =
        (lenientValue(boxes.exhaustCentreLine) + lenientValue(boxes.intakeCentreLine)) / 2;
    return " " + camColumns(boxes.intakeDuration) + "/" + camColumns(boxes.exhaustDuration) +
           "   " + camColumns(boxes.intakeLift) + "/" + camColumns(boxes.exhaustLift) + "   " +
           camColumns(boxes.intakeCentreLine) + "/" + camColumns(boxes.exhaustCentreLine) +
           "   " + camColumns(separation) + "    " + lastColumns(buildCam, CamSpecRow::lifterCodeLength);
}
