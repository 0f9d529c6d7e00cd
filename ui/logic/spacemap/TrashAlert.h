#pragma once

#include "app/MapNode.h"

#include <QString>
#include <string>

// The words of the confirmation before a Space Map entry goes to the Trash, and of the notice
// when the move failed.
namespace TrashAlert {

// "Move “<name>” to the Trash?"
QString title(const MapNode &node);
// The entry's size (nothing when unmeasured), then " · You can restore it from the Trash, ...".
QString message(const MapNode &node);

// "<name>: <message>", as a clean's result card gives a failed item.
QString failureLine(const std::string &name, const std::string &message);

inline const QString confirmText = QStringLiteral("Move to Trash");
inline const QString cancelText = QStringLiteral("Cancel");

} // namespace TrashAlert
