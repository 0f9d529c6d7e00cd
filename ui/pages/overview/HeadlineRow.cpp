/*
 * Places two child widgets by hand, without a layout object. The children's ideal widths and the
 * width at hand decide the arrangement, and both heightForWidth and place ask arrangementFor, so
 * the height promised to the outer layout fits the way the children are then placed. Placing runs
 * on each resize and whenever a child asks for a new layout.
 */
#include "ui/pages/overview/HeadlineRow.h"

#include "ui/pages/overview/HeroHeadline.h"
#include "ui/pages/overview/SmartCleanButton.h"

#include <QEvent>

namespace {
constexpr int sideSpacing = 20;
constexpr int stackSpacing = 14;
} // namespace

HeadlineRow::HeadlineRow(HeroHeadline *headline, SmartCleanButton *button, QWidget *parent)
    : QWidget(parent)
    , headline_(headline)
    , button_(button)
{
    // The row becomes the parent of both widgets and so deletes them with itself.
    headline_->setParent(this);
    button_->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize HeadlineRow::visibleButtonSize() const
{
    return button_->sizeHint();
}

Overview::HeroArrangement HeadlineRow::arrangementFor(int width) const
{
    return Overview::heroArrangement(headline_->sizeHint().width(), visibleButtonSize().width(), width);
}

QSize HeadlineRow::sizeHint() const
{
    const QSize headline = headline_->sizeHint();
    const QSize button = visibleButtonSize();
    // The preferred width asks for three gaps, not one: a headline of 300 and a button of 180 give
    // 540.
    return {headline.width() + 3 * sideSpacing + button.width(), std::max(headline.height(), button.height())};
}

QSize HeadlineRow::minimumSizeHint() const
{
    const QSize headline = headline_->sizeHint();
    const QSize button = visibleButtonSize();
    // The minimum describes the stacked form, which needs only the wider child's width: 300 in the
    // same example.
    return {std::max(headline.width(), button.width()), headline.height() + stackSpacing + button.height()};
}

int HeadlineRow::heightForWidth(int width) const
{
    const QSize headline = headline_->sizeHint();
    const QSize button = visibleButtonSize();
    // Heights of 90 and 52 give 90 side by side, but 90 + 14 + 52 = 156 when stacked.
    if (arrangementFor(width) == Overview::HeroArrangement::sideBySide)
        return std::max(headline.height(), button.height());
    return headline.height() + stackSpacing + button.height();
}

void HeadlineRow::resizeEvent(QResizeEvent *)
{
    place();
}

bool HeadlineRow::event(QEvent *event)
{
    // A child's new ideal size (a longer figure) may change the arrangement.
    if (event->type() == QEvent::LayoutRequest) {
        // The outer layout has to learn of the new hints, but it may leave this row's size as it
        // is. No resize event would follow then, so the children are also placed directly.
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void HeadlineRow::place()
{
    const QSize headline = headline_->sizeHint();
    const QSize button = visibleButtonSize();
    QRect buttonRect;
    if (arrangement() == Overview::HeroArrangement::sideBySide) {
        const int rowHeight = std::max(headline.height(), button.height());
        // The lower child is centred on the taller one: with heights of 90 and 52 the button
        // starts at 19.
        headline_->setGeometry(0, (rowHeight - headline.height()) / 2, headline.width(), headline.height());
        buttonRect =
            QRect(width() - button.width(), (rowHeight - button.height()) / 2, button.width(), button.height());
    } else {
        headline_->setGeometry(0, 0, headline.width(), headline.height());
        buttonRect = QRect(0, headline.height() + stackSpacing, button.width(), button.height());
    }
    button_->setGeometry(buttonRect);
    // The card behind paints the button's shadow where the button now stands.
    if (parentWidget())
        parentWidget()->update();
}
