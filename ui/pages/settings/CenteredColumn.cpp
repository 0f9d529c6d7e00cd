#include "ui/pages/settings/CenteredColumn.h"

#include "ui/pages/settings/SettingsForm.h"

#include <algorithm>

CenteredColumn::CenteredColumn(int maximumColumnWidth, QWidget *parent)
    : QWidget(parent)
    , maximumColumnWidth_(maximumColumnWidth)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CenteredColumn::setContent(QWidget *content)
{
    // Deleted now: the old tab's content never asks for its own replacement, and it must
    // not live on (listening to settings) until an event loop comes round.
    delete content_;
    content_ = content;
    if (content_) {
        content_->setParent(this);
        place();
        content_->show();
    }
}

void CenteredColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void CenteredColumn::place()
{
    if (!content_)
        return;
    // A form scrolls: it takes the whole width, so its scroll bar lies at the window's edge,
    // and centres the column itself.
    if (auto *form = qobject_cast<SettingsForm *>(content_)) {
        form->setColumnWidth(maximumColumnWidth_);
        form->setGeometry(rect());
        return;
    }
    const int w = std::min(width(), maximumColumnWidth_);
    content_->setGeometry((width() - w) / 2, 0, w, height());
}
