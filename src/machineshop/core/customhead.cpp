#include "machineshop/core/customhead.h"

#include "common/core/fixedcolumns.h"
#include "common/core/numbertext.h"
#include "common/core/columnform.h"
#include "main/core/headspecrow.h"

std::string defaultHeadRow() { return std::string(47, ' ') + ".520"; }

std::optional<HeadBoxes> headBoxes(const std::string& head) {
    using Row = HeadSpecRow;
    // A head is there when the chamber's last four columns read other than 0.
    if (lenientValue(columns(head, Row::chamber.first + 2, Row::chamber.last)) == 0)
        return std::nullopt;
    return HeadBoxes{columns(head, Row::chamberAsShown), columns(head, Row::intakeValve),
                     columns(head, Row::exhaustValve)};
}

CustomHead customHead(const std::string& start, const HeadBoxes& boxes) {
    std::string row = start;
    // Only a row that ends before the exhaust valve's columns is completed; any other row keeps
    // its length and its own flow figure at its end.
    using Row = HeadSpecRow;
    constexpr std::size_t valveColumnsEnd = Row::exhaustValve.last;
    if (row.size() < valveColumnsEnd) row += defaultHeadRow().substr(row.size());

    if (!boxes.chamber.empty())
        overwriteColumns(row, Row::chamberAsShown.first,
                         columnFigure(lenientValue(boxes.chamber), 5, 1) + " cc");
    if (!boxes.intakeValve.empty())
        overwriteColumns(row, Row::intakeValve.first,
                         columnFigure(lenientValue(boxes.intakeValve), 4, 2));
    if (!boxes.exhaustValve.empty())
        overwriteColumns(row, Row::exhaustValve.first,
                         columnFigure(lenientValue(boxes.exhaustValve), 4, 2));

    CustomHead head{row, lenientValue(lastColumns(row, Row::flowLength))};
    if (boxes.chamber.empty() || boxes.intakeValve.empty() || boxes.exhaustValve.empty())
        head.row.clear();
    return head;
}
