#include "ui/sheets/WelcomeCard.h"

#include "ui/style/Palette.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int padding = 14;
constexpr int spacing = 12;
constexpr qreal radius = 12;
constexpr qreal fillOpacity = 0.04;
} // namespace

WelcomeCard::WelcomeCard(QWidget *parent)
    : QWidget(parent)
    , layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(padding, padding, padding, padding);
    layout_->setSpacing(spacing);
}

void WelcomeCard::addWidget(QWidget *widget)
{
    layout_->addWidget(widget);
}

void WelcomeCard::addDivider()
{
    auto *place = new QWidget(this);
    place->setFixedHeight(1);
    dividers_.append(place);
    layout_->addWidget(place);
}

void WelcomeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Palette::primary(palette()), fillOpacity));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QWidget *divider : dividers_)
        painter.fillRect(divider->geometry(), Palette::separator(palette()));
}
