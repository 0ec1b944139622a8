#pragma once
#include "classic/cams/core/cammaker.h"

#include <span>
#include <string_view>

// The catalogue arm whose rows `maker` lists for `enginetype` (1 to 9, in the order the arms are
// tested), or 0 where it tests no arm that the engine type meets. The engine type meets an arm
// only when it equals one of the arm's texts exactly: case and blanks count, nothing is trimmed.
int camArm(CamMaker maker, std::string_view enginetype);

// The maker's cam spec rows for `enginetype`, in catalogue order; none where camArm gives 0 or
// the maker's rows are not in the program.
std::span<const std::string_view> camRows(CamMaker maker, std::string_view enginetype);
