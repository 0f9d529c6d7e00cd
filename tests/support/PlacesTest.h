#pragma once

#include "core/model/Preferences.h"
#include "core/model/SettingsStore.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

// A scan test that sees its fixture home alone: settings at their defaults in memory, and none
// of the machine's own temporary folder, Trash or base-folder variables.
class PlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    ScopedEnvironment tmpdir_{"TMPDIR", std::nullopt};
    ScopedEnvironment data_{"XDG_DATA_HOME", std::nullopt};
    ScopedEnvironment cache_{"XDG_CACHE_HOME", std::nullopt};
    ScopedEnvironment config_{"XDG_CONFIG_HOME", std::nullopt};
};
