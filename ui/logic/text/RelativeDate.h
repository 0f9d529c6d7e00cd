#pragma once

#include <QDateTime>
#include <QString>

// A moment relative to now in words, with words for the nearest days ("5 minutes ago",
// "yesterday", "last week", "3 months ago"): the item rows' "· used …" and the update
// status's "Last checked …". An invalid moment gives the empty text.
QString relativeDate(const QDateTime &moment, const QDateTime &now = QDateTime::currentDateTimeUtc());
