#pragma once
#include "camtools/core/camevents.h"

#include <optional>
#include <string>

// Fills the durations, centrelines, separation and advance from the cam spec row (empties them
// for an empty row), then the valve events by CalcEvents.
void loadCam(const std::string& cam, ToolkitBoxes& boxes);

// "Use This Cam" needs both durations and both centrelines.
bool durationsAndCentrelinesFilled(const ToolkitBoxes& boxes);

// The cam spec row with the durations, centrelines and lobe separation (the mean centreline)
// written over their columns; the lifts, lifter code and other columns stay. Each figure is
// rounded to whole degrees, a half going to the even neighbour, and right-aligned in its three
// columns. Nothing when the row ends before column 32 or a figure needs more than three columns.
std::optional<std::string> camWithBoxes(std::string cam, const ToolkitBoxes& boxes);
