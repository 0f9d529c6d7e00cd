#include "ui/pages/settings/SettingsHeader.h"

#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr qreal iconSize = 36;
constexpr int iconSpacing = 12;
constexpr int verticalPadding = 4;
} // namespace

SettingsHeader::SettingsHeader(const QString &title, const QString &subtitle, std::string_view symbol,
                               Tokens::Gradient colors, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    row->setSpacing(iconSpacing);
    row->addWidget(new GradientIcon(symbol, colors, iconSize, this), 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addStretch(1);
    texts->addWidget(new TextLabel(title, Type::font(TextStyle::headline), Tones::primary(), this));
    subtitle_ = new TextLabel(subtitle, Type::font(TextStyle::caption), Tones::secondary(), this);
    subtitle_->setWordWrap(true);
    texts->addWidget(subtitle_);
    texts->addStretch(1);
    row->addLayout(texts, 1);
}

void SettingsHeader::setSubtitle(const QString &subtitle)
{
    subtitle_->setFullText(subtitle);
}

QString SettingsHeader::subtitle() const
{
    return subtitle_->fullText();
}
