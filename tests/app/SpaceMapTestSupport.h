#pragma once

#include "app/AppModel.h"
#include "core/scan/Size.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

// Runs the event loop until `done` holds or a generous time has passed; returns whether it held.
inline bool waitUntil(const std::function<bool()> &done, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// True once no measuring of `key` is shown any more.
inline bool measuringEnded(const AppModel &model, const std::string &key)
{
    return !model.mapProgress().contains(key);
}

// A size walk that holds every call until the test lets it go, so tests choose the order in
// which results complete. Calls are numbered in the order they start.
class GatedWalker {
public:
    AppModel::SizeWalker walker()
    {
        return [this](const std::filesystem::path &location) {
            std::unique_lock lock(mutex_);
            const std::size_t ticket = calls_.size();
            calls_.push_back(location);
            released_.push_back(false);
            changed_.notify_all();
            changed_.wait(lock, [&] { return open_ || released_[ticket]; });
            lock.unlock();
            if (throwsFor_ && location == *throwsFor_)
                throw std::runtime_error("walk failed");
            return Scanner::sizeBreakdown(location);
        };
    }

    // Waits until `count` calls have started; returns whether they did.
    bool waitForCalls(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return calls_.size() >= count; });
    }
    std::size_t callCount()
    {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    std::filesystem::path call(std::size_t ticket)
    {
        std::lock_guard lock(mutex_);
        return calls_.at(ticket);
    }
    // The ticket of the `nth` call for `location` (0 = its first).
    std::size_t ticketOf(const std::filesystem::path &location, std::size_t nth = 0)
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i] == location && nth-- == 0)
                return i;
        }
        return SIZE_MAX;
    }
    void release(std::size_t ticket)
    {
        std::lock_guard lock(mutex_);
        released_.at(ticket) = true;
        changed_.notify_all();
    }
    void releaseAll()
    {
        std::lock_guard lock(mutex_);
        std::fill(released_.begin(), released_.end(), true);
        open_ = true;
        changed_.notify_all();
    }
    void throwFor(const std::filesystem::path &location) { throwsFor_ = location; }

    ~GatedWalker() { releaseAll(); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::filesystem::path> calls_;
    std::vector<bool> released_;
    bool open_ = false;
    std::optional<std::filesystem::path> throwsFor_;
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
