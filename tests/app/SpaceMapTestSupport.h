#pragma once

#include "app/AppModel.h"
#include "app/MapCache.h"
#include "core/scan/Size.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

// The Space Map's size cache as written on the disk (discarded JSON when it is not there).
inline nlohmann::json readCache()
{
    std::ifstream in(MapCache::file(), std::ios::binary);
    return nlohmann::json::parse(in, nullptr, false);
}

// True once no measuring of `key` is shown any more.
inline bool measuringEnded(const AppModel &model, const std::string &key)
{
    return !model.mapProgress().contains(key);
}

// A size walk that holds every call until the test lets it go, so tests choose the order in
// which results complete. Calls are numbered in the order they start. Declare it after the
// model: going away, it lets every held call go, so the model's end never waits on it.
class GatedWalker {
public:
    GatedWalker()
        : state_(std::make_shared<State>())
    {
    }
    ~GatedWalker() { releaseAll(); }
    GatedWalker(const GatedWalker &) = delete;
    GatedWalker &operator=(const GatedWalker &) = delete;

    AppModel::SizeWalker walker()
    {
        return [state = state_](const std::filesystem::path &location) {
            std::unique_lock lock(state->mutex);
            const std::size_t ticket = state->calls.size();
            state->calls.push_back(location);
            state->released.push_back(false);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->open || state->released[ticket]; });
            const bool fails = state->throwsFor && location == *state->throwsFor;
            lock.unlock();
            if (fails)
                throw std::runtime_error("walk failed");
            return Scanner::sizeBreakdown(location);
        };
    }

    // Waits until `count` calls have started; returns whether they did.
    bool waitForCalls(std::size_t count)
    {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::seconds(20), [&] { return state_->calls.size() >= count; });
    }
    std::size_t callCount()
    {
        std::lock_guard lock(state_->mutex);
        return state_->calls.size();
    }
    std::filesystem::path call(std::size_t ticket)
    {
        std::lock_guard lock(state_->mutex);
        return state_->calls.at(ticket);
    }
    // The ticket of the `nth` call for `location` (0 = its first).
    std::size_t ticketOf(const std::filesystem::path &location, std::size_t nth = 0)
    {
        std::lock_guard lock(state_->mutex);
        for (std::size_t i = 0; i < state_->calls.size(); ++i) {
            if (state_->calls[i] == location && nth-- == 0)
                return i;
        }
        return SIZE_MAX;
    }
    void release(std::size_t ticket)
    {
        std::lock_guard lock(state_->mutex);
        if (ticket < state_->released.size())
            state_->released[ticket] = true;
        state_->changed.notify_all();
    }
    void releaseAll()
    {
        std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }
    void throwFor(const std::filesystem::path &location)
    {
        std::lock_guard lock(state_->mutex);
        state_->throwsFor = location;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::filesystem::path> calls;
        std::vector<bool> released;
        bool open = false;
        std::optional<std::filesystem::path> throwsFor;
    };
    std::shared_ptr<State> state_;
};

// Allocated size of a tree as the file system reports it, counted independently of the
// program's walker: files and links by their blocks, never followed, folders 0.
inline std::int64_t statTotal(const std::filesystem::path &location)
{
    struct stat st {};
    if (lstat(location.c_str(), &st) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return static_cast<std::int64_t>(st.st_blocks) * 512;
    std::int64_t total = 0;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(location, error))
        total += statTotal(entry.path());
    return total;
}
