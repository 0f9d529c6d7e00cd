#include "app/MapCacheSaver.h"

#include "app/BackgroundTask.h"
#include "platform/ThreadPriority.h"

MapCacheSaver::MapCacheSaver(MapCache loaded)
    : copy_(std::move(loaded))
{
    thread_.setMaxThreadCount(1);
    // Made now and kept: the first save comes while a folder is measured, when making a thread
    // on the main thread waits for the address-space lock the busy walkers hold.
    keepThreads(thread_);
    // Its one thread is kept for good, so lowering it once covers every save after.
    thread_.start([] { ThreadPriority::lowerCurrentThread(); });
}

MapCacheSaver::~MapCacheSaver()
{
    waitForDone();
}

void MapCacheSaver::waitForDone()
{
    thread_.waitForDone();
}

void MapCacheSaver::store(const std::string &key, Table table)
{
    thread_.start([this, key, table = std::move(table)]() mutable { copy_.sizes[key] = std::move(table); });
}

void MapCacheSaver::build(const std::string &key,
                          std::function<std::vector<std::pair<std::string, std::int64_t>>()> sizes,
                          std::function<void(Table)> built)
{
    thread_.start([this, key, sizes = std::move(sizes), built = std::move(built)] {
        Table table;
        for (auto &[id, bytes] : sizes())
            table.try_emplace(std::move(id), bytes);
        copy_.sizes[key] = table;
        built(std::move(table));
    });
}

void MapCacheSaver::save()
{
    thread_.start([this] { copy_.save(); });
}
