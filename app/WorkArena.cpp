#include "app/WorkArena.h"

#include "platform/ThreadPriority.h"

// Before Qt's headers: Qt's `emit` keyword would break them.
#include <tbb/info.h>
#include <tbb/task_arena.h>
#include <tbb/task_scheduler_observer.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace {

// Places kept for the pool threads that bring work in: more than the model's pools have threads,
// so no task ever waits for another to leave.
constexpr int enteringPlaces = 32;

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

// Lowers every worker thread that joins the arena.
class WorkArena::Lowering final : public tbb::task_scheduler_observer {
public:
    explicit Lowering(tbb::task_arena &arena)
        : tbb::task_scheduler_observer(arena)
    {
        observe(true);
    }
    ~Lowering() override { observe(false); }

    void on_scheduler_entry(bool isWorker) override
    {
        if (isWorker)
            ThreadPriority::lowerCurrentThread();
    }
};

struct WorkArena::Arena {
    explicit Arena(int workers)
        : workers(workers)
        , arena(enteringPlaces + workers, enteringPlaces)
    {
        arena.initialize();
        lowering = std::make_unique<Lowering>(arena);
    }
    ~Arena() { lowering.reset(); }

    const int workers;
    tbb::task_arena arena;
    std::unique_ptr<Lowering> lowering;
};

WorkArena::WorkArena()
{
    // The cores this process may run on (a narrower affinity mask counts). The thread that
    // brings work in works beside the workers: with no window they fill every core, with one
    // they leave a core to the window's thread.
    const int cores = std::max(1, tbb::info::default_concurrency());
    noWindow_ = std::make_unique<Arena>(std::max(0, cores - 1));
    window_ = std::make_unique<Arena>(std::max(0, cores - 2));
}

WorkArena::~WorkArena() = default;

void WorkArena::setWindowShown(bool shown)
{
    windowShown_.store(shown);
}

int WorkArena::workers() const
{
    return (windowShown_.load() ? window_ : noWindow_)->workers;
}

void WorkArena::execute(const std::function<void()> &work)
{
    if (onMainThread()) {
        work();
        return;
    }
    ThreadPriority::lowerCurrentThread();
    (windowShown_.load() ? window_ : noWindow_)->arena.execute(work);
}
