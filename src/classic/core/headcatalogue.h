#pragma once
#include <span>
#include <string_view>

// The cylinder head makers of the Heads frame.
enum class HeadMaker { OEM, AirFlowRes, Brodix, Edelbrock, TrickFlow, World };

// The maker's catalogue arm for `enginetype` (arms numbered in test order), or 0 where no arm
// holds. Only the stock chain looks at the bore: the "Ford FE block" takes arm 6 below a bore
// of 4.13 and arm 7 from 4.13 on, compared in single precision.
int headArm(HeadMaker maker, std::string_view enginetype, float bore);

// The maker's head spec rows for `enginetype` and `bore`, in list order; none where no arm holds.
std::span<const std::string_view> headRows(HeadMaker maker, std::string_view enginetype, float bore);
