/*
 * Shows one status as a line of text pushed to the right, with at most one indicator before it: a
 * bar while measuring or a spinner while updating. setStatus keeps the status and chooses the
 * indicator; paintEvent later draws the bar from the kept progress, in the place the layout gave
 * to bar_.
 */
#include "ui/spacemap/MapStatusLine.h"

#include "ui/components/Spinner.h"
#include "ui/components/TextLabel.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int barWidth = 90;
constexpr int barHeight = 4;
} // namespace

MapStatusLine::MapStatusLine(QWidget *parent)
    : QWidget(parent)
    , bar_(new QWidget(this))
    , spinner_(new Spinner(10, this))
    , text_(new TextLabel({}, Type::font(TextStyle::caption), Tones::secondary(), this))
{
    setObjectName(QStringLiteral("spaceMap.status"));
    bar_->setFixedSize(barWidth, barHeight);
    // The pointer acts on the line itself, which carries the tooltip.
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch(1);
    layout->addWidget(bar_, 0, Qt::AlignVCenter);
    layout->addWidget(spinner_, 0, Qt::AlignVCenter);
    layout->addWidget(text_, 0, Qt::AlignVCenter);
    setStatus({});
}

void MapStatusLine::setStatus(const HeaderText::Status &status)
{
    status_ = status;
    bar_->setVisible(status.kind == HeaderText::Status::Kind::measuring);
    spinner_->setVisible(status.kind == HeaderText::Status::Kind::updating);
    text_->setFullText(status.text);
    setToolTip(status.help);
    // The bar is painted by this widget, so new progress needs a repaint even when no child
    // changes.
    update();
}

QString MapStatusLine::text() const
{
    return status_.text;
}

void MapStatusLine::paintEvent(QPaintEvent *)
{
    if (!bar_->isVisible())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // bar_ is a direct child, so its geometry is already in the coordinates painted in here.
    const QRectF bar(bar_->geometry());
    const qreal round = bar.height() / 2;
    painter.setBrush(Palette::withOpacity(Tokens::brandCyan, 0.2));
    painter.drawRoundedRect(bar, round, round);
    // A total of 0 gives an empty bar instead of a division by zero.
    const double share = status_.progressTotal > 0 ? status_.progressValue / status_.progressTotal : 0;
    // The share is held between 0 and 1: a half fills 45 of the 90 pixels, and a value beyond the
    // total stops at the bar's end.
    const QRectF fill(bar.left(), bar.top(), bar.width() * std::clamp(share, 0.0, 1.0), bar.height());
    painter.setBrush(Tokens::brandCyan);
    painter.drawRoundedRect(fill, round, round);
}
