#pragma once

#include <condition_variable>
#include <mutex>

// A door that a scene's background work waits at until the scene opens it (at the latest when
// the scene goes), so a picture can show work still running.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void wait()
    {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return open; });
    }
    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};
