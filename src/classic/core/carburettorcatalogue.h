#pragma once
#include <span>
#include <string_view>

// The carburettor makers of the Carburetors frame.
enum class CarbMaker { Carter, Edelbrock, Holley, Rochester };

// The maker's carb spec rows in list order: the same for every engine type and for none. A row
// has the airflow from column 2, the barrel digit at column 11 (12 for a four-digit airflow),
// the coefficient at 32-35 and the venturi area at 38-43.
std::span<const std::string_view> carburettorRows(CarbMaker maker);
