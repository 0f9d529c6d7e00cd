#include "ui/components/TextFit.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

// Lays `text` out at `width` and gives the start of each line.
QList<int> lineStarts(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    return starts;
}

} // namespace

int TextFit::lineCount(const QString &text, const QFont &font, int width)
{
    if (text.isEmpty())
        return 0;
    return int(lineStarts(text, font, std::max(1, width)).size());
}

QString TextFit::clamped(const QString &text, const QFont &font, int width, int lines)
{
    const QList<int> starts = lineStarts(text, font, std::max(1, width));
    if (lines <= 0 || starts.size() <= lines)
        return text;
    const int lastStart = starts[lines - 1];
    // The last shown line takes the rest of the text, shortened to the width with an ellipsis.
    const QString tail = QFontMetrics(font).elidedText(text.mid(lastStart).simplified(), Qt::ElideRight, width);
    return text.left(lastStart) + tail;
}
