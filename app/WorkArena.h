#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// Where the model's background work runs, and at what priority. Every scan, clean run and Space
// Map walk enters it from its pool thread, and the parallel loops it starts share the arena's
// worker threads. Every thread that works in it, the pool threads and the workers alike, runs a
// little below the window's thread (see ThreadPriority), yet keeps its share of the processor
// beside other programs. While a window is shown the arena has one worker fewer than with no
// window, so the background work also leaves a core free.
//
// Any number of pool threads may enter at once: a task that waits (for a child process, or for
// a test to let it go) never keeps another task from starting, as the categories of a scan all
// start together. The worker count a loop gets is the one in effect when its task enters.
class WorkArena {
public:
    WorkArena();
    ~WorkArena();
    WorkArena(const WorkArena &) = delete;
    WorkArena &operator=(const WorkArena &) = delete;

    // Whether a window is shown; tasks that enter from now on get the arena that goes with it.
    void setWindowShown(bool shown);
    // How many of the library's worker threads a task entering now shares.
    int workers() const;

    // Runs `work` on the calling thread inside the arena and returns its result (what it throws
    // comes out here). The calling thread is lowered in priority for good, so this is for pool
    // threads; on the application's main thread the work runs as it is, at the main thread's
    // priority and outside the arena.
    template <typename Work>
    auto run(Work &&work) -> decltype(work())
    {
        using Result = decltype(work());
        if constexpr (std::is_void_v<Result>) {
            execute([&work] { work(); });
        } else {
            std::optional<Result> result;
            execute([&work, &result] { result.emplace(work()); });
            return std::move(*result);
        }
    }

private:
    class Lowering;
    struct Arena;

    void execute(const std::function<void()> &work);

    std::unique_ptr<Arena> noWindow_;
    std::unique_ptr<Arena> window_;
    std::atomic<bool> windowShown_{false};
};
