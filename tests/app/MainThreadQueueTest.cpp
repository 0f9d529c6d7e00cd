// The main thread's share of background work: how busy the current turn of the event loop is,
// and a backlog of handed-back results that yields to the loop's timers.
#include "app/MainThreadQueue.h"
#include "app/LoopTurn.h"
#include "platform/ForegroundTurn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace {

void busyFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
    }
}

// Runs the event loop until `done` holds, or five seconds pass.
bool spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

} // namespace

TEST(LoopTurn, CountsTheTimeSpentInTheTurnItIsAskedInAndStartsAgainWithTheNext)
{
    LoopTurn::elapsedMs(); // starts the tracking
    double insideBusyTurn = -1;
    double inNextTurn = -1;
    QTimer::singleShot(0, [&] {
        busyFor(6);
        insideBusyTurn = LoopTurn::elapsedMs();
        QTimer::singleShot(20, [&] { inNextTurn = LoopTurn::elapsedMs(); });
    });
    ASSERT_TRUE(spinUntil([&] { return inNextTurn >= 0; }));
    EXPECT_GE(insideBusyTurn, 6.0);
    EXPECT_LT(inNextTurn, 5.0);
}

TEST(LoopTurn, BackgroundWorkGivesWayToALongTurnAndNotToAnIdleLoop)
{
    LoopTurn::elapsedMs(); // starts the tracking
    // A background thread at its pauses, as a walk between folders, counting those it waited at.
    std::atomic<bool> stop{false};
    std::atomic<int> waited{0};
    std::atomic<int> pauses{0};
    std::thread walker([&] {
        while (!stop) {
            if (ForegroundTurn::giveWay())
                ++waited;
            ++pauses;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // A long redraw: the walker gives way while it lasts, never in the turn's own thread. A
    // machine busy with other tests may not run the walker within one such turn: a few more.
    bool waitedOnTheLoopsThread = false;
    for (int turn = 0; turn < 20 && waited == 0; ++turn) {
        bool done = false;
        QTimer::singleShot(0, [&] {
            waitedOnTheLoopsThread = waitedOnTheLoopsThread || ForegroundTurn::giveWay();
            busyFor(30);
            done = true;
        });
        ASSERT_TRUE(spinUntil([&] { return done; }));
    }
    EXPECT_FALSE(waitedOnTheLoopsThread);
    EXPECT_GT(waited.load(), 0);
    // The loop waits for events now: nothing to give way to, once the walker is past the pause
    // it may still be in.
    const int pausesAtTheEnd = pauses;
    while (pauses < pausesAtTheEnd + 2)
        std::this_thread::yield();
    waited = 0;
    const int pausesBefore = pauses;
    QEventLoop idle;
    QTimer::singleShot(30, &idle, &QEventLoop::quit);
    idle.exec();
    // (A busy machine may hold the loop's thread mid-event now and then: rare pauses then.)
    const int idlePauses = pauses - pausesBefore;
    EXPECT_GT(idlePauses, 0);
    EXPECT_LT(waited.load() * 4, idlePauses);
    stop = true;
    walker.join();
}

TEST(MainThreadQueue, ATurnAlreadyBusyTakesOneResultAndLeavesTheRestForTheNext)
{
    QObject receiver;
    MainThreadQueue queue(&receiver);
    // A redraw, say, in the same turn before the results.
    QMetaObject::invokeMethod(
        &receiver, [] { busyFor(MainThreadQueue::busyTurnMilliseconds + 1); }, Qt::QueuedConnection);
    std::vector<int> ran;
    for (int i = 0; i < 4; ++i)
        queue.post([&ran, i] { ran.push_back(i); });
    std::size_t ranInThatTurn = 0;
    QMetaObject::invokeMethod(
        &receiver, [&] { ranInThatTurn = ran.size(); }, Qt::QueuedConnection);
    ASSERT_TRUE(spinUntil([&] { return ran.size() == 4; }));
    EXPECT_EQ(ranInThatTurn, 1u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

TEST(MainThreadQueue, TimersRunWhileABacklogIsWorkedOff)
{
    QObject receiver;
    MainThreadQueue queue(&receiver);
    constexpr int results = 60;
    int ran = 0;
    std::thread worker([&] {
        for (int i = 0; i < results; ++i)
            queue.post([&ran] {
                ++ran;
                busyFor(1);
            });
    });
    worker.join();
    // An animation's timer, say: it must fire while the results are still being taken in,
    // not only once all of them are.
    int ranAtFirstTick = -1;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (ranAtFirstTick < 0 && ran > 0)
            ranAtFirstTick = ran;
    });
    tick.start();
    ASSERT_TRUE(spinUntil([&] { return ran == results; }));
    EXPECT_GT(ranAtFirstTick, 0);
    EXPECT_LT(ranAtFirstTick, results);
}

TEST(MainThreadQueue, ResultsThatTrickleInAreTakenTogetherAndInOrder)
{
    QObject receiver;
    MainThreadQueue queue(&receiver);
    // A worker hands back a result every few microseconds, as a walk of small files does.
    std::vector<int> ran;
    int looks = 0; // turns of the loop that took results
    bool inLook = false;
    constexpr int results = 400;
    std::vector<std::chrono::steady_clock::time_point> posted(results);
    std::thread worker([&] {
        for (int i = 0; i < results; ++i) {
            posted[i] = std::chrono::steady_clock::now();
            queue.post([&ran, &looks, &inLook, i] {
                if (!inLook) {
                    inLook = true;
                    ++looks;
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [&inLook] { inLook = false; }, Qt::QueuedConnection);
                }
                ran.push_back(i);
            });
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    ASSERT_TRUE(spinUntil([&] { return ran.size() == results; }));
    worker.join();
    std::vector<int> expected(results);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    // While results keep coming the main thread looks about once per gathering time, and once more
    // after each pause of the worker long enough for a look to find nothing. The bound follows the
    // worker's own pace, so a busy machine that slows it does not fail the test; on a quiet one it
    // is some 8 ms of results, a few looks against one per result without the gathering.
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double postingMs = Milliseconds(posted.back() - posted.front()).count();
    int pauses = 0;
    for (int i = 1; i < results; ++i) {
        if (Milliseconds(posted[i] - posted[i - 1]).count() >= 1)
            ++pauses;
    }
    EXPECT_LE(looks, 2 + static_cast<int>(postingMs) + 2 * pauses)
        << postingMs << " ms of results with " << pauses << " pauses";
    EXPECT_LT(looks, results);
}
