#include "platform/ThreadPriority.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <thread>

namespace {

// The processor-time clock of `thread`; none when the system gives none.
std::optional<clockid_t> cpuClock(std::thread &thread)
{
    clockid_t clock;
    if (::pthread_getcpuclockid(thread.native_handle(), &clock) != 0)
        return std::nullopt;
    return clock;
}

// The processor time a thread's clock has counted so far, in milliseconds.
double cpuMilliseconds(clockid_t clock)
{
    timespec spent{};
    ::clock_gettime(clock, &spent);
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

// Keeps the calling thread on `core` alone; false when it cannot.
bool pinTo(int core)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return ::sched_setaffinity(0, sizeof one, &one) == 0;
}

} // namespace

// Background work must keep a share of a core that another program keeps busy at normal
// priority, or a scan never ends beside a build; and it must weigh less than the window's
// thread. Two spinning threads share one core, one of them lowered: what each gets of it is
// compared, which other load on the machine takes from both alike. (A thread that only runs
// when no one else wants the core gets a few thousandths of what the other gets.)
TEST(ThreadPriority, ALoweredThreadKeepsItsShareOfACoreBesideANormalOneAndGetsLess)
{
    // Run under `nice`, the "normal" thread is lowered already and the weights compare otherwise.
    errno = 0;
    if (::getpriority(PRIO_PROCESS, 0) != 0 || errno != 0)
        GTEST_SKIP() << "the tests run at another nice value than 0";
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed))
        ++core;
    ASSERT_LT(core, CPU_SETSIZE);

    std::atomic<bool> stop{false};
    std::atomic<int> ready{0};
    std::atomic<bool> pinned{true};
    auto spin = [&](bool lowered) {
        if (!pinTo(core))
            pinned = false;
        if (lowered)
            ThreadPriority::lowerCurrentThread();
        ready.fetch_add(1);
        while (!stop.load(std::memory_order_relaxed)) {
        }
    };
    std::thread normal(spin, false);
    std::thread background(spin, true);
    // Whatever is asserted below, the spinning threads stop first.
    struct Stopper {
        std::atomic<bool> &stop;
        std::thread &a;
        std::thread &b;
        ~Stopper()
        {
            stop = true;
            a.join();
            b.join();
        }
    } stopper{stop, normal, background};
    while (ready.load() < 2)
        std::this_thread::yield();
    ASSERT_TRUE(pinned.load()) << "the threads could not be kept on one core";
    const std::optional<clockid_t> normalClock = cpuClock(normal);
    const std::optional<clockid_t> backgroundClock = cpuClock(background);
    ASSERT_TRUE(normalClock && backgroundClock);

    // Long enough for the scheduler's fairness to show many times over, however loaded the
    // machine is: the normal thread's processor time counts, not the clock's. A thread that got
    // none of it for two minutes says the machine is broken, not slow.
    const double start = cpuMilliseconds(*normalClock);
    const double backgroundStart = cpuMilliseconds(*backgroundClock);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (cpuMilliseconds(*normalClock) - start < 400) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the normal thread got no processor time";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double normalShare = cpuMilliseconds(*normalClock) - start;
    const double backgroundShare = cpuMilliseconds(*backgroundClock) - backgroundStart;

    // The weights of nice 2 and nice 0 give about 0.64; a thread only run when the core is
    // free would get about 0.003.
    const double ratio = backgroundShare / normalShare;
    EXPECT_GT(ratio, 0.3) << backgroundShare << " ms beside " << normalShare << " ms";
    EXPECT_LT(ratio, 0.95) << backgroundShare << " ms beside " << normalShare << " ms";
}
