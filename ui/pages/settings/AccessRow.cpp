#include "ui/pages/settings/AccessRow.h"

#include "ui/components/SymbolPushButton.h"
#include "ui/components/ToneLabel.h"
#include "ui/logic/settings/AccessTexts.h"
#include "ui/services/AccessSettings.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int fileIconSize = 22;

// The status symbol in the title-3 size, coloured for the current look.
class StatusSymbol : public QWidget {
public:
    StatusSymbol(bool readable, QWidget *parent)
        : QWidget(parent)
        , readable_(readable)
    {
        const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::title3));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = readable_ ? Palette::systemGreen(palette()) : Palette::systemOrange(palette());
        Symbols::paint(painter, QRectF(rect()), readable_ ? "checkmark.circle.fill" : "lock.circle.fill", color);
    }

private:
    bool readable_;
};
} // namespace

AccessRow::AccessRow(const FolderAccess &access, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new StatusSymbol(access.readable, this), 0, Qt::AlignVCenter);

    auto *icon = new QLabel(this);
    icon->setPixmap(
        DesktopServices::current().fileIcon(access.url).pixmap(QSize(fileIconSize, fileIconSize), devicePixelRatioF()));
    icon->setFixedSize(fileIconSize, fileIconSize);
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new ToneLabel(QString::fromStdString(access.name), Type::font(TextStyle::body, Weight::medium),
                                   ToneLabel::Tone::primary, this));
    texts->addWidget(new ToneLabel(accessStatusLine(access.readable, access.permission), TextStyle::caption,
                                   access.readable ? ToneLabel::Tone::secondary : ToneLabel::Tone::orange, this));
    row->addLayout(texts, 1);

    if (!access.readable) {
        allow_ = new SymbolPushButton(QStringLiteral("Allow\u2026"), {}, this);
        allow_->setObjectName(QStringLiteral("settings.permissions.allow.%1").arg(QString::fromStdString(access.name)));
        const FolderAccess::Permission permission = access.permission;
        connect(allow_, &QPushButton::clicked, this,
                [this, permission] { Access::openSettings(permission, window()); });
        row->addWidget(allow_, 0, Qt::AlignVCenter);
    }
}
