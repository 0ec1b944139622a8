#pragma once
#include <optional>
#include <string>

// The machine shop's three head boxes: chamber volume, intake and exhaust valve diameters.
struct HeadBoxes {
    std::string chamber, intakeValve, exhaustValve;
};

// The head spec row a custom head starts from when the build has none: flow coefficient .520.
std::string defaultHeadRow();

// What the machine shop shows of a head spec row (" 64.0 cc", "1.78", "1.45"); nothing when the
// row has no chamber volume.
std::optional<HeadBoxes> headBoxes(const std::string& head);

struct CustomHead {
    std::string row;         // empty when a box was left empty: the build then has no head
    double flowCoefficient;  // the last five columns, read before the row is emptied
};

// The head row of the boxes written over `start` (the default row when empty). Each box that
// holds text puts its figure in its columns: the chamber right-aligned with one decimal in
// columns 2-6 followed by " cc", the valves with two decimals in columns 18-21 and 31-34. A row
// that ends before column 34 is completed from the default row.
CustomHead customHead(const std::string& start, const HeadBoxes& boxes);
