#include "ui/pages/settings/SettingsForm.h"

#include "ui/components/FocusInView.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/settings/FormGroup.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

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
    // No stop of its own: Tab goes from control to control and brings each into view.
    setFocusPolicy(Qt::NoFocus);
    FocusInView::keep(this);
    viewport()->setAutoFillBackground(false);
    layout_->setContentsMargins(formPaddingH, formPaddingV, formPaddingH, 24);
    layout_->setSpacing(0);
    layout_->addStretch(1);
    setWidget(content_);
    // setWidget turns the content's background filling on; the page shows through instead.
    content_->setAutoFillBackground(false);
}

void SettingsForm::setColumnWidth(int maximum)
{
    columnWidth_ = std::max(0, maximum);
    placeColumn();
}

bool SettingsForm::viewportEvent(QEvent *event)
{
    // The viewport narrows and widens as the scroll bar comes and goes.
    if (event->type() == QEvent::Resize)
        placeColumn();
    return QScrollArea::viewportEvent(event);
}

void SettingsForm::placeColumn()
{
    const int column = std::min(width(), columnWidth_);
    const int left = (width() - column) / 2;
    // The content spans the viewport from the form's left edge; what lies right of the
    // column stays empty, less where the scroll bar takes it.
    const int right = std::max(0, viewport()->width() - left - column);
    const QMargins now = layout_->contentsMargins();
    const QMargins wanted(left + formPaddingH, now.top(), right + formPaddingH, now.bottom());
    if (now != wanted)
        layout_->setContentsMargins(wanted);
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
