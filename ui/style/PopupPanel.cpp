#include "ui/style/PopupPanel.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QWidget>

namespace {

struct Look {
    qreal radius;
    qreal shadowOpacity;
    qreal shadowBlur;
    qreal shadowOffset;
};

Look look(PopupPanel::Kind kind)
{
    if (kind == PopupPanel::Kind::toolTip)
        return {Tokens::toolTipRadius, Tokens::toolTipShadowOpacity, Tokens::toolTipShadowBlur,
                Tokens::toolTipShadowOffset};
    return {Tokens::popupRadius, Tokens::popupShadowOpacity, Tokens::popupShadowBlur, Tokens::popupShadowOffset};
}

} // namespace

bool PopupPanel::translucent(const QWidget *popup)
{
    return popup && popup->testAttribute(Qt::WA_TranslucentBackground);
}

int PopupPanel::room(Kind kind, bool translucent)
{
    if (!translucent)
        return 0;
    const Look l = look(kind);
    return int(Shadow::extent(l.shadowBlur, QPointF(0, l.shadowOffset)));
}

int PopupPanel::room(Kind kind, const QWidget *popup)
{
    return room(kind, translucent(popup));
}

QRect PopupPanel::panelRect(const QRect &window, Kind kind, bool translucent)
{
    const int r = room(kind, translucent);
    return window.adjusted(r, r, -r, -r);
}

void PopupPanel::paint(QPainter &painter, const QRect &window, const QPalette &palette, Kind kind, bool translucent)
{
    const Look l = look(kind);
    const QRectF panel(panelRect(window, kind, translucent));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (translucent)
        Shadow::paintRoundedRect(painter, panel, l.radius, Palette::withOpacity(Qt::black, l.shadowOpacity),
                                 l.shadowBlur, QPointF(0, l.shadowOffset));
    // The card's fill with its 1-pixel border along the inside of the same shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::controlBackground(palette));
    painter.drawRoundedRect(panel, l.radius, l.radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::withOpacity(Palette::primary(palette), Tokens::tintFillOpacity), 1));
    painter.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), l.radius - 0.5, l.radius - 0.5);
    painter.restore();
}

QRegion PopupPanel::shape(const QRect &window, Kind kind)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(window), look(kind).radius, look(kind).radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

void PopupPanel::paintHighlight(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Tokens::accentStart, Tokens::popupHighlightOpacity));
    painter.drawRoundedRect(rect, Tokens::popupItemRadius, Tokens::popupItemRadius);
    painter.restore();
}

void PopupPanel::paintSeparator(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    const qreal y = rect.center().y() + 0.5;
    painter.save();
    painter.setPen(QPen(Palette::separator(palette), 1));
    painter.drawLine(QPointF(rect.left() + Tokens::popupSeparatorInset, y),
                     QPointF(rect.right() + 1 - Tokens::popupSeparatorInset, y));
    painter.restore();
}
