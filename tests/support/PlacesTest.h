#pragma once

#include "core/model/Preferences.h"
#include "core/model/SettingsStore.h"
#include "core/scan/CacheScan.h"
#include "core/scan/SystemJunkSteps.h"
#include "platform/ApplicationIndex.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// Every place offered as a cache: the developer caches, the application caches (with no
// application installed) and the system folders (the thumbnails among them).
inline std::vector<CleanupItem> cachesOffered()
{
    std::vector<CleanupItem> items = Scanner::scanCaches();
    Scanner::SystemJunk::addApplicationCaches(ApplicationIndex(std::vector<std::filesystem::path>{}), items);
    Scanner::SystemJunk::addSystemFolders(Scanner::ClaimedPlaces::through(Scanner::Claimant::systemJunk), items);
    return items;
}
