#include "platform/ForegroundTurn.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <sched.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
// A turn this young is most likely short: not worth a pause.
constexpr auto youngTurn = std::chrono::milliseconds(1);
// A turn this old is late already, or the window's thread waits on something: pausing longer
// would only hold the work up.
constexpr auto oldTurn = std::chrono::milliseconds(50);
constexpr auto longestPause = std::chrono::milliseconds(4);
constexpr auto step = std::chrono::microseconds(250);

// When the current turn began, in the clock's ticks; 0 while the window's thread waits.
std::atomic<Clock::rep> turnBegan{0};
thread_local bool isForeground = false;

// The places beside the window's thread and how many are taken.
int coresButOne()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::max(1, cores - 1);
}
std::atomic<int> placeCount{coresButOne()};
std::atomic<int> placesTaken{0};

Clock::rep now()
{
    return Clock::now().time_since_epoch().count();
}

// Waits while a turn that is neither young nor old is in progress and `mustWait()` holds, for
// at most longestPause; true when a turn called for waiting at all.
template <typename MustWait>
bool pauseForTurn(MustWait mustWait)
{
    const Clock::rep began = turnBegan.load(std::memory_order_relaxed);
    if (began == 0 || isForeground)
        return false;
    const Clock::time_point start(Clock::duration{began});
    const auto age = Clock::now() - start;
    if (age < youngTurn || age >= oldTurn)
        return false;
    const auto until = std::min(Clock::now() + longestPause, start + oldTurn);
    while (mustWait() && turnBegan.load(std::memory_order_relaxed) == began && Clock::now() < until)
        std::this_thread::sleep_for(step);
    return true;
}

bool claimPlace()
{
    int taken = placesTaken.load(std::memory_order_relaxed);
    while (taken < placeCount.load(std::memory_order_relaxed)) {
        if (placesTaken.compare_exchange_weak(taken, taken + 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

} // namespace

void ForegroundTurn::begin()
{
    isForeground = true;
    turnBegan.store(now(), std::memory_order_relaxed);
}

void ForegroundTurn::end()
{
    turnBegan.store(0, std::memory_order_relaxed);
}

bool ForegroundTurn::giveWay()
{
    return pauseForTurn([] { return true; });
}

bool ForegroundTurn::takePlace()
{
    bool claimed = false;
    bool waited = false;
    pauseForTurn([&] {
        claimed = claimed || claimPlace();
        waited = waited || !claimed;
        return !claimed;
    });
    if (!claimed)
        placesTaken.fetch_add(1, std::memory_order_relaxed);
    return waited;
}

void ForegroundTurn::leavePlace()
{
    placesTaken.fetch_sub(1, std::memory_order_relaxed);
}

void ForegroundTurn::setPlaces(int places)
{
    placeCount.store(std::max(1, places), std::memory_order_relaxed);
}

int ForegroundTurn::places()
{
    return placeCount.load(std::memory_order_relaxed);
}
