/*
 * Lays out a lock symbol, a wrapping message and two buttons in a row over a tinted rounded card
 * that it paints itself. setBlocked stores the folder list and derives the message from it, and a
 * press on Allow… later reads that same stored list to choose the permission it signals. The
 * buttons only emit signals, so acting on them is left to whoever is connected.
 */
#include "ui/pages/category/BlockedFoldersBanner.h"

#include "ui/components/MarkupLabel.h"
#include "ui/components/SecondaryButton.h"
#include "ui/components/SymbolView.h"
#include "ui/logic/category/BlockedBanner.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int padding = 12;
constexpr int spacing = 10;
constexpr int minimumSpace = 8;
constexpr qreal radius = 12;
} // namespace

BlockedFoldersBanner::BlockedFoldersBanner(Category category, QWidget *parent)
    : QWidget(parent)
    , category_(category)
    , message_(new MarkupLabel(QString(), Type::font(TextStyle::callout), Tones::primary(), this))
    , allow_(new SecondaryButton(QStringLiteral("Allow\u2026"), {}, SecondaryButton::Size::regular, this))
    , checkAgain_(new SecondaryButton(QStringLiteral("Check again"), {}, SecondaryButton::Size::regular, this))
{
    setObjectName(QStringLiteral("category.banner"));
    allow_->setObjectName(QStringLiteral("category.banner.allow"));
    checkAgain_->setObjectName(QStringLiteral("category.banner.checkAgain"));
    message_->setObjectName(QStringLiteral("category.banner.message"));

    const QColor tint = Tokens::gradient(category).first;
    const QFont callout = Type::font(TextStyle::callout);
    // Painted at the ratio of the screen it is on, not the one it was built for.
    auto *lock = new SymbolView("lock.fill", Symbols::sizeForFont(callout.pixelSize()), Tones::fixed(tint), this);
    lock->setObjectName(QStringLiteral("category.banner.lock"));
    message_->setWordWrap(true);
    // Together with the stretch of 1 below, this gives the message the spare width, so the buttons
    // sit at the trailing edge.
    message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(lock, 0, Qt::AlignVCenter);
    row->addWidget(message_, 1, Qt::AlignVCenter);
    row->addSpacing(minimumSpace);
    row->addWidget(allow_, 0, Qt::AlignVCenter);
    row->addWidget(checkAgain_, 0, Qt::AlignVCenter);

    // The permission is worked out at the press, not when the banner is built, so it follows the
    // latest setBlocked call. When the list yields no permission, the press emits nothing.
    connect(allow_, &SecondaryButton::clicked, this, [this] {
        if (const auto permission = BlockedBanner::allowPermission(blocked_))
            emit allowRequested(*permission);
    });
    connect(checkAgain_, &SecondaryButton::clicked, this, &BlockedFoldersBanner::checkAgainRequested);
}

void BlockedFoldersBanner::setBlocked(const std::vector<FolderAccess> &blocked)
{
    blocked_ = blocked;
    // The markup is kept as well as shown, so message() returns the text with its markup, not what
    // the label renders.
    markup_ = BlockedBanner::message(blocked_);
    message_->setMarkup(markup_);
}

QString BlockedFoldersBanner::message() const
{
    return markup_;
}

void BlockedFoldersBanner::paintEvent(QPaintEvent *)
{
    const QColor tint = Tokens::gradient(category_).first;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Palette::withOpacity(tint, Tokens::tintFillOpacity));
    painter.setPen(QPen(Palette::withOpacity(tint, Tokens::bannerBorderOpacity), 1));
    // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the whole border inside
    // the widget: its left edge covers x from 0 to 1. The radius shrinks to 11.5 so that the
    // border's outer edge curves at 12.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}
