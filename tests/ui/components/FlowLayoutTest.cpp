/*
 * Places boxes of fixed size with a gap of 6 and checks the exact figures that come back. The
 * first test calls the layout directly; the second goes through a shown window, where a column
 * layout asks it for its height.
 */
#include "ui/components/FlowLayout.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class FixedBox : public QWidget {
public:
    FixedBox(QSize size, QWidget *parent)
        : QWidget(parent)
        , size_(size)
    {
    }
    QSize sizeHint() const override { return size_; }

private:
    QSize size_;
};

} // namespace

TEST(FlowLayout, WrapsItsChildrenAtTheGivenWidthAndGivesEachItsIdealSize)
{
    QWidget container;
    auto *flow = new FlowLayout(6, &container);
    auto *a = new FixedBox({40, 20}, &container);
    auto *b = new FixedBox({40, 30}, &container);
    auto *c = new FixedBox({40, 10}, &container);
    for (QWidget *w : {a, b, c})
        flow->addWidget(w);

    // Three boxes and two gaps give 3 * 40 + 2 * 6 = 132. At width 100 two boxes fit (86), so the
    // rows need 30 + 6 + 10 = 46; at width 0 each box gets its own row: 20 + 30 + 10 + 12 = 72.
    EXPECT_EQ(flow->sizeHint(), QSize(132, 30));
    EXPECT_EQ(flow->heightForWidth(100), 46);
    EXPECT_EQ(flow->heightForWidth(0), 72);
    EXPECT_EQ(flow->minimumSize().width(), 40);

    flow->setGeometry(QRect(10, 20, 86, 46));
    EXPECT_EQ(a->geometry(), QRect(10, 20, 40, 20));
    EXPECT_EQ(b->geometry(), QRect(56, 20, 40, 30));
    EXPECT_EQ(c->geometry(), QRect(10, 56, 40, 10));

    // A hidden child takes no place.
    b->hide();
    EXPECT_EQ(flow->sizeHint(), QSize(86, 20));
}

TEST(FlowLayout, AParentBoxLayoutGivesItTheHeightItsRowsNeed)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *chips = new QWidget;
    auto *flow = new FlowLayout(6, chips);
    for (int i = 0; i < 3; ++i)
        flow->addWidget(new FixedBox({40, 20}, chips));
    column->addWidget(chips);
    // The stretch takes the spare height, so the chips get just what their rows need.
    column->addStretch();
    window.resize(100, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(chips->height(), 46);
    window.resize(200, 300);
    QApplication::processEvents();
    EXPECT_EQ(chips->height(), 20);
}
