#include "ui/pages/settings/SettingsForm.h"

#include "ui/components/TextLabel.h"
#include "ui/pages/settings/FormGroup.h"

#include <QVBoxLayout>

namespace {
constexpr int formPaddingH = 20;
constexpr int formPaddingV = 8;
constexpr int headerToGroup = 8;
constexpr int sectionGap = 22;
} // namespace

SettingsForm::SettingsForm(QWidget *parent)
    : QScrollArea(parent)
    , content_(new QWidget)
    , layout_(new QVBoxLayout(content_))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    layout_->setContentsMargins(formPaddingH, formPaddingV, formPaddingH, 24);
    layout_->setSpacing(0);
    layout_->addStretch(1);
    setWidget(content_);
}

FormGroup *SettingsForm::addSection(QWidget *header)
{
    const int at = layout_->count() - 1; // before the closing stretch
    if (at > 0)
        layout_->insertSpacing(at, sectionGap);
    header->setParent(content_);
    layout_->insertWidget(layout_->count() - 1, header);
    layout_->insertSpacing(layout_->count() - 1, headerToGroup);
    auto *group = new FormGroup(content_);
    layout_->insertWidget(layout_->count() - 1, group);
    return group;
}

void SettingsForm::addFooter(const QString &text)
{
    auto *footer = new TextLabel(text, Type::font(TextStyle::caption), Tones::secondary(), content_);
    footer->setWordWrap(true);
    footer->setContentsMargins(14, 6, 14, 0);
    layout_->insertWidget(layout_->count() - 1, footer);
}

void SettingsForm::addWidget(QWidget *widget)
{
    widget->setParent(content_);
    layout_->insertWidget(layout_->count() - 1, widget);
}
