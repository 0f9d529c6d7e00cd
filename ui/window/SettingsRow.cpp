/*
 * Draws a button whose icon and labels are child widgets laid over a fill it paints itself.
 * Selection and the focus ring are two independent flags set from outside; a change to either
 * schedules a repaint, and paintEvent() reads both.
 */
#include "ui/window/SettingsRow.h"

#include "ui/components/FocusRing.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal tileSide = 22;
} // namespace

SettingsRow::SettingsRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("sidebar.settings"));
    // The row takes no focus by Tab or click, so its ring follows setFocusShown() and not the
    // button's own focus.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent() does not draw this text: the label below shows it.
    setText(QStringLiteral("Settings"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    layout->addWidget(new GradientIcon("gearshape.fill", Tokens::gradient(Category::settings), tileSide, this));
    layout->addWidget(new TextLabel(text(), Type::font(TextStyle::callout, Weight::medium), Tones::primary(), this), 1);
    // Only a label: the key itself is bound to the Settings command in MainWindow, so the two must
    // change together.
    layout->addWidget(new TextLabel(QStringLiteral("Ctrl+,"), Type::font(TextStyle::caption), Tones::tertiary(), this));
}

void SettingsRow::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

void SettingsRow::setFocusShown(bool shown)
{
    if (focusShown_ == shown)
        return;
    focusShown_ = shown;
    update();
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), Tokens::settingsRowRadius, Tokens::settingsRowRadius);
    const QColor fill = selected_ ? Palette::withOpacity(Palette::accent(palette()), Tokens::selectedFillOpacity)
                                  : Palette::withOpacity(Palette::primary(palette()), Tokens::neutralFillOpacity);
    painter.fillPath(path, fill);
    // Painted after the fill so that it lies on top, and inside the edge because painting is
    // clipped to the widget.
    if (focusShown_)
        FocusRing::paintInside(painter, QRectF(rect()), Tokens::settingsRowRadius, palette());
}
