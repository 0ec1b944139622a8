#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The intake manifold makers of the Manifolds frame.
enum class ManifoldMaker { OEM, Edelbrock, Holley, Offenhauser, Weiand };

// An aftermarket maker's catalogue arm for `enginetype` (arms numbered in test order), or 0 where
// no arm holds; the stock list has no chain (see manifoldRows).
int manifoldArm(ManifoldMaker maker, std::string_view enginetype);

// The maker's classic manifold rows in list order. The stock list is built in three steps of
// their own: "Stock 2-barrel" for every engine type but the two Mopar big blocks while `barrels`
// is 2 or less (none chosen counts), "Stock 4-barrel" always, "HP 4-barrel" for every engine
// type but the two Chevrolet big blocks and the "Ford 351-400".
std::vector<std::string_view> manifoldRows(ManifoldMaker maker, std::string_view enginetype, std::int16_t barrels);
