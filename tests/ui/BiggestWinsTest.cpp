// A row of "Biggest space hogs" opens its category at the item it names: that item's row is the
// current one, in view, ringed when the keyboard opened it, so the next Space ticks that item and
// no other.
#include "support/LoopWait.h"
#include "support/WindowFixture.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/pages/category/SelectionBar.h"
#include "ui/pages/overview/HogRow.h"
#include "ui/pages/overview/OverviewView.h"
#include "ui/window/ContentView.h"

#include <QScrollArea>

namespace {

class BiggestWinsTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The Trash is the biggest find, listed under Review, below a long Safe group that the
        // category's page shows first.
        std::vector<CleanupItem> junk;
        for (int i = 0; i < 30; ++i)
            junk.push_back(item("cache-" + std::to_string(i), Category::systemJunk, 100'000'000 + i));
        junk.push_back(item("trash", Category::systemJunk, 50'000'000'000, Safety::review));
        found[Category::systemJunk] = junk;
    }

    CategoryView *categoryPage() const { return qobject_cast<CategoryView *>(window->content()->page()); }

    // The row of the item on the shown category page; -1 when it lists none.
    int rowOf(const std::string &id) const
    {
        const CategoryPageData &data = categoryPage()->page();
        for (std::size_t r = 0; r < data.rows.size(); ++r) {
            if (data.rows[r].kind == PageRowKind::item && data.items[data.rows[r].item]->id == id)
                return static_cast<int>(r);
        }
        return -1;
    }

    void showOverview()
    {
        model->setRoute(Category::overview);
        QApplication::processEvents();
        ASSERT_TRUE(LoopWait::until([&] {
            auto *row = inWindow<HogRow>("overview.hog.0");
            return row && row->isVisible();
        }));
    }
};

} // namespace

TEST_F(BiggestWinsTest, ReturnOrAClickOnARowOpensItsCategoryWithItsItemCurrent)
{
    openWindow();
    scanAndWait();
    for (const bool byKeyboard : {true, false}) {
        SCOPED_TRACE(byKeyboard ? "Return" : "click");
        showOverview();
        auto *hog = inWindow<HogRow>("overview.hog.0");
        ASSERT_EQ(hog->text(), "trash");
        auto *overview = qobject_cast<OverviewView *>(window->content()->page());
        overview->scrollArea()->ensureWidgetVisible(hog);
        QApplication::processEvents();
        if (byKeyboard) {
            for (int presses = 0; QApplication::focusWidget() != hog && presses < 80; ++presses)
                press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), hog);
            press(Qt::Key_Return);
        } else {
            click("overview.hog.0");
        }
        ASSERT_EQ(model->route(), Category::systemJunk);
        CategoryView *page = categoryPage();
        ASSERT_NE(page, nullptr);
        CategoryListView *list = page->list();
        const int trash = rowOf("trash");
        ASSERT_GT(trash, rowOf("cache-0"));
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentRow(), trash);
        EXPECT_EQ(list->ringedRow(), byKeyboard ? trash : -1);
        // Seen whole, ring and all, below the pinned bar.
        QApplication::processEvents();
        const QRect ring = list->ringArea(trash);
        ASSERT_TRUE(ring.isValid());
        EXPECT_TRUE(list->viewport()->rect().contains(ring));
        if (QWidget *bar = page->selectionBar(); bar && bar->isVisible()) {
            const QPoint barBottom = list->viewport()->mapFromGlobal(bar->mapToGlobal(QPoint(0, bar->height())));
            EXPECT_GE(ring.top(), barBottom.y());
        }

        // Space ticks the item the row named, and only that.
        const std::set<std::string> before = model->selection();
        ASSERT_FALSE(before.contains("trash"));
        press(Qt::Key_Space);
        std::set<std::string> expected = before;
        expected.insert("trash");
        EXPECT_EQ(model->selection(), expected);
        model->replaceSelection(before);
    }
}
