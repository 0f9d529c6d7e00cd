#include "ui/components/ShadowUnderlay.h"
#include "ui/components/GradientIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr qreal tile = 34;

// The underlay of the one tile in `top`, wherever it lives.
ShadowUnderlay *underlayIn(QWidget &top)
{
    const auto all = top.findChildren<ShadowUnderlay *>();
    EXPECT_EQ(all.size(), 1);
    return all.isEmpty() ? nullptr : all.front();
}

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// The shadow lies around the tile, reaching as far as it says, directly under the widget
// that holds the tile in the shadow's own parent.
void expectAround(const ShadowUnderlay *shadow, const QWidget *piece, const QWidget *top)
{
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isVisibleTo(top));
    EXPECT_EQ(rectIn(shadow, top), rectIn(piece, top).marginsAdded(shadow->reach()));
    const QWidget *host = shadow->parentWidget();
    const QWidget *branch = piece;
    while (branch->parentWidget() != host)
        branch = branch->parentWidget();
    const QObjectList &siblings = host->children();
    EXPECT_EQ(siblings.indexOf(const_cast<ShadowUnderlay *>(shadow)) + 1,
              siblings.indexOf(const_cast<QWidget *>(branch)));
}

// A window with a column whose margins set how much room the tile has around it; the tile
// sits in `wrapper`, a widget without margins of its own.
struct Frame {
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    QWidget *column = new QWidget(top.get());
    QVBoxLayout *columnLayout = new QVBoxLayout(column);
    QWidget *wrapper = new QWidget;
    GradientIcon *icon = new GradientIcon("gearshape.fill", Tokens::grey, tile);

    explicit Frame(int room)
    {
        auto *outer = new QVBoxLayout(top.get());
        outer->setContentsMargins(30, 30, 30, 30);
        outer->addWidget(column);
        columnLayout->setContentsMargins(room, room, room, room);
        auto *wrap = new QHBoxLayout(wrapper);
        wrap->setContentsMargins(0, 0, 0, 0);
        wrap->addWidget(icon);
        columnLayout->addWidget(wrapper, 0, Qt::AlignLeft | Qt::AlignTop);
        top->resize(300, 200);
        top->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));
        QApplication::processEvents();
    }
};

} // namespace

// The shadow lives in the nearest widget that holds all of it: next to the tile when there is
// room, higher up when the tile's own parent is too tight.
TEST(ShadowUnderlay, LivesInTheNearestAncestorThatHoldsItAll)
{
    const int reach = GradientIcon::shadowMargin(tile);
    const struct {
        const char *what;
        int room;
        bool inColumn;
    } cases[] = {
        {"a column with room around the wrapper", reach + 2, true},
        {"a column as tight as the wrapper", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame(c.room);
        ShadowUnderlay *shadow = underlayIn(*frame.top);
        expectAround(shadow, frame.icon, frame.top.get());
        // The wrapper is as tight as the tile: the shadow never lives there.
        EXPECT_EQ(shadow->parentWidget(), c.inColumn ? frame.column : frame.top.get());
        // It takes no clicks: they reach whatever lies under it.
        const QPoint inShadow = rectIn(frame.icon, frame.top.get()).bottomLeft() + QPoint(2, 3);
        EXPECT_NE(frame.top->childAt(inShadow), shadow);
    }
}

TEST(ShadowUnderlay, FollowsTheTileAsItMovesHidesChangesParentAndGoes)
{
    Frame frame(4);
    ShadowUnderlay *shadow = underlayIn(*frame.top);
    expectAround(shadow, frame.icon, frame.top.get());

    // Moved by a layout above it.
    frame.columnLayout->setContentsMargins(40, 20, 4, 4);
    frame.columnLayout->activate();
    QApplication::processEvents();
    expectAround(shadow, frame.icon, frame.top.get());

    // Hidden with the tile, or with a widget between them; shown again with it.
    frame.icon->hide();
    EXPECT_FALSE(shadow->isVisibleTo(frame.top.get()));
    frame.icon->show();
    frame.wrapper->hide();
    EXPECT_FALSE(shadow->isVisibleTo(frame.top.get()));
    frame.wrapper->show();
    QApplication::processEvents();
    expectAround(shadow, frame.icon, frame.top.get());

    // Into another window: the shadow goes along.
    QWidget other;
    auto *otherLayout = new QVBoxLayout(&other);
    otherLayout->setContentsMargins(50, 50, 50, 50);
    otherLayout->addWidget(frame.icon);
    other.resize(200, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QApplication::processEvents();
    EXPECT_TRUE(frame.top->findChildren<ShadowUnderlay *>().isEmpty());
    expectAround(underlayIn(other), frame.icon, &other);

    // Gone with the tile.
    const QPointer<ShadowUnderlay> last = underlayIn(other);
    delete frame.icon;
    EXPECT_TRUE(last.isNull());
}

// A splitter takes every child widget for a pane: the shadow of a tile at a pane's edge stays
// in the pane, and the splitter keeps its panes.
TEST(ShadowUnderlay, NeverBecomesASplittersPane)
{
    QSplitter splitter;
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new GradientIcon("gearshape.fill", Tokens::grey, tile);
    layout->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignTop);
    splitter.addWidget(pane);
    splitter.addWidget(new QWidget);
    splitter.resize(300, 200);
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    QApplication::processEvents();
    EXPECT_EQ(splitter.count(), 2);
    ShadowUnderlay *shadow = underlayIn(splitter);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->parentWidget(), pane);
}
