#pragma once

#include "core/model/Preferences.h"
#include "core/model/SettingsStore.h"
#include "support/MainRoadHome.h"

#include <gtest/gtest.h>

#include <memory>

// A test on the main-road home with settings at their defaults in memory, but for the large-file
// threshold the home's large file is made for.
class MainRoadHomeTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        Preferences::set(Preferences::Key::largeFileMB, MainRoadHome::largeFileMB);
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    MainRoadHome home;
};
