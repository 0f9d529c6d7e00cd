#include "ui/window/CleanBar.h"

#include "app/AppModel.h"
#include "ui/components/GradientButton.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/Spinner.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/cleanbar/CleanBarStatus.h"
#include "ui/logic/cleanbar/CleanButtonState.h"
#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int spinnerDiameter = 16; // the small control size
} // namespace

CleanBar::CleanBar(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("cleanBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(14);

    spinner_ = new Spinner(spinnerDiameter, this);
    spinner_->setObjectName(QStringLiteral("cleanBar.spinner"));
    row->addWidget(spinner_);
    busy_ = new TextLabel(QString(), Type::font(TextStyle::body), Tones::secondary(), this);
    busy_->setObjectName(QStringLiteral("cleanBar.status"));
    row->addWidget(busy_);

    summary_ = new QWidget(this);
    auto *lines = new QVBoxLayout(summary_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    selected_ = new TextLabel(QString(), Type::font(TextStyle::callout, Weight::medium), Tones::primary(), summary_);
    selected_->setObjectName(QStringLiteral("cleanBar.selected"));
    after_ = new TextLabel(QString(), Type::font(TextStyle::caption), Tones::secondary(), summary_);
    after_->setObjectName(QStringLiteral("cleanBar.after"));
    lines->addWidget(selected_);
    lines->addWidget(after_);
    row->addWidget(summary_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    clean_ = new GradientButton(QString(), this);
    clean_->setObjectName(QStringLiteral("cleanBar.clean"));
    RemovingControl::mark(clean_);
    clean_->setSymbol("sparkles");
    // A Tab stop, last in the window's round (MainWindow); a click leaves the focus where it was.
    clean_->setFocusPolicy(Qt::TabFocus);
    row->addWidget(clean_);
    connect(clean_, &QPushButton::clicked, this, &CleanBar::cleanRequested);

    connect(&model_, &AppModel::isCleaningChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::scanningChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::selectionChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::itemsChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::diskChanged, this, &CleanBar::refresh);
    refresh();
}

QPushButton *CleanBar::cleanButton() const
{
    return clean_;
}

double CleanBar::cleanButtonOpacity() const
{
    return clean_->drawOpacity();
}

void CleanBar::refresh()
{
    const CleanBarFacts facts = CleanBarFacts::of(model_);
    const CleanBarStatus status = cleanBarStatus(facts);
    const bool busy = status.kind != CleanBarStatus::Kind::summary;
    spinner_->setVisible(busy);
    busy_->setVisible(busy);
    summary_->setVisible(!busy);
    if (busy) {
        busy_->setFullText(status.text);
    } else {
        selected_->setFullText(status.text);
        after_->setFullText(status.afterCleaning);
    }

    const CleanButtonState button = cleanButtonState(facts);
    clean_->setText(button.label);
    clean_->setEnabled(button.enabled);
    clean_->setDrawOpacity(button.opacity);
}

void CleanBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::barBackground(palette()));
    painter.fillRect(QRect(0, 0, width(), 1), Palette::separator(palette()));
}
