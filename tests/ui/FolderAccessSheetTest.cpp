#include "ui/sheets/FolderAccessSheet.h"
#include "core/model/Access.h"
#include "support/LoopWait.h"
#include "ui/components/TextLabel.h"
#include "ui/services/SystemDesktopServices.h"
#include "ui/sheets/WelcomeSheet.h"
#include "ui/support/WindowFixture.h"

#include <QScrollArea>
#include <functional>
#include <vector>

namespace {

// The folder-access buttons with the desktop's own services, as the application runs them.
class FolderAccessSheetTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        DesktopServices::install(std::make_unique<SystemDesktopServices>());
        // A file where a watched folder should be cannot be listed, whoever runs the test.
        home.writeText("Desktop", "not a folder");
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        RecordingDesktopServices::install();
    }

    // The explanation shown over the window, wherever it is stacked; null when none.
    FolderAccessSheet *explanation() const
    {
        for (auto *sheet : window->findChildren<FolderAccessSheet *>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    QString explanationText(const char *part) const
    {
        auto *label = explanation() ? explanation()->findChild<TextLabel *>(part) : nullptr;
        return label ? label->fullText() : QString();
    }

    static int visibleTopLevels()
    {
        int count = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            count += top->isVisible() ? 1 : 0;
        return count;
    }

    // The Permissions tab with Desktop blocked, its "Allow…" button scrolled into view.
    void openPermissionsWithDesktopBlocked()
    {
        Preferences::set(Preferences::Key::settingsTab, std::string("Permissions"));
        openWindow();
        press(Qt::Key_Comma, Qt::ControlModifier);
        ASSERT_TRUE(LoopWait::until([this] { return inWindow(allowDesktop) != nullptr; }));
        QWidget *allow = inWindow(allowDesktop);
        for (QWidget *up = allow->parentWidget(); up; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up)) {
                area->ensureWidgetVisible(allow);
                break;
            }
        }
        QApplication::processEvents();
    }

    const QString allowDesktop = QStringLiteral("settings.permissions.allow.Desktop");
};

} // namespace

TEST_F(FolderAccessSheetTest, AllowExplainsInASheetOverTheWindowThatOkEscapeReturnAndAClickOutsideClose)
{
    openPermissionsWithDesktopBlocked();
    const int windows = visibleTopLevels();
    const QString text = QString::fromStdString(
        Access::permissionExplanation(FolderAccess::Permission::filesAndFolders, Access::Topic::blockedFolder));

    click(allowDesktop);
    ASSERT_NE(explanation(), nullptr);
    EXPECT_EQ(sheets().current(), explanation());
    EXPECT_EQ(explanationText("folderAccess.title"), "Folder access");
    EXPECT_EQ(explanationText("folderAccess.message"), text);
    EXPECT_EQ(visibleTopLevels(), windows) << "no second window";
    click("folderAccess.ok");
    EXPECT_FALSE(sheets().isPresenting());

    click(allowDesktop);
    ASSERT_NE(explanation(), nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(sheets().isPresenting());

    click(allowDesktop);
    ASSERT_NE(explanation(), nullptr);
    press(Qt::Key_Return);
    EXPECT_FALSE(sheets().isPresenting());

    click(allowDesktop);
    ASSERT_NE(explanation(), nullptr);
    clickAt(QPoint(4, window->height() - 4));
    EXPECT_FALSE(sheets().isPresenting());
    // The tab beneath takes clicks again.
    click(allowDesktop);
    EXPECT_NE(explanation(), nullptr);
}

TEST_F(FolderAccessSheetTest, TheWelcomesButtonExplainsOverTheWelcomeWhichStaysUntilStartScan)
{
    store->remove(Preferences::Key::welcomeSeen);
    openWindow();
    ASSERT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current()));
    const QString text = QString::fromStdString(
        Access::permissionExplanation(FolderAccess::Permission::fullDiskAccess, Access::Topic::permission));
    // No folder is in question here: the explanation speaks of the permission, not of "this folder".
    ASSERT_TRUE(text.startsWith("Linux has no Full Disk Access setting")) << text.toStdString();

    // Every way of closing the explanation closes only it; Return in particular is its OK, not
    // the welcome's Start Scan.
    const std::vector<std::function<void()>> closings = {
        [this] { click("folderAccess.ok"); },
        [this] { press(Qt::Key_Escape); },
        [this] { press(Qt::Key_Return); },
        [this] { clickAt(QPoint(4, window->height() - 4)); },
    };
    for (std::size_t i = 0; i < closings.size(); ++i) {
        click("welcome.openFullDiskAccess");
        ASSERT_NE(explanation(), nullptr) << i;
        EXPECT_EQ(explanationText("folderAccess.message"), text);
        EXPECT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current())) << i;
        closings[i]();
        // The closed sheet and the layer that held it are deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(explanation(), nullptr) << i;
        EXPECT_TRUE(qobject_cast<WelcomeSheet *>(sheets().current())) << i;
        EXPECT_FALSE(Preferences::boolean(Preferences::Key::welcomeSeen)) << i;
        EXPECT_EQ(window->findChildren<SheetHost *>().size(), 1u) << i;
    }

    click("welcome.startScan");
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_TRUE(Preferences::boolean(Preferences::Key::welcomeSeen));
}

TEST_F(FolderAccessSheetTest, APageOutsideAMainWindowOpensNoWindowOfItsOwn)
{
    openWindow();
    QWidget alone;
    alone.show();
    const int windows = visibleTopLevels();
    DesktopServices::current().openAccessSettings(FolderAccess::Permission::filesAndFolders,
                                                  Access::Topic::blockedFolder, &alone);
    QApplication::processEvents();
    EXPECT_EQ(visibleTopLevels(), windows);
    EXPECT_FALSE(sheets().isPresenting()) << "the explanation belongs to no other window";
}
