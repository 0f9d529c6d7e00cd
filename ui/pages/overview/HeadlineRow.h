#pragma once

#include "ui/logic/overview/HeroArrangement.h"

#include <QWidget>

class HeroHeadline;
class SmartCleanButton;

// Places the hero's headline and the Smart Clean button side by side when the
// width allows, with the button at the trailing edge, and stacks them (headline
// first) when it does not.
class HeadlineRow : public QWidget {
    Q_OBJECT
public:
    HeadlineRow(HeroHeadline *headline, SmartCleanButton *button, QWidget *parent = nullptr);

    Overview::HeroArrangement arrangement() const { return arrangementFor(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    Overview::HeroArrangement arrangementFor(int width) const;
    QSize visibleButtonSize() const;
    void place();

    HeroHeadline *headline_;
    SmartCleanButton *button_;
};
