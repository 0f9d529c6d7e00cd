#pragma once

#include "app/clean/Cleaner.h"
#include "core/model/Preferences.h"
#include "support/FixtureHome.h"
#include "support/OpenWay.h"
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a failed item says of a location that became a link or a mount since the scan.
inline std::string changedSinceScan(const std::filesystem::path &location)
{
    return location.native() + " changed since the scan and was left alone.";
}

// Moves `folder` aside and puts a link to `target` in its place, as another program could at
// any moment.
inline void swapForLink(const std::filesystem::path &folder, const std::filesystem::path &target)
{
    std::filesystem::rename(folder, folder.native() + ".moved");
    std::filesystem::create_directory_symlink(target, folder);
}

// Stands in for the administrator's password prompt: records each command and answers as told.
class RecordingAdminRunner : public AdminRunner {
public:
    bool answer = true;
    std::vector<std::vector<std::string>> calls;
    bool run(const std::vector<std::string> &argv) override
    {
        calls.push_back(argv);
        return answer;
    }
};

// A fake home with its own Trash, no private temporary folder, fresh settings, an administrator
// double and a wait that only records how long it was asked to wait.
class CleanerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::setStore(std::make_shared<MemorySettingsStore>());
        Preferences::registerDefaults();
        environment = Cleaner::Environment::system();
        environment.admin = admin;
        environment.wait = [this](std::chrono::nanoseconds d) { waits.push_back(d); };
    }
    void TearDown() override { Preferences::setStore(std::make_shared<MemorySettingsStore>()); }

    static CleanupItem item(std::string id, CleanAction action, std::int64_t size = 100)
    {
        CleanupItem i;
        i.title = "Title " + id;
        i.id = std::move(id);
        i.action = std::move(action);
        i.size = size;
        return i;
    }

    CleanResult run(const std::vector<CleanupItem> &items, bool skipTrash = false)
    {
        return Cleaner::clean(
            items, skipTrash, [this](int done, const std::string &title) { reports.emplace_back(done, title); },
            environment);
    }

    // The guard's resolved form of a location.
    static std::string resolved(const std::filesystem::path &p) { return std::filesystem::canonical(p).native(); }

    FixtureHome home;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", std::nullopt};
    ScopedEnvironment tmpdir{"TMPDIR", std::nullopt};
    std::shared_ptr<RecordingAdminRunner> admin = std::make_shared<RecordingAdminRunner>();
    Cleaner::Environment environment;
    std::vector<std::pair<int, std::string>> reports;
    std::vector<std::chrono::nanoseconds> waits;
};

// The cleaner's tests of the way to a location, run with openat2 and step by step as where the
// kernel or a sandbox refuses it (see OpenWay): a link or a mount put on the way must fail the
// item the same on both.
class CleanerWayTest : public CleanerTest, public ::testing::WithParamInterface<bool> {
protected:
    OpenWay way{GetParam()};
};
