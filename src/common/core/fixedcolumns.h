#pragma once
#include <string>

// Spec rows are fixed-column texts; columns are counted from 1.

// Where a field lies in a row: columns first..last.
struct ColumnSpan {
    int first, last;
};

// Columns first..last of the row; shorter, or empty, where the row ends earlier. Never fails.
std::string columns(const std::string& row, int first, int last);
inline std::string columns(const std::string& row, ColumnSpan span) {
    return columns(row, span.first, span.last);
}

// The last n characters of the row (the whole row when it is shorter).
std::string lastColumns(const std::string& row, int n);

// Writes text over the row from column `first` on, never lengthening the row: what would
// stand past the row's end is dropped, and a start past the end changes nothing.
void overwriteColumns(std::string& row, int first, const std::string& text);
