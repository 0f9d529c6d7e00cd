/*
 * Groups the items into category rows and shows a caption and one BreakdownChip per row. A chip's
 * click leaves as open() with that row's category. Everything is built in the constructor, so a
 * changed selection needs a new widget.
 */
#include "ui/sheets/confirm/CategoryBreakdown.h"

#include "ui/components/FlowLayout.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/BreakdownRows.h"
#include "ui/logic/confirm/BreakdownTexts.h"
#include "ui/sheets/confirm/BreakdownChip.h"
#include "ui/style/TypeScale.h"

#include <QVBoxLayout>

CategoryBreakdown::CategoryBreakdown(const std::vector<CleanupItem> &items, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("confirm.breakdown");
    const std::vector<CategoryRow> rows = BreakdownRows::of(items);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    QFont captionFont = Type::font(TextStyle::caption, Weight::bold);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    auto *caption = new TextLabel(BreakdownTexts::caption(rows.size()), captionFont, Tones::secondary());
    caption->setObjectName("confirm.breakdown.caption");
    layout->addWidget(caption);

    auto *chipArea = new QWidget;
    auto *flow = new FlowLayout(6, chipArea);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const CategoryRow &row : rows) {
        auto *chip = new BreakdownChip(row.category, row.count, row.size);
        // The category is captured by value, because row refers to a local vector that is gone
        // when the click arrives.
        connect(chip, &QAbstractButton::clicked, this, [this, category = row.category] { emit open(category); });
        flow->addWidget(chip);
        chips_.push_back(chip);
    }
    layout->addWidget(chipArea);
    // Without rows the empty area is hidden, so the layout leaves out its spacing too. This has to
    // follow addWidget(): showing a widget that has no parent yet would open it as a window.
    chipArea->setVisible(!rows.empty());
}
