#include "ui/components/ResultCard.h"

#include "app/AppModel.h"
#include "ui/components/GradientButton.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/Spinner.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/ResultCardContent.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *headlineRow(const ResultCardContent::Headline &headline)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    const QFont titleFont = Type::font(TextStyle::title2, Weight::bold);
    auto *seal = new SymbolView("checkmark.seal.fill", Symbols::sizeForFont(Type::pixelSize(TextStyle::title)),
                                Tones::fixed(Tokens::resultTint));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new TextLabel(headline.title, titleFont);
    title->setObjectName("resultCard.headline");
    auto *measurement = new TextLabel(headline.measurement, Type::font(TextStyle::callout), Tones::secondary());
    measurement->setWordWrap(true);
    measurement->setObjectName("resultCard.measurement");
    texts->addWidget(title);
    texts->addWidget(measurement);

    // The seal sits on the title's line.
    auto *sealColumn = new QVBoxLayout;
    sealColumn->setContentsMargins(0, std::max(0, (QFontMetrics(titleFont).height() - seal->sizeHint().height()) / 2),
                                   0, 0);
    sealColumn->addWidget(seal);
    sealColumn->addStretch(1);
    layout->addLayout(sealColumn);
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

ResultCard::ResultCard(AppModel &model, bool showHeadline, QWidget *parent)
    : Card(Tokens::resultTint, parent)
    , model_(model)
    , showHeadline_(showHeadline)
{
    setObjectName("resultCard");
    contentLayout()->setSpacing(0);
    connect(&model_, &AppModel::lastResultChanged, this, &ResultCard::rebuild);
    // A freeing started anywhere shows here too; every freeing announces its end.
    connect(&model_, &AppModel::isFreeingTrashChanged, this, &ResultCard::rebuild);
    connect(&model_, &AppModel::trashFreeingFinished, this, [this] {
        freeing_ = false;
        rebuild();
    });
    rebuild();
}

bool ResultCard::isFreeing() const
{
    return freeing_ || model_.isFreeingTrash();
}

void ResultCard::rebuild()
{
    // The old rows may hold the button whose click led here: let them go once control is back
    // in the event loop, out of sight and out of reach of lookups meanwhile.
    if (rows_) {
        contentLayout()->removeWidget(rows_);
        rows_->hide();
        rows_->setParent(nullptr);
        rows_->deleteLater();
    }
    rows_ = new QWidget(this);
    auto *layout = new QVBoxLayout(rows_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    contentLayout()->addWidget(rows_);

    const std::optional<CleanResult> &result = model_.lastResult();
    const ResultCardContent content = result ? ResultCardContent::of(*result, showHeadline_) : ResultCardContent{};
    if (content.headline)
        layout->addWidget(headlineRow(*content.headline));
    if (content.trashLine)
        layout->addWidget(trashRow(*content.trashLine));
    if (content.icloudLine) {
        auto *line = new SymbolLabel("icloud", *content.icloudLine, Type::font(TextStyle::body),
                                     Tones::fixed(Tokens::color(gradient(Category::icloud).front())));
        line->setObjectName("resultCard.icloud");
        layout->addWidget(line);
    }
    if (content.apfsNote) {
        auto *note = new TextLabel(*content.apfsNote, Type::font(TextStyle::caption), Tones::secondary());
        note->setWordWrap(true);
        note->setObjectName("resultCard.apfsNote");
        layout->addWidget(note);
    }
    int index = 0;
    for (const QString &failure : content.failureLines) {
        QWidget *line = failureLabel(failure);
        line->setObjectName(QStringLiteral("resultCard.failure.%1").arg(index++));
        layout->addWidget(line);
    }

    const bool hadContent = hasContent_;
    hasContent_ = result && !content.isEmpty();
    if (!hasContent_)
        hide();
    else if (parentWidget())
        show(); // never as a window of its own
    if (hadContent != hasContent_)
        emit contentChanged();
}

QWidget *ResultCard::trashRow(const QString &text)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Tokens::defaultSpacing);
    auto *label = new SymbolLabel("trash", text, Type::font(TextStyle::body), Tones::primary());
    label->setObjectName("resultCard.trash");
    layout->addWidget(label, 1, Qt::AlignVCenter);

    auto *button = new GradientButton(QStringLiteral("Free it now"), Tokens::warm);
    button->setObjectName("resultCard.freeNow");
    RemovingControl::mark(button);
    // While freeing, the label gives way to a spinner; the button keeps the size of its label.
    button->setFixedSize(button->sizeHint());
    if (isFreeing()) {
        button->setText(QString());
        auto *spinner = new Spinner(16, button);
        spinner->setObjectName("resultCard.freeing");
        spinner->setColor(QColor(Qt::white));
        const QRect capsule = button->capsuleRect().toAlignedRect();
        spinner->move(capsule.center() - QPoint(8, 8));
    }
    connect(button, &QPushButton::clicked, this, &ResultCard::freeNow);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

void ResultCard::freeNow()
{
    // One run at a time; a press while one runs is ignored.
    if (isFreeing())
        return;
    freeing_ = true;
    rebuild();
    model_.freeTrashedItems();
}

SymbolLabel *ResultCard::failureLabel(const QString &text, QWidget *parent)
{
    return new SymbolLabel("exclamationmark.triangle.fill", text, Type::font(TextStyle::caption), Tones::orange(),
                           parent);
}
