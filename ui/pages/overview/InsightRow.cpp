/*
 * Paints a line of advice as a button whose height depends on its width. setInsight() stores the
 * content and asks for a new layout only when the text changes, as nothing else affects the size.
 * textRect() is the one place that works out the text column: heightForWidth() wraps the text in
 * it to find the height, and paintEvent() draws into the same column, so the measured and painted
 * line breaks agree.
 */
#include "ui/pages/overview/InsightRow.h"

#include "ui/components/OutsideFocusRing.h"

#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal padding = 10;
constexpr qreal iconFrame = 20;
constexpr qreal spacing = 10;
constexpr qreal radius = 10;
// Shared by the measuring and the drawing. Different flags in the two places could wrap the text
// differently and cut its last line.
constexpr int wrapFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
// The focus ring lies around the tinted row, apart from it: on the tint it would not show.
constexpr int focusReach = 3;

QFont textFont()
{
    return Type::font(TextStyle::callout);
}
QFont chevronFont()
{
    return Type::font(TextStyle::caption);
}
qreal chevronSide()
{
    return Symbols::sizeForFont(chevronFont().pixelSize());
}
} // namespace

InsightRow::InsightRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Goes with the hasHeightForWidth() override: the layout is to ask for the height at the width
    // it really gives.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new OutsideFocusRing(this, QMargins(focusReach, focusReach, focusReach, focusReach), radius + focusReach);
}

void InsightRow::setInsight(const Insight &insight)
{
    // Refreshed on every change of the model: the same insight is not painted again.
    if (insight.category == category_ && insight.icon == icon_ && insight.color == color_ &&
        text() == QString::fromStdString(insight.text) && !text().isEmpty())
        return;
    category_ = insight.category;
    icon_ = insight.icon;
    color_ = insight.color;
    if (text() != QString::fromStdString(insight.text)) {
        setText(QString::fromStdString(insight.text));
        updateGeometry();
    }
    update();
}

// Returns the column's position and width with a height of 0, which paintEvent() fills in. With a
// chevron 10 wide, a row of 300 has its text from 40 to 270, 230 points. The floor of 1 keeps the
// wrapping width positive in a very narrow row.
QRectF InsightRow::textRect(double width) const
{
    const qreal left = padding + iconFrame + spacing;
    const qreal right = width - padding - chevronSide() - spacing;
    return {left, padding, std::max(1.0, right - left), 0};
}

QSize InsightRow::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    // Text up to 360 points wide asks for a single line; anything longer is hinted at 360 and
    // wraps.
    const int width = static_cast<int>(std::ceil(padding * 2 + iconFrame + spacing * 2 + chevronSide() +
                                                 std::min(360.0, metrics.horizontalAdvance(text()))));
    return {width, heightForWidth(width)};
}

QSize InsightRow::minimumSizeHint() const
{
    // The minimum width leaves 60 points for text, while the height is the one needed at a width
    // of 200.
    return {static_cast<int>(padding * 2 + iconFrame + spacing * 2 + chevronSide() + 60), heightForWidth(200)};
}

int InsightRow::heightForWidth(int width) const
{
    const QFontMetricsF metrics(textFont());
    const QRectF room = textRect(width);
    // The height of 1e6 is simply more than the text can need, so only the width limits it.
    // this->text() is spelled out because the local rectangle has the same name.
    const QRectF text = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), wrapFlags, this->text());
    // A row is never lower than one line or the icon frame. Text 48 high gives 48 + 20 = 68, and
    // an empty text still gives at least 40.
    const qreal content = std::max({text.height(), metrics.height(), iconFrame});
    return static_cast<int>(std::ceil(padding * 2 + content));
}

void InsightRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? Tokens::pressedOpacity : 1.0);
    const QColor color = Tokens::color(color_);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(background, Palette::withOpacity(color, 0.10));

    const QFontMetricsF metrics(textFont());
    // The symbol sits on the first line of text, centred in its 20-point frame.
    // A little larger than the text: the symbols are the colour cue of each line.
    const qreal symbol = Symbols::sizeForFont(textFont().pixelSize()) + 2;
    const QRectF icon(padding + (iconFrame - symbol) / 2, padding + (metrics.height() - symbol) / 2, symbol, symbol);
    Symbols::paint(painter, icon, icon_, color);

    QRectF text = textRect(width());
    text.setHeight(height() - 2 * padding);
    painter.setFont(textFont());
    painter.setPen(Palette::primary(palette()));
    painter.drawText(text, wrapFlags, this->text());

    const qreal chevron = chevronSide();
    const QRectF chevronRect(width() - padding - chevron, padding + (metrics.height() - chevron) / 2, chevron, chevron);
    Symbols::paint(painter, chevronRect, "chevron.right", Palette::tertiary(palette()));
}
