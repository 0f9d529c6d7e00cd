#pragma once

#include "app/MapNode.h"

#include <QString>
#include <string>

// The words of the confirmation before a Space Map entry goes to the Trash.
namespace TrashAlert {

// "Move “<name>” to the Trash?"
QString title(const MapNode &node);
// The entry's size (nothing when unmeasured), then " · You can restore it from the Trash, ...".
QString message(const MapNode &node);

inline const QString confirmText = QStringLiteral("Move to Trash");
inline const QString cancelText = QStringLiteral("Cancel");

} // namespace TrashAlert
