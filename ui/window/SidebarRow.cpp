/*
 * Builds one clickable category row from child widgets and paints only its background states. The
 * constructor lays out icon, title, spinner and total, with both trailing widgets hidden until
 * setTrailing picks one. The two state setters store a flag and schedule a repaint, which
 * paintEvent turns into a fill, a ring, both or neither.
 */
#include "ui/window/SidebarRow.h"

#include "ui/components/FocusRing.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/Spinner.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal tileSide = 24;
constexpr int spinnerDiameter = 12; // the mini control size
} // namespace

SidebarRow::SidebarRow(Category category, QWidget *parent)
    : QAbstractButton(parent)
    , category_(category)
{
    const QString name = QStringLiteral("sidebar.") + QString::fromUtf8(rawValue(category));
    setObjectName(name);
    // A click must not pull focus into the row: the sidebar holds it for the whole list and tells
    // the row when to show the ring.
    setFocusPolicy(Qt::NoFocus);
    // The button's own text is never painted, since paintEvent replaces the base drawing; the
    // label below shows it.
    setText(QString::fromUtf8(title(category)));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(10);
    layout->addWidget(new GradientIcon(::icon(category), Tokens::gradient(category), tileSide, this));
    auto *titleLabel = new TextLabel(text(), Type::font(TextStyle::body), Tones::primary(), this);
    titleLabel->setElideMode(Qt::ElideRight);
    layout->addWidget(titleLabel, 1);
    layout->addSpacing(4);

    auto *spinner = new Spinner(spinnerDiameter, this);
    spinner_ = spinner;
    spinner_->setObjectName(name + QStringLiteral(".spinner"));
    spinner_->hide();
    layout->addWidget(spinner_);

    total_ = new TextLabel(QString(), Type::font(TextStyle::caption), Tones::secondary(), this);
    total_->setObjectName(name + QStringLiteral(".total"));
    total_->hide();
    layout->addWidget(total_);
}

void SidebarRow::setTrailing(const SidebarTrailing &trailing)
{
    // At most one of the two shows; a kind that is neither spinner nor total hides both.
    spinner_->setVisible(trailing.kind == SidebarTrailing::Kind::spinner);
    total_->setVisible(trailing.kind == SidebarTrailing::Kind::total);
    total_->setFullText(trailing.text);
}

void SidebarRow::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
}

void SidebarRow::setFocusShown(bool shown)
{
    if (focusShown_ == shown)
        return;
    focusShown_ = shown;
    update();
}

void SidebarRow::paintEvent(QPaintEvent *)
{
    if (!highlighted_ && !focusShown_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (highlighted_) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), Tokens::sidebarRowRadius, Tokens::sidebarRowRadius);
        painter.fillPath(path, Palette::withOpacity(Palette::accent(palette()), Tokens::selectedFillOpacity));
    }
    // Drawn after the fill so that the ring stays on top of it.
    if (focusShown_)
        FocusRing::paintInside(painter, QRectF(rect()), Tokens::sidebarRowRadius, palette());
}
