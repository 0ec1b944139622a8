#pragma once
#include <span>
#include <string_view>

// The connecting rod makers of the Rods frame.
enum class RodMaker { OEM, ChildsAndAlbert, Callies, Carrillo, Crower, Ferrea, Lunati, Manley, Merchart, Oliver, Probe };

// The maker's catalogue arm for `enginetype` (arms numbered in test order), or 0 where no arm
// holds. The two small-block Chevrolet types have arms of their own; the big blocks share one.
int rodArm(RodMaker maker, std::string_view enginetype);

// The maker's rod spec rows for `enginetype`, in list order; none where no arm holds. A row has
// the length at columns 3-7 and a note from column 9.
std::span<const std::string_view> rodRows(RodMaker maker, std::string_view enginetype);
