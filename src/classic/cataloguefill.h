#pragma once
#include <span>
#include <string_view>

class ListBox;

// The fill every catalogue maker's handler performs: the list emptied, then each row appended at
// its end in order, as text only, so that a second fill never doubles the list and no row is
// left selected.
void fillCatalogueList(ListBox& list, std::span<const std::string_view> rows);
