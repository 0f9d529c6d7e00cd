#pragma once

#include <QString>
#include <cstddef>

// How much of a category is selected, as the selection bar's checkbox shows it.
enum class CheckState { none, some, all };

CheckState checkState(std::size_t selectedCount, std::size_t itemCount);

// "square", "minus.square.fill", "checkmark.square.fill".
const char *checkSymbol(CheckState state);
// Whether the symbol takes the category's colour (otherwise the secondary text colour).
bool checkSymbolTinted(CheckState state);
// "Deselect all" when everything is selected, else "Select all".
QString selectAllTitle(CheckState state);
