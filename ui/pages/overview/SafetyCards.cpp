/*
 * Shows a card for each safety level with the bytes found at that level. The constructor builds
 * the cards once from the level's presentation and keeps only the labels of the totals; refresh()
 * then changes nothing but those. Both loops walk Safeties::all, and the index is the sole link
 * between a level and its label, so totals_ needs a slot for each level.
 */
#include "ui/pages/overview/SafetyCards.h"

#include "app/AppModel.h"
#include "platform/ByteFormat.h"
#include "ui/components/Card.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

SafetyCards::SafetyCards(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("overview.safetyCards");
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    for (std::size_t i = 0; i < Safeties::all.size(); ++i) {
        const Safety level = Safeties::all[i];
        const SafetyPresentation &look = presentation(level);
        const QColor color = Tokens::safetyColor(level);
        auto *card = new Card(color);
        // Built from the displayed label in lower case, so rewording a label also changes the
        // object name.
        card->setObjectName(QStringLiteral("overview.safety.") + fromView(look.label).toLower());
        auto *inner = new QHBoxLayout;
        inner->setSpacing(12);
        inner->addWidget(new GradientIcon(look.symbol, {color, Palette::withOpacity(color, 0.7)}, 34), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto *label = new TextLabel(fromView(look.label), Type::font(TextStyle::headline), Tones::fixed(color));
        texts->addWidget(label);
        // Starts at zero bytes, formatted like later totals, until the first refresh().
        totals_[i] = new TextLabel(QString::fromStdString(formatBytes(0)), Type::font(TextStyle::title2, Weight::bold));
        texts->addWidget(totals_[i]);
        auto *description =
            new TextLabel(fromView(look.description), Type::font(TextStyle::caption), Tones::secondary());
        description->setWordWrap(true);
        texts->addWidget(description);
        // Takes up spare height below the texts, so they stay at the top when a neighbour's
        // description wraps onto more lines.
        texts->addStretch(1);
        inner->addLayout(texts, 1);
        card->contentLayout()->addLayout(inner);
        // Equal stretch aims for cards of the same width, whatever the length of their texts.
        row->addWidget(card, 1);
    }
}

void SafetyCards::refresh(const AppModel &model)
{
    for (std::size_t i = 0; i < Safeties::all.size(); ++i)
        totals_[i]->setFullText(QString::fromStdString(formatBytes(model.total(Safeties::all[i]))));
}
