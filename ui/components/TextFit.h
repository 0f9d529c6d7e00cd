#pragma once

#include <QFont>
#include <QString>

// Wrapping text into a width with the font's own line breaking.
namespace TextFit {

// The number of lines `text` wraps into at `width`.
int lineCount(const QString &text, const QFont &font, int width);

// `text` as it fits in `lines` lines of `width`: unchanged when it does, else cut so that its
// last line ends with an ellipsis.
QString clamped(const QString &text, const QFont &font, int width, int lines);

} // namespace TextFit
