#include "app/AppModel.h"
#include "app/ScanCategory.h"
#include "core/model/Preferences.h"
#include "core/scan/Size.h"
#include "platform/ThreadPriority.h"
#include "support/LoopWait.h"
#include "support/MainRoadHomeTestBase.h"

#include <QTest>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// One thread spinning at normal priority on every core this process may run on, as a build
// beside the program keeps them. They stop when the object goes, however the test ends, so a
// scan they starved can still finish and the model can wait for it.
class BusyCores {
public:
    BusyCores()
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
            return;
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (!CPU_ISSET(core, &allowed))
                continue;
            // Each on a core of its own: two sharing one would leave a core free.
            threads_.emplace_back([this, core] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(core, &one);
                ::sched_setaffinity(0, sizeof one, &one);
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyCores()
    {
        stop_.store(true);
        for (std::thread &thread : threads_)
            thread.join();
    }
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// How the calling thread is scheduled: its policy and its nice value.
std::pair<int, int> scheduling()
{
    return {::sched_getscheduler(0), ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)))};
}

class BusyMachineScanTest : public MainRoadHomeTestBase {};

} // namespace

// The user waits for a scan, so its work must get a share of the processor beside other
// programs at normal priority: work that runs only when no one else wants a core crawls on a
// machine that is building something. The real scans and the Space Map's measuring of the home
// run here, over twenty thousand small notes besides the home's finds, while every core is kept
// busy; they must end, and they run on threads lowered as ThreadPriority lowers them (how much of
// a busy core such a thread gets beside one of normal priority is measured in ThreadPriorityTest).
TEST_F(BusyMachineScanTest, AScanAndTheSpaceMapFinishWhileEveryCoreIsBusy)
{
    for (int folder = 0; folder < 200; ++folder) {
        const std::filesystem::path notes = home / "Documents/notes" / std::to_string(folder);
        std::filesystem::create_directories(notes);
        for (int file = 0; file < 100; ++file)
            std::ofstream(notes / ("note-" + std::to_string(file) + ".txt")) << "note";
    }
    std::pair<int, int> lowered;
    std::thread([&lowered] {
        ThreadPriority::lowerCurrentThread();
        lowered = scheduling();
    }).join();
    std::mutex seenMutex;
    std::set<std::pair<int, int>> seen;
    const auto note = [&] {
        std::lock_guard lock(seenMutex);
        seen.insert(scheduling());
    };

    AppModel model;
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
    model.setSystemRoot(home.path().parent_path() / "no-system");
    model.setCategoryScanner([&](Category category) {
        note();
        return scanCategory(category);
    });
    model.setSizeWalker([&](const std::filesystem::path &location) {
        note();
        return Scanner::sizeBreakdown(location);
    });
    // Declared after the model, so the busy threads stop before the model waits for its work.
    BusyCores busy;

    model.scan();
    const bool finished = LoopWait::until([&] { return model.hasScanned() && model.mapProgress().empty(); });
    EXPECT_TRUE(finished) << "the scan and the Space Map's top level did not finish";
    EXPECT_EQ(model.items().size(), 4u);
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{lowered}));
}
