#pragma once
#include <string>
#include <vector>

// The faults a checker found, each on a line of its own, for a test's failure message; empty
// where there are none.
inline std::string faultReport(const std::vector<std::string>& faults)
{
    std::string report;
    for (const std::string& fault : faults)
        report += "\n  " + fault;
    return report;
}
