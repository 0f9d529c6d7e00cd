#include "ui/spacemap/MapRowDelegate.h"

#include "ui/components/SizeBar.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>

void MapRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const MapListModel *>(index.model());
    if (!model)
        return;
    const MapListModel::Row &row = model->row(index.row());
    const QPalette &palette = option.palette;
    const QRectF area = QRectF(option.rect).adjusted(12, 0, -12, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, Palette::withOpacity(Palette::primary(palette), 0.04));

    const Tokens::Gradient colors =
        Tokens::spaceMapPalette[static_cast<std::size_t>(row.color) % Tokens::spaceMapPalette.size()];
    const QRectF tile(area.left(), area.center().y() - 14, 28, 28);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, colors.first);
    fill.setColorAt(1, colors.second);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(tile, 7, 7);
    Symbols::paint(*painter, tile.adjusted(7, 7, -7, -7), row.node.isDirectory ? "folder.fill" : "doc.fill", Qt::white);

    const RowPresentation::SizeColumn size = RowPresentation::sizeColumn(row.node);
    const QFont sizeFont = Type::font(TextStyle::callout, Weight::semibold);
    const qreal sizeWidth = 110;
    const QRectF text(tile.right() + 12, area.top() + 8, area.width() - 40 - sizeWidth - 12, 18);
    const QFont nameFont = Type::font(TextStyle::body, Weight::medium);
    const QFont captionFont = Type::font(TextStyle::caption);
    const QString percent = row.percent;
    const qreal percentWidth = QFontMetricsF(captionFont).horizontalAdvance(percent) + 8;
    painter->setFont(nameFont);
    painter->setPen(Palette::primary(palette));
    painter->drawText(text.adjusted(0, 0, -percentWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(nameFont).elidedText(QString::fromStdString(row.node.name), Qt::ElideMiddle,
                                                         text.width() - percentWidth));
    painter->setFont(captionFont);
    painter->setPen(Palette::secondary(palette));
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, percent);

    const RowPresentation::SecondLine second = RowPresentation::secondLine(row.node);
    const QRectF line(text.left(), text.bottom() + 8, text.width(), 8);
    if (second.kind == RowPresentation::SecondLine::Kind::bar) {
        SizeBar::paint(*painter, line.adjusted(0, 1, 0, -1), row.barFraction, colors, palette);
    } else if (second.kind == RowPresentation::SecondLine::Kind::shimmer) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Palette::withOpacity(Palette::primary(palette), 0.06));
        painter->drawRoundedRect(line.adjusted(0, 1, 0, -1), 3, 3);
    } else {
        painter->setFont(captionFont);
        painter->setPen(Palette::secondary(palette));
        painter->drawText(QRectF(line.left(), line.top() - 5, line.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(captionFont).elidedText(second.text, Qt::ElideRight, line.width()));
    }

    const QRectF sizeRect(area.right() - sizeWidth, area.top(), sizeWidth, area.height());
    const bool plain = size.kind == RowPresentation::SizeColumn::Kind::bytes;
    painter->setFont(plain ? sizeFont : captionFont);
    painter->setPen(plain ? Palette::primary(palette) : Palette::secondary(palette));
    painter->drawText(sizeRect, Qt::AlignRight | Qt::AlignVCenter, size.text);
    painter->setPen(Palette::separator(palette));
    painter->drawLine(QPointF(text.left(), option.rect.bottom() + 0.5),
                      QPointF(area.right(), option.rect.bottom() + 0.5));
    painter->restore();
}

QSize MapRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {400, rowHeight};
}
