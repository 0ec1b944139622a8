/*
 * Reads and overwrites fixed-column rows by 1-based columns, clamping any out-of-range request to
 * an empty, shorter or unchanged result rather than failing.
 */
#include "common/core/fixedcolumns.h"
#include <algorithm>

std::string columns(const std::string& row, int first, int last) {
    if (first < 1) first = 1;
    if (last < first || static_cast<std::size_t>(first) > row.size()) return {};
    return row.substr(first - 1, last - first + 1);
}

std::string lastColumns(const std::string& row, int n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= row.size()) return row;
    return row.substr(row.size() - n);
}

void overwriteColumns(std::string& row, int first, const std::string& text) {
    if (first < 1 || static_cast<std::size_t>(first) > row.size()) return;
    std::size_t start = first - 1;
    // Writing "XYZ" at column 4 of "ABCDE" replaces only columns 4..5, giving "ABCXY".
    std::size_t count = std::min(text.size(), row.size() - start);
    row.replace(start, count, text, 0, count);
}
