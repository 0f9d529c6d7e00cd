// Space held down on a switch or a check box turns it once, however long it is held and however
// the window system sends its repeats: marked as repeats, or (on X11, to a busy window) each as a
// release and a press at one moment, as a person letting go and pressing again would look but
// for the time between them.
#include "support/LoopWait.h"
#include "support/WindowFixture.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/pages/category/CategoryListView.h"
#include "ui/pages/category/CategoryView.h"
#include "ui/window/ContentView.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace {

class HeldSpaceTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        found[Category::caches] = {item("gradle", Category::caches, 3'000'000'000),
                                   item("npm", Category::caches, 2'000'000'000),
                                   item("pip", Category::caches, 1'000'000'000, Safety::review)};
        // A file that goes to the Trash, so the confirmation offers to skip it.
        CleanupItem old = item("old.iso", Category::largeFiles, 4'000'000'000, Safety::review);
        old.action = CleanAction::trash({home / "old.iso"});
        found[Category::largeFiles] = {old};
    }

    // `heldKey` as the window system hands it to the focus widget, at `keyTime`.
    void sendSpace(QEvent::Type type, bool autoRepeat)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString text = heldKey == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, heldKey, Qt::NoModifier, text, autoRepeat);
        event.setTimestamp(keyTime);
        QApplication::sendEvent(focus, &event);
        QApplication::processEvents();
    }

    // Holds Space on the focus widget for a second of repeats, then lets it go; how many times
    // `state` changed meanwhile.
    int holdSpace(bool marked, const std::function<int()> &state)
    {
        int turns = 0;
        int last = state();
        const auto count = [&] {
            if (state() != last) {
                ++turns;
                last = state();
            }
        };
        keyTime += 1000;
        sendSpace(QEvent::KeyPress, false);
        count();
        keyTime += 500;
        for (int repeat = 0; repeat < 30; ++repeat, keyTime += 33) {
            sendSpace(QEvent::KeyRelease, marked);
            count();
            sendSpace(QEvent::KeyPress, marked);
            count();
        }
        keyTime += 20;
        sendSpace(QEvent::KeyRelease, false);
        count();
        return turns;
    }

    std::uint64_t keyTime = 10'000; // the window system's clock for the keys sent
    Qt::Key heldKey = Qt::Key_Space;

    int selectedCount() const { return static_cast<int>(model->selection().size()); }
};

} // namespace

TEST_F(HeldSpaceTest, ASwitchOrABoxTurnsOncePerPressHoweverLongSpaceIsHeld)
{
    openWindow();
    scanAndWait();
    const auto isOn = [this](const char *name) {
        return [this, name] {
            auto *toggle = inWindow<QAbstractButton>(QString::fromLatin1(name));
            return toggle ? int(toggle->isChecked()) : -1;
        };
    };
    struct Case {
        const char *name;
        std::function<QWidget *()> open; // shows the control; the control to focus
        std::function<int()> state;
    };
    const Case cases[] = {
        {"confirm.skipTrash",
         [&] {
             model->setRoute(Category::caches);
             if (!model->selection().contains("old.iso"))
                 model->toggle(model->items(Category::largeFiles).front());
             window->content()->presentConfirmation();
             QApplication::processEvents();
             return inWindow("confirm.skipTrash");
         },
         isOn("confirm.skipTrash")},
        {"settings.scanOnLaunch",
         [&] {
             model->setRoute(Category::settings);
             QApplication::processEvents();
             return inWindow("settings.scanOnLaunch");
         },
         [] { return int(Preferences::boolean(Preferences::Key::scanOnLaunch)); }},
        {"spaceMap.hidden",
         [&] {
             model->setRoute(Category::spaceMap);
             QApplication::processEvents();
             return inWindow("spaceMap.hidden");
         },
         isOn("spaceMap.hidden")},
        {"selectionBar.selectAll",
         [&] {
             model->setRoute(Category::caches);
             QApplication::processEvents();
             return inWindow("selectionBar.selectAll");
         },
         [&] { return selectedCount(); }},
        {"safetyHeader.safe.button",
         [&] {
             model->setRoute(Category::caches);
             QApplication::processEvents();
             return inWindow("safetyHeader.safe.button");
         },
         [&] { return selectedCount(); }},
        // The list's Space ticks its current row.
        {"category.list",
         [&] {
             model->setRoute(Category::caches);
             QApplication::processEvents();
             auto *page = qobject_cast<CategoryView *>(window->content()->page());
             page->focusFirstRow(Qt::TabFocusReason);
             return static_cast<QWidget *>(page->list());
         },
         [&] { return int(model->selection().contains("gradle")); }},
    };
    for (const bool marked : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (marked ? ", repeats marked" : ", repeats unmarked"));
            QWidget *control = c.open();
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(LoopWait::until([&] { return control->isVisible(); }));
            control->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control);
            EXPECT_EQ(holdSpace(marked, c.state), 1);
            // Pressed anew, it turns again.
            EXPECT_EQ(holdSpace(marked, c.state), 1);
            while (sheets().isPresenting()) {
                sheets().dismiss();
                QApplication::processEvents();
            }
        }
    }
}

// The welcome's switch too: it is shown before the window has anything else, in a sheet of its own.
TEST_F(HeldSpaceTest, TheWelcomesSwitchTurnsOncePerPress)
{
    Preferences::d().remove(Preferences::Key::welcomeSeen);
    openWindow();
    ASSERT_TRUE(window->welcoming());
    auto *share = inWindow("welcome.shareAnonymousUsage");
    ASSERT_NE(share, nullptr);
    share->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), share);
    const auto sharing = [] { return int(Preferences::boolean(Preferences::Key::shareAnonymousUsage)); };
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        EXPECT_EQ(holdSpace(marked, sharing), 1);
        EXPECT_EQ(holdSpace(marked, sharing), 1);
    }
}

// Return held on a button presses it once too, its repeats marked or not: the button stays where
// it was and would be pressed again at every repeat.
TEST_F(HeldSpaceTest, AHeldReturnPressesTheFocusedButtonOnce)
{
    openWindow();
    scanAndWait();
    model->setRoute(Category::caches);
    QApplication::processEvents();
    auto *selectAll = inWindow("selectionBar.selectAll");
    ASSERT_NE(selectAll, nullptr);
    selectAll->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), selectAll);
    heldKey = Qt::Key_Return;
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        EXPECT_EQ(holdSpace(marked, [&] { return selectedCount(); }), 1);
        EXPECT_EQ(holdSpace(marked, [&] { return selectedCount(); }), 1);
    }
}
