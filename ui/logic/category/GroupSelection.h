#pragma once

#include <set>
#include <string>
#include <vector>

// The safety header's select/deselect button: a set operation on the selection with the ids of
// one group, leaving every other id (other groups, other categories) as it was.
namespace GroupSelection {

// True when every id is selected (also for no ids).
bool allSelected(const std::vector<std::string> &groupIds, const std::set<std::string> &selection);

// The selection after one press of the button: the group's ids removed when all were
// selected, otherwise added.
std::set<std::string> afterPress(const std::vector<std::string> &groupIds, std::set<std::string> selection);

} // namespace GroupSelection
