/*
 * Checks how writes through Preferences come out as the changed signal of ObservedSettings. A
 * write goes to the current store, and the shared ObservedSettings instance then emits the name of
 * the setting, which the tests collect with a QSignalSpy. The store is global, so the fixture
 * swaps in a new in-memory one before and after each test.
 */
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "support/LoopWait.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ObservedSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }
};

} // namespace

TEST_F(ObservedSettingsTest, AnnouncesEveryChangedValueOnceAndNothingForTheSameValue)
{
    QSignalSpy spy(&ObservedSettings::instance(), &ObservedSettings::changed);
    Preferences::set(Preferences::Key::mapShowsHidden, false);
    Preferences::set(Preferences::Key::mapShowsHidden, false);
    Preferences::set(Preferences::Key::shareAnonymousUsage, true);
    Preferences::set(Preferences::Key::mapShowsHidden, true);
    // Four writes, three signals: the second one repeats false and adds nothing.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), "mapShowsHidden");
    EXPECT_EQ(spy.at(1).at(0).toString(), "shareAnonymousUsage");
    EXPECT_EQ(spy.at(2).at(0).toString(), "mapShowsHidden");
    // A first stored value equal to the registered default still counts: the store changed.
    Preferences::set(Preferences::Key::largeFileMB, std::int64_t{500});
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(ObservedSettingsTest, AWriteFromAWorkerIsAnnouncedOnTheMainThread)
{
    QSignalSpy spy(&ObservedSettings::instance(), &ObservedSettings::changed);
    Qt::HANDLE announcedOn = nullptr;
    // Connected without a context object, the lambda runs in whichever thread emits, so it records
    // the emitting thread itself.
    auto connection = QObject::connect(&ObservedSettings::instance(), &ObservedSettings::changed,
                                       [&] { announcedOn = QThread::currentThreadId(); });
    std::thread writer([] { Preferences::set(Preferences::Key::betaUpdates, true); });
    writer.join();
    ASSERT_TRUE(LoopWait::until([&] { return spy.count() == 1; }));
    EXPECT_EQ(announcedOn, QThread::currentThreadId());
    // The lambda refers to a local variable while the instance outlives this test, so a later
    // signal would write to a dead stack slot.
    QObject::disconnect(connection);
}
