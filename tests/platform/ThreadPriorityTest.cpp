#include "platform/ThreadPriority.h"

#include <atomic>
#include <ctime>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace {

// The processor time `thread` has had so far, in milliseconds.
double cpuMilliseconds(std::thread &thread)
{
    clockid_t clock;
    timespec spent{};
    if (::pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || ::clock_gettime(clock, &spent) != 0)
        return 0;
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

// Keeps the calling thread on `core` alone.
void pinTo(int core)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    ::sched_setaffinity(0, sizeof one, &one);
}

} // namespace

// Background work must keep a share of a core that another program keeps busy at normal
// priority, or a scan never ends beside a build; and it must weigh less than the window's
// thread. Two spinning threads share one core, one of them lowered: what each gets of it is
// compared, which other load on the machine takes from both alike. (A thread that only runs
// when no one else wants the core gets a few thousandths of what the other gets.)
TEST(ThreadPriority, ALoweredThreadKeepsItsShareOfACoreBesideANormalOneAndGetsLess)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed))
        ++core;
    ASSERT_LT(core, CPU_SETSIZE);

    std::atomic<bool> stop{false};
    std::atomic<int> ready{0};
    auto spin = [&](bool lowered) {
        pinTo(core);
        if (lowered)
            ThreadPriority::lowerCurrentThread();
        ready.fetch_add(1);
        while (!stop.load(std::memory_order_relaxed)) {
        }
    };
    std::thread normal(spin, false);
    std::thread background(spin, true);
    while (ready.load() < 2)
        std::this_thread::yield();

    // Long enough for the scheduler's fairness to show many times over, however loaded the
    // machine is: the normal thread's processor time counts, not the clock's.
    const double start = cpuMilliseconds(normal);
    const double backgroundStart = cpuMilliseconds(background);
    while (cpuMilliseconds(normal) - start < 400)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double normalShare = cpuMilliseconds(normal) - start;
    const double backgroundShare = cpuMilliseconds(background) - backgroundStart;
    stop = true;
    normal.join();
    background.join();

    // The weights of nice 2 and nice 0 give about 0.64; a thread only run when the core is
    // free would get about 0.003.
    const double ratio = backgroundShare / normalShare;
    EXPECT_GT(ratio, 0.3) << backgroundShare << " ms beside " << normalShare << " ms";
    EXPECT_LT(ratio, 0.95) << backgroundShare << " ms beside " << normalShare << " ms";
}
