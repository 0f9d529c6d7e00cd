/*
 * Builds the donut and legend once, then refills both from the model on each refresh. A refresh
 * hands sizes and colours to the donut and keeps the matching categories in sliceCategories_, in
 * the same order, so that a clicked sector's index leads back to its category. The legend has an
 * order of its own, so its rows carry their category themselves. Both kinds of click end in
 * select_, which is called without a check and so must hold a callable.
 */
#include "ui/pages/overview/BreakdownCard.h"

#include "app/AppModel.h"
#include "platform/ByteFormat.h"
#include "ui/components/Donut.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/overview/Breakdown.h"
#include "ui/pages/overview/LegendRow.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

BreakdownCard::BreakdownCard(std::function<void(Category)> select, QWidget *parent)
    : Card(std::nullopt, parent)
    , select_(std::move(select))
    , donut_(new Donut(150))
    , legend_(new QVBoxLayout)
    , empty_(new TextLabel({}, Type::font(TextStyle::body), Tones::secondary()))
{
    setObjectName("overview.breakdownCard");
    donut_->setObjectName("overview.donutChart");
    QVBoxLayout *content = contentLayout();
    content->setSpacing(12);
    content->addWidget(new TextLabel(QStringLiteral("Where the space is"), Type::font(TextStyle::headline)));

    auto *row = new QHBoxLayout;
    row->setSpacing(18);
    row->addWidget(donut_, 0, Qt::AlignVCenter);
    legend_->setSpacing(7);
    // Eight categories at most: the rows are made once and shown as needed.
    for (std::size_t i = 0; i < Categories::cleanable().size(); ++i) {
        auto *legendRow = new LegendRow;
        legendRow->hide();
        // The category is read from the row at the click, not captured here, because refresh may
        // give the same row another category.
        connect(legendRow, &LegendRow::clicked, this, [this, legendRow] { select_(legendRow->category()); });
        rows_.push_back(legendRow);
        legend_->addWidget(legendRow);
    }
    legend_->addWidget(empty_);
    auto *legendColumn = new QWidget;
    // The rows and the empty text were added while legend_ had no widget; installing the layout
    // makes legendColumn their parent and owner.
    legendColumn->setLayout(legend_);
    legend_->setContentsMargins(0, 0, 0, 0);
    row->addWidget(legendColumn, 1, Qt::AlignVCenter);
    content->addLayout(row);
    content->addStretch(1);

    connect(donut_, &Donut::sliceClicked, this, [this](int index) {
        // The sign is tested before the cast, as -1 would become a huge unsigned number. With 3
        // slices, indexes 0 to 2 pass.
        if (index >= 0 && static_cast<std::size_t>(index) < sliceCategories_.size())
            select_(sliceCategories_[static_cast<std::size_t>(index)]);
    });
}

void BreakdownCard::refresh(const AppModel &model)
{
    const auto slices = Overview::breakdownSlices([&](Category category) { return model.total(category); });
    std::vector<std::int64_t> sizes;
    std::vector<Tokens::Gradient> colors;
    sliceCategories_.clear();
    for (const auto &slice : slices) {
        sizes.push_back(slice.size);
        colors.push_back(Tokens::gradient(slice.category));
        sliceCategories_.push_back(slice.category);
    }
    donut_->setSlices(sizes, colors);
    donut_->setCenterText(QString::fromStdString(formatBytes(model.reclaimable())), QStringLiteral("reclaimable"));

    const auto legend = Overview::legendOrder(slices);
    // With 3 legend entries, rows 0 to 2 are filled and shown, and the others are hidden but kept
    // for a later refresh.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i < legend.size()) {
            rows_[i]->setSlice(legend[i].category, legend[i].size);
            rows_[i]->show();
        } else {
            rows_[i]->hide();
        }
    }
    empty_->setFullText(Overview::breakdownEmptyText(!model.scanning().empty()));
    empty_->setVisible(slices.empty());
}
