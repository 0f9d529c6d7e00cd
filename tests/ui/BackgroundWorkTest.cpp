#include "support/WindowFixture.h"
#include "ui/sheet/Sheet.h"

#include <atomic>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int niceOfThisThread()
{
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
}

class BackgroundWorkTest : public WindowFixture {};

} // namespace

// While a window is shown the model's background work leaves a core to it (one worker fewer),
// until the last window has gone; a scan's work runs below the window's thread in either case.
TEST_F(BackgroundWorkTest, WindowsShownLeaveACoreAndScansRunBelowTheWindowsThread)
{
    const int alone = model->backgroundWorkers();
    const int withWindow = std::max(0, alone - 1);
    const int mainNice = niceOfThisThread();
    std::atomic<int> scanNice{mainNice};
    model->setCategoryScanner([&](Category) {
        scanNice = niceOfThisThread();
        return std::vector<CleanupItem>{};
    });

    MainWindow &first = openWindow();
    EXPECT_EQ(model->backgroundWorkers(), withWindow);
    scanAndWait();
    EXPECT_GT(scanNice.load(), mainNice);

    MainWindow *second = first.openNewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    first.hide();
    EXPECT_EQ(model->backgroundWorkers(), withWindow) << "the second window is still shown";
    second->close();
    QApplication::processEvents();
    EXPECT_EQ(model->backgroundWorkers(), alone);
    first.show();
    EXPECT_EQ(model->backgroundWorkers(), withWindow);
    window.reset();
    EXPECT_EQ(model->backgroundWorkers(), alone) << "a window that goes away is no longer shown";
    EXPECT_EQ(niceOfThisThread(), mainNice);
}
