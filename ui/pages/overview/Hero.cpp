#include "ui/pages/overview/Hero.h"

#include "app/AppModel.h"
#include "ui/logic/overview/HeroTiles.h"
#include "ui/logic/overview/SmartSize.h"
#include "ui/pages/overview/Divider.h"
#include "ui/pages/overview/HeadlineRow.h"
#include "ui/pages/overview/HeroHeadline.h"
#include "ui/pages/overview/HeroTileView.h"
#include "ui/pages/overview/MacIdentity.h"
#include "ui/pages/overview/SmartCleanButton.h"
#include "ui/pages/overview/StorageBar.h"
#include "ui/style/Palette.h"
#include "ui/style/RoundedFill.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

Hero::Hero(AppModel &model, std::function<void()> smartClean, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , identity_(new MacIdentity)
    , headline_(new HeroHeadline)
    , button_(new SmartCleanButton)
    , headlineRow_(new HeadlineRow(headline_, button_))
    , storage_(new StorageBar)
{
    setObjectName("overview.heroCard");
    headlineRow_->setObjectName("overview.headlineRow");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(18);
    layout->addWidget(identity_);
    layout->addWidget(new Divider);
    layout->addWidget(headlineRow_);
    layout->addWidget(storage_);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = new HeroTileView;
        tiles->addWidget(tiles_[i], 1);
    }
    tiles_[0]->setObjectName("overview.tile.freeNow");
    tiles_[1]->setObjectName("overview.tile.afterSmartClean");
    tiles_[2]->setObjectName("overview.tile.foundToReview");
    layout->addLayout(tiles);

    button_->installEventFilter(this);
    connect(button_, &QAbstractButton::clicked, this, [smartClean = std::move(smartClean)] { smartClean(); });
    refresh();
}

void Hero::refresh()
{
    const bool scanning = !model_.scanning().empty();
    const std::int64_t smart = Overview::smartSize(model_.items());
    identity_->setInfo(model_.macInfo());
    headline_->setDisk(model_.disk());
    button_->setSmartSize(smart);
    button_->setEnabled(Overview::smartCleanEnabled(scanning, smart));
    storage_->setFigures(model_.disk(), model_.total(Safety::safe), model_.total(Safety::caution),
                         model_.total(Safety::review));
    const auto tiles = Overview::heroTiles(model_.disk(), smart, scanning, model_.reclaimable());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles_[i]->setTile(tiles[i]);
    // The parts repaint themselves when they change. The card itself only adds the button's
    // shadow, repainted when the button moves, resizes or changes state (see eventFilter).
}

bool Hero::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == button_) {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::EnabledChange)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// Where a glow that runs from the top-left corner to the middle of a card of `size` is not
// transparent: before the line through the middle across that direction.
QRectF glowArea(QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal reach = (w * w + h * h) / 2; // x·w + y·h below this
    return {0, 0, std::min(w, std::ceil(reach / std::max(w, 1.0))), std::min(h, std::ceil(reach / std::max(h, 1.0)))};
}

} // namespace

void Hero::paintShadow(QPainter &painter, const QRectF &card)
{
    Shadow::paintRoundedRect(painter, card, radius, Palette::withOpacity(Qt::black, Tokens::heroShadowOpacity), 12,
                             {0, 4});
}

void Hero::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The card is repainted under its changing figures many times during a scan: its look is
    // kept as a picture of its size.
    card_.draw(painter, size(), palette().cacheKey(), [this](QPainter &into) {
        RoundedFill::paintCard(into, rect(), int(radius), Palette::controlBackground(palette()),
                               Palette::withOpacity(Palette::primary(palette()), 0.08));
        // The accent glows in from the top-left corner and fades out by the middle: painted
        // only where it is not yet transparent, and only over the card (the picture is
        // transparent around it).
        const QRectF card = rect();
        QLinearGradient glow(card.topLeft(), card.center());
        glow.setColorAt(0, Palette::withOpacity(Tokens::accentStart, 0.10));
        glow.setColorAt(1, Qt::transparent);
        into.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        into.fillRect(glowArea(card.size()), glow);
    });
    painter.setRenderHint(QPainter::Antialiasing);

    // The Smart Clean button's shadow reaches past its own rectangle, so it is
    // drawn here.
    const QRect button(button_->mapTo(this, QPoint(0, 0)), button_->size());
    SmartCleanButton::paintShadow(painter, button, button_->isEnabled());
}
