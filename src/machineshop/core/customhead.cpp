#include "machineshop/core/customhead.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"

std::string defaultHeadRow() { return std::string(47, ' ') + ".520"; }

std::optional<HeadBoxes> headBoxes(const std::string& head) {
    if (lenientValue(columns(head, 3, 6)) == 0) return std::nullopt;
    return HeadBoxes{columns(head, 2, 9), columns(head, 18, 21), columns(head, 31, 34)};
}

CustomHead customHead(const std::string& start, const HeadBoxes& boxes) {
    std::string row = start;
    // Only a row that ends before the exhaust valve's columns is completed; any other row keeps
    // its length and its own flow figure at its end.
    constexpr std::size_t valveColumnsEnd = 34;
    if (row.size() < valveColumnsEnd) row += defaultHeadRow().substr(row.size());

    if (!boxes.chamber.empty())
        overwriteColumns(row, 2, columnFigure(lenientValue(boxes.chamber), 5, 1) + " cc");
    if (!boxes.intakeValve.empty())
        overwriteColumns(row, 18, columnFigure(lenientValue(boxes.intakeValve), 4, 2));
    if (!boxes.exhaustValve.empty())
        overwriteColumns(row, 31, columnFigure(lenientValue(boxes.exhaustValve), 4, 2));

    CustomHead head{row, lenientValue(lastColumns(row, 5))};
    if (boxes.chamber.empty() || boxes.intakeValve.empty() || boxes.exhaustValve.empty())
        head.row.clear();
    return head;
}
