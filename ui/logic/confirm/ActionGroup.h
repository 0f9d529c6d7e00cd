#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The selected items that will be removed in the same way, with the words and colour of their
// card on the confirm page.
struct ActionGroup {
    std::string id;                 // "delete", "trash", "apps", "evict" or "cmd"
    QString title;                  // the card's title
    std::string icon;               // symbol name shown before the title
    RgbColor color;                 // symbol colour and card tint
    QString note;                   // one line under the title
    std::vector<CleanupItem> items; // in selection order

    std::int64_t size() const;
};
