#pragma once

#include "core/model/Category.h"

#include <QUuid>
#include <string>
#include <vector>

struct CleanupItem;

// One advice line on the overview. Every reading of the list makes new ids.
struct Insight {
    QUuid id;
    std::string icon;
    RgbColor color;
    std::string text;
    Category category = Category::overview;
};

// The advice lines for these items, at most one per rule and in rule order.
std::vector<Insight> insightsFor(const std::vector<CleanupItem> &items);
