// Before Qt's headers: Qt's `emit` keyword would break them.
#include <tbb/enumerable_thread_specific.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include "app/WorkArena.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

int niceOfThisThread()
{
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
}

} // namespace

// Work brought in from a pool thread runs below the main thread's priority, its parallel loops
// included, and shares one worker fewer while a window is shown.
TEST(WorkArena, WorkRunsBelowTheMainThreadWithAWorkerFewerWhileAWindowIsShown)
{
    const int cores = std::max(1, tbb::info::default_concurrency());
    const int mainNice = niceOfThisThread();
    WorkArena arena;
    const struct {
        bool windowShown;
        int workers;
    } cases[] = {{false, std::max(0, cores - 1)}, {true, std::max(0, cores - 2)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.windowShown ? "a window shown" : "no window");
        arena.setWindowShown(c.windowShown);
        EXPECT_EQ(arena.workers(), c.workers);

        int result = 0;
        int callerNice = mainNice;
        tbb::enumerable_thread_specific<int> loopNice([] { return niceOfThisThread(); });
        std::thread pool([&] {
            result = arena.run([&] {
                callerNice = niceOfThisThread();
                tbb::parallel_for(0, 64, [&](int) {
                    loopNice.local() = niceOfThisThread();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                });
                return 42;
            });
        });
        pool.join();
        EXPECT_EQ(result, 42);
        EXPECT_GT(callerNice, mainNice);
        for (int nice : loopNice)
            EXPECT_GT(nice, mainNice);
    }
    EXPECT_EQ(niceOfThisThread(), mainNice);
}

TEST(WorkArena, WhatTheWorkThrowsReachesTheCaller)
{
    WorkArena arena;
    bool caught = false;
    std::thread pool([&] {
        try {
            arena.run([]() -> int { throw std::runtime_error("unreadable folder"); });
        } catch (const std::runtime_error &) {
            caught = true;
        }
    });
    pool.join();
    EXPECT_TRUE(caught);
}

// The main thread is never lowered: work run from it runs as it is.
TEST(WorkArena, WorkRunFromTheMainThreadKeepsItsPriority)
{
    WorkArena arena;
    const int mainNice = niceOfThisThread();
    int seen = -100;
    arena.run([&] { seen = niceOfThisThread(); });
    EXPECT_EQ(seen, mainNice);
    EXPECT_EQ(niceOfThisThread(), mainNice);
}
