#include "ui/pages/overview/InsightsCard.h"

#include "app/AppModel.h"
#include "ui/logic/overview/Breakdown.h"
#include "ui/pages/overview/InsightRow.h"
#include "ui/pages/overview/SymbolLabel.h"
#include "ui/pages/overview/TextBlock.h"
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
    , empty_(new TextBlock({}, Type::font(TextStyle::body), TextBlock::Tone::secondary, TextBlock::Wrap::wrap))
{
    setObjectName("overview.insightsCard");
    QVBoxLayout *content = contentLayout();
    content->setSpacing(10);
    content->addWidget(new SymbolLabel(QStringLiteral("lightbulb.fill"), QStringLiteral("Insights"),
                                       Type::font(TextStyle::headline), Tokens::hex(0xE8A400)));
    content->addWidget(empty_);
    for (std::size_t i = 0; i < maximumInsights; ++i) {
        auto *row = new InsightRow;
        row->setObjectName(QStringLiteral("overview.insight.%1").arg(i));
        row->hide();
        connect(row, &InsightRow::clicked, this, [this, row] { select_(row->category()); });
        rows_.push_back(row);
        content->addWidget(row);
    }
    content->addStretch(1);
}

void InsightsCard::refresh(const AppModel &model)
{
    const std::vector<Insight> insights = model.insights();
    empty_->setText(Overview::insightsEmptyText(!model.scanning().empty()));
    empty_->setVisible(insights.empty());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i < insights.size()) {
            rows_[i]->setInsight(insights[i]);
            rows_[i]->show();
        } else {
            rows_[i]->hide();
        }
    }
}
