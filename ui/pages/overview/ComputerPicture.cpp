#include "ui/pages/overview/ComputerPicture.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int side = 64;
constexpr qreal shadowBlur = 5;
constexpr QPointF shadowOffset{0, 2};
} // namespace

ComputerPicture::ComputerPicture(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ComputerPicture::sizeHint() const
{
    return {side, side};
}

void ComputerPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = Palette::isDark(palette());

    // The display fills the width, 4:3-ish above a short stand and foot.
    const QRectF display(3, 7, side - 6, 41);
    const QRectF screen = display.adjusted(3, 3, -3, -9);
    const QRectF chin(display.left(), screen.bottom() + 3, display.width(), display.bottom() - screen.bottom() - 3);
    const QColor shadow(0, 0, 0, static_cast<int>(255 * 0.12));
    Shadow::paintRoundedRect(painter, display, 5, shadow, shadowBlur, shadowOffset);

    // Stand and foot behind the display.
    QPainterPath stand;
    stand.moveTo(display.center().x() - 7, display.bottom() - 1);
    stand.lineTo(display.center().x() + 7, display.bottom() - 1);
    stand.lineTo(display.center().x() + 9, side - 6);
    stand.lineTo(display.center().x() - 9, side - 6);
    stand.closeSubpath();
    QLinearGradient metal(0, display.bottom(), 0, side);
    metal.setColorAt(0, dark ? Tokens::hex(0x8A9099) : Tokens::hex(0xB9BEC6));
    metal.setColorAt(1, dark ? Tokens::hex(0x6B717A) : Tokens::hex(0xD7DBE0));
    painter.fillPath(stand, metal);
    const QRectF foot(display.center().x() - 14, side - 7, 28, 4);
    Shadow::paintRoundedRect(painter, foot, 2, shadow, 3, QPointF(0, 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? Tokens::hex(0x9AA0A8) : Tokens::hex(0xC9CDD3));
    painter.drawRoundedRect(foot, 2, 2);

    // The display: a dark bezel, the screen, a light chin.
    QPainterPath body;
    body.addRoundedRect(display, 5, 5);
    QLinearGradient bezel(display.topLeft(), display.bottomLeft());
    bezel.setColorAt(0, Tokens::hex(0x2A2E35));
    bezel.setColorAt(1, Tokens::hex(0x17191D));
    painter.fillPath(body, bezel);
    painter.save();
    painter.setClipPath(body);
    QLinearGradient chinFill(chin.topLeft(), chin.bottomLeft());
    chinFill.setColorAt(0, dark ? Tokens::hex(0xA7ADB5) : Tokens::hex(0xDDE1E6));
    chinFill.setColorAt(1, dark ? Tokens::hex(0x8D939B) : Tokens::hex(0xC3C8CF));
    painter.fillRect(chin.adjusted(0, 0, 0, 1), chinFill);
    painter.restore();

    QPainterPath glass;
    glass.addRoundedRect(screen, 2, 2);
    QLinearGradient wallpaper(screen.topLeft(), screen.bottomRight());
    wallpaper.setColorAt(0, Tokens::accentStart);
    wallpaper.setColorAt(1, Tokens::accentEnd);
    painter.fillPath(glass, wallpaper);
    // A soft hill across the wallpaper and a glint, so it reads as a screen and
    // not a tile.
    painter.save();
    painter.setClipPath(glass);
    QPainterPath hill;
    hill.moveTo(screen.left(), screen.bottom() - screen.height() * 0.35);
    hill.cubicTo(screen.left() + screen.width() * 0.35, screen.bottom() - screen.height() * 0.75,
                 screen.left() + screen.width() * 0.65, screen.bottom() - screen.height() * 0.05, screen.right(),
                 screen.bottom() - screen.height() * 0.45);
    hill.lineTo(screen.bottomRight());
    hill.lineTo(screen.bottomLeft());
    hill.closeSubpath();
    painter.fillPath(hill, QColor(255, 255, 255, 46));
    QLinearGradient glint(screen.topLeft(), screen.center());
    glint.setColorAt(0, QColor(255, 255, 255, 70));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(screen, glint);
    painter.restore();

    // A camera dot in the bezel.
    painter.setBrush(Tokens::hex(0x3A3F47));
    painter.drawEllipse(QPointF(display.center().x(), display.top() + 1.5), 0.9, 0.9);
}
