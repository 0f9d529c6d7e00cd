/*
 * Lists advice in a fixed pool of rows made once in the constructor. refresh() pours the model's
 * current insights into the first rows, hides the rest and shows a message when there are none. No
 * row is created or deleted later, so the click connections made at the start last as long as the
 * card.
 */
#include "ui/pages/overview/InsightsCard.h"

#include "app/AppModel.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/overview/Breakdown.h"
#include "ui/pages/overview/InsightRow.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QVBoxLayout>

namespace {
// The model makes at most one line per rule.
constexpr std::size_t maximumInsights = 6;
} // namespace

InsightsCard::InsightsCard(std::function<void(Category)> select, QWidget *parent)
    : Card(std::nullopt, parent)
    , select_(std::move(select))
    , empty_(new TextLabel({}, Type::font(TextStyle::body), Tones::secondary()))
{
    setObjectName("overview.insightsCard");
    QVBoxLayout *content = contentLayout();
    content->setSpacing(10);
    empty_->setWordWrap(true);
    content->addWidget(new SymbolLabel("lightbulb.fill", QStringLiteral("Insights"), Type::font(TextStyle::headline),
                                       Tones::fixed(Tokens::insightsTitle)));
    content->addWidget(empty_);
    for (std::size_t i = 0; i < maximumInsights; ++i) {
        auto *row = new InsightRow;
        row->setObjectName(QStringLiteral("overview.insight.%1").arg(i));
        row->hide();
        // The category is read at the click, not when connecting, because refresh() can give the
        // row another insight. The callback must hold a function, as calling an empty
        // std::function throws.
        connect(row, &InsightRow::clicked, this, [this, row] { select_(row->category()); });
        rows_.push_back(row);
        content->addWidget(row);
    }
    content->addStretch(1);
}

void InsightsCard::refresh(const AppModel &model)
{
    const std::vector<Insight> insights = model.insights();
    empty_->setFullText(Overview::insightsEmptyText(!model.scanning().empty()));
    empty_->setVisible(insights.empty());
    // With two insights, rows 0 and 1 are filled and shown and 2 to 5 hidden. Insights beyond the
    // pool would not be shown.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i < insights.size()) {
            rows_[i]->setInsight(insights[i]);
            rows_[i]->show();
        } else {
            rows_[i]->hide();
        }
    }
}
