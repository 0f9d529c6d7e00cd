#include "ui/pages/category/RowPixmaps.h"

#include "ui/components/GradientIcon.h"
#include "ui/components/Tag.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QPixmap blank(QSize logical, qreal dpr)
{
    QPixmap pixmap(logical * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QString dprKey(qreal dpr)
{
    return QString::number(dpr, 'f', 2);
}

} // namespace

QPixmap RowPixmaps::tag(const QString &text, const QColor &color, std::string_view icon, qreal dpr)
{
    const QString key = QStringLiteral("tag|") + text + QLatin1Char('|') + QString::number(color.rgba(), 16) +
                        QLatin1Char('|') + QString::fromUtf8(icon.data(), qsizetype(icon.size())) + QLatin1Char('|') +
                        dprKey(dpr);
    if (auto found = cache_.constFind(key); found != cache_.constEnd())
        return *found;
    QPixmap pixmap = blank(Tag::sizeFor(text, !icon.empty()), dpr);
    QPainter painter(&pixmap);
    Tag::paint(painter, QPointF(0, 0), text, color, icon);
    painter.end();
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap RowPixmaps::checkbox(bool checked, QSize size, const QPalette &palette, const QStyle *style,
                             const QWidget *widget, qreal dpr)
{
    const QString key = QStringLiteral("check|") + QString::number(checked) + QLatin1Char('|') +
                        QString::number(palette.color(QPalette::Base).rgba(), 16) + QLatin1Char('|') +
                        QString::number(size.width()) + QLatin1Char('|') + dprKey(dpr);
    if (auto found = cache_.constFind(key); found != cache_.constEnd())
        return *found;
    QPixmap pixmap = blank(size, dpr);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = palette;
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    painter.end();
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap RowPixmaps::gradientIcon(Category category, int side, qreal dpr, int *margin)
{
    *margin = GradientIcon::shadowMargin(side);
    const QString key = QStringLiteral("icon|") + QString::number(int(category)) + QLatin1Char('|') +
                        QString::number(side) + QLatin1Char('|') + dprKey(dpr);
    if (auto found = cache_.constFind(key); found != cache_.constEnd())
        return *found;
    const int full = side + 2 * *margin;
    QPixmap pixmap = blank(QSize(full, full), dpr);
    QPainter painter(&pixmap);
    GradientIcon::paint(painter, QRectF(*margin, *margin, side, side), icon(category), Tokens::gradient(category));
    painter.end();
    cache_.insert(key, pixmap);
    return pixmap;
}
