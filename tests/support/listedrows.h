#pragma once
#include "platform/listbox.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rows a list box shows, in order.
inline std::vector<std::string> listedRows(const ListBox& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows.push_back(list.List(i));
    return rows;
}

// A catalogue's rows as a list box would show them, for comparing with listedRows.
inline std::vector<std::string> rowTexts(std::span<const std::string_view> rows)
{
    return {rows.begin(), rows.end()};
}
