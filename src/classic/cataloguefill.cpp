/*
 * Replaces a list box's items with catalogue rows, each copied into a string.
 */
#include "classic/cataloguefill.h"

#include "platform/listbox.h"

#include <string>

void fillCatalogueList(ListBox& list, std::span<const std::string_view> rows)
{
    list.Clear();
    for (std::string_view row : rows)
        list.AddItem(std::string(row));
}
