#include "ui/pages/overview/BiggestWins.h"

#include "app/AppModel.h"
#include "ui/components/SymbolLabel.h"
#include "ui/logic/overview/BiggestWinRows.h"
#include "ui/pages/overview/HogRow.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QVBoxLayout>

namespace {
// The model lists six at most.
constexpr std::size_t maximumRows = 6;
} // namespace

BiggestWins::BiggestWins(Open open, QWidget *parent)
    : Card(std::nullopt, parent)
    , open_(std::move(open))
{
    setObjectName("overview.biggestWins");
    QVBoxLayout *content = contentLayout();
    content->setSpacing(12);
    content->addWidget(new SymbolLabel("flame.fill", QStringLiteral("Biggest space hogs"),
                                       Type::font(TextStyle::headline), Tones::fixed(Tokens::warm.second)));
    for (std::size_t i = 0; i < maximumRows; ++i) {
        auto *row = new HogRow;
        row->setObjectName(QStringLiteral("overview.hog.%1").arg(i));
        row->hide();
        connect(row, &HogRow::clicked, this, [this, row] { open_(row->category(), row->itemId()); });
        rows_.push_back(row);
        content->addWidget(row);
    }
}

void BiggestWins::refresh(const AppModel &model)
{
    const auto rows = Overview::biggestWinRows(model.biggestWins());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i < rows.size()) {
            rows_[i]->setRow(rows[i].item, rows[i].fraction);
            rows_[i]->show();
        } else {
            rows_[i]->hide();
        }
    }
}
