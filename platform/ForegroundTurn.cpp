#include "platform/ForegroundTurn.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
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

Clock::rep now()
{
    return Clock::now().time_since_epoch().count();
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
    const Clock::rep began = turnBegan.load(std::memory_order_relaxed);
    if (began == 0 || isForeground)
        return false;
    const Clock::time_point start(Clock::duration{began});
    const auto age = Clock::now() - start;
    if (age < youngTurn || age >= oldTurn)
        return false;
    const auto until = std::min(Clock::now() + longestPause, start + oldTurn);
    while (turnBegan.load(std::memory_order_relaxed) == began && Clock::now() < until)
        std::this_thread::sleep_for(step);
    return true;
}
