/*
 * Paints a small monitor from back to front: shadow, stand, foot, body, screen and camera, so that
 * later shapes cover the joins of earlier ones. The rectangles are fixed numbers in a square of 64
 * pixels and do not follow the widget's real size, which the fixed size policy ties to sizeHint.
 * The metal colours are chosen from the palette at each paint, while the bezel and wallpaper
 * colours are the same in light and dark.
 */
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
    // Mouse events go to the widget underneath, as if the picture were not there.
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
    const Tokens::ComputerMetal &metalColors =
        Palette::isDark(palette()) ? Tokens::computerMetalDark : Tokens::computerMetalLight;

    // The display fills the width, 4:3-ish above a short stand and foot.
    const QRectF display(3, 7, side - 6, 41);
    // The display spans (3, 7) to (61, 48), so the screen spans (6, 10) to (58, 39). The deeper
    // bottom inset leaves 3 pixels of bezel and a chin 6 pixels high, from 42 to 48.
    const QRectF screen = display.adjusted(3, 3, -3, -9);
    const QRectF chin(display.left(), screen.bottom() + 3, display.width(), display.bottom() - screen.bottom() - 3);
    const QColor shadow = Palette::withOpacity(Qt::black, Tokens::computerShadowOpacity);
    Shadow::paintRoundedRect(painter, display, 5, shadow, shadowBlur, shadowOffset);

    // Stand and foot behind the display.
    QPainterPath stand;
    // The stand starts one pixel inside the display, which is painted over it later, and ends at
    // 58, one pixel into the foot that starts at 57. Neither joint can show a gap.
    stand.moveTo(display.center().x() - 7, display.bottom() - 1);
    stand.lineTo(display.center().x() + 7, display.bottom() - 1);
    stand.lineTo(display.center().x() + 9, side - 6);
    stand.lineTo(display.center().x() - 9, side - 6);
    stand.closeSubpath();
    QLinearGradient metal(0, display.bottom(), 0, side);
    metal.setColorAt(0, metalColors.stand.first);
    metal.setColorAt(1, metalColors.stand.second);
    painter.fillPath(stand, metal);
    const QRectF foot(display.center().x() - 14, side - 7, 28, 4);
    Shadow::paintRoundedRect(painter, foot, 2, shadow, 3, QPointF(0, 1));
    // This stays in force to the end of the painting; the camera dot relies on it to have no
    // outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(metalColors.foot);
    painter.drawRoundedRect(foot, 2, 2);

    // The display: a dark bezel, the screen, a light chin.
    QPainterPath body;
    body.addRoundedRect(display, 5, 5);
    QLinearGradient bezel(display.topLeft(), display.bottomLeft());
    bezel.setColorAt(0, Tokens::computerBezel.first);
    bezel.setColorAt(1, Tokens::computerBezel.second);
    painter.fillPath(body, bezel);
    painter.save();
    // The chin is a plain rectangle, so the clip gives it the body's rounded lower corners. It
    // also cuts off the extra pixel added to the fill's height, which keeps the bottom edge
    // covered.
    painter.setClipPath(body);
    QLinearGradient chinFill(chin.topLeft(), chin.bottomLeft());
    chinFill.setColorAt(0, metalColors.chin.first);
    chinFill.setColorAt(1, metalColors.chin.second);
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
    // One control point lies above both ends and the other below them, which bends the line into
    // an S: the ends are at about 28.9 and 26, the control points at 17.3 and 37.6.
    hill.cubicTo(screen.left() + screen.width() * 0.35, screen.bottom() - screen.height() * 0.75,
                 screen.left() + screen.width() * 0.65, screen.bottom() - screen.height() * 0.05, screen.right(),
                 screen.bottom() - screen.height() * 0.45);
    hill.lineTo(screen.bottomRight());
    hill.lineTo(screen.bottomLeft());
    hill.closeSubpath();
    painter.fillPath(hill, Palette::withOpacity(Qt::white, Tokens::computerHillOpacity));
    // The gradient ends at the centre, and past its end the last colour, fully transparent,
    // carries on. The lower right half therefore keeps the plain wallpaper, although the whole
    // screen is filled.
    QLinearGradient glint(screen.topLeft(), screen.center());
    glint.setColorAt(0, Palette::withOpacity(Qt::white, Tokens::computerGlintOpacity));
    glint.setColorAt(1, Palette::withOpacity(Qt::white, 0));
    painter.fillRect(screen, glint);
    painter.restore();

    // A camera dot in the bezel.
    painter.setBrush(Tokens::computerCamera);
    // The dot is centred at y 8.5 with a radius of 0.9, so it stays within the bezel strip from 7
    // to 10.
    painter.drawEllipse(QPointF(display.center().x(), display.top() + 1.5), 0.9, 0.9);
}
