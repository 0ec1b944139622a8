#pragma once
#include <optional>
#include <string>

// The machine shop's six cam boxes: durations, lifts in thousandths and centre lines.
struct CamBoxes {
    std::string intakeDuration, exhaustDuration;
    std::string intakeLift, exhaustLift;
    std::string intakeCentreLine, exhaustCentreLine;
};

// What the machine shop shows of a cam spec row ("214", "204", "444", "444", "116", "116"; a
// centre line below 100 without its blank); nothing when the row has no cam.
std::optional<CamBoxes> camBoxes(const std::string& cam);

// A lift typed in inches (below 1) as the number text of thousandths (".48" gives " 480");
// any other text as it stands.
std::string liftInThousandths(const std::string& lift);

// The cam spec row of the boxes: every figure a whole number right-aligned in its three columns,
// the lobe separation the centre lines' mean rounded half to even, and the build's lifter code
// (the last two characters of `buildCam`) after it.
std::string customCamRow(const CamBoxes& boxes, const std::string& buildCam);
