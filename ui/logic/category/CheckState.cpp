/*
 * Derives the checkbox state from two counts, then its symbol, tint and button title from that
 * state.
 */
#include "ui/logic/category/CheckState.h"

CheckState checkState(std::size_t selectedCount, std::size_t itemCount)
{
    // Zero is tested before equality, so an empty category, 0 of 0, counts as none and offers
    // "Select all".
    if (selectedCount == 0)
        return CheckState::none;
    return selectedCount == itemCount ? CheckState::all : CheckState::some;
}

const char *checkSymbol(CheckState state)
{
    switch (state) {
    case CheckState::none:
        return "square";
    case CheckState::some:
        return "minus.square.fill";
    case CheckState::all:
        return "checkmark.square.fill";
    }
    return "square";
}

bool checkSymbolTinted(CheckState state)
{
    return state != CheckState::none;
}

QString selectAllTitle(CheckState state)
{
    return state == CheckState::all ? QStringLiteral("Deselect all") : QStringLiteral("Select all");
}
