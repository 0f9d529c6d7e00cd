// Bulk work gives way to a turn of the window's thread only while that turn is neither young
// nor old, never on the window's thread itself, and for a bounded time.
#include "platform/ForegroundTurn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using std::chrono::milliseconds;

// Runs `work` on a thread of its own, which thereby is not the window's thread.
template <typename Work>
auto onAnotherThread(Work work)
{
    decltype(work()) result{};
    std::thread([&] { result = work(); }).join();
    return result;
}

} // namespace

TEST(ForegroundTurn, GivesWayOnlyToATurnInProgressThatIsNeitherYoungNorOld)
{
    ForegroundTurn::end();
    EXPECT_FALSE(onAnotherThread([] { return ForegroundTurn::giveWay(); })) << "no turn";

    ForegroundTurn::begin();
    EXPECT_FALSE(ForegroundTurn::giveWay()) << "the window's own thread";
    std::this_thread::sleep_for(milliseconds(3));
    const auto asked = std::chrono::steady_clock::now();
    const bool waited = onAnotherThread([] { return ForegroundTurn::giveWay(); });
    const auto pause = std::chrono::steady_clock::now() - asked;
    // A machine too busy to run the thread within the turn's first 50 ms sees an old turn.
    if (pause < milliseconds(40)) {
        EXPECT_TRUE(waited) << "a turn of a few milliseconds";
        EXPECT_GE(pause, milliseconds(3)) << "waits for the turn, up to its bound";
    }
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_FALSE(onAnotherThread([] { return ForegroundTurn::giveWay(); })) << "a turn older than 50 ms";

    ForegroundTurn::end();
    EXPECT_FALSE(onAnotherThread([] { return ForegroundTurn::giveWay(); })) << "the turn ended";
}

TEST(ForegroundTurn, ALongTurnKeepsACoreWhileTheOtherPlacesStayTaken)
{
    const int places = ForegroundTurn::places();
    ForegroundTurn::setPlaces(2);
    const auto take = [] { return ForegroundTurn::takePlace(); };

    // Without a turn every thread goes on at once, also beyond the places.
    ForegroundTurn::end();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(onAnotherThread(take)) << i;
    for (int i = 0; i < 3; ++i)
        ForegroundTurn::leavePlace();

    // In a turn of a few milliseconds two threads go on, and the third waits for the turn.
    ForegroundTurn::begin();
    std::this_thread::sleep_for(milliseconds(3));
    const auto asked = std::chrono::steady_clock::now();
    const bool first = onAnotherThread(take);
    const bool second = onAnotherThread(take);
    const bool third = onAnotherThread(take);
    // A machine too busy to run the threads within the turn's first 50 ms sees an old turn.
    if (std::chrono::steady_clock::now() - asked < milliseconds(40)) {
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_TRUE(third);
    }
    // A place left (the third went on beyond them once it had waited) is the next thread's at once.
    ForegroundTurn::leavePlace();
    ForegroundTurn::leavePlace();
    ForegroundTurn::begin();
    std::this_thread::sleep_for(milliseconds(3));
    EXPECT_FALSE(onAnotherThread(take));
    EXPECT_FALSE(ForegroundTurn::takePlace()) << "the window's own thread";

    ForegroundTurn::end();
    for (int i = 0; i < 3; ++i)
        ForegroundTurn::leavePlace();
    ForegroundTurn::setPlaces(places);
}
