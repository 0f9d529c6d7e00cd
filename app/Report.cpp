#include "app/Report.h"

#include "app/PrintableLine.h"
#include "app/ScanCategory.h"
#include "core/scan/SurveyRound.h"
#include "platform/ByteFormat.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tbb/concurrent_queue.h>
#include <tbb/task_group.h>

namespace {

std::string_view safetyName(Safety safety)
{
    switch (safety) {
    case Safety::safe:
        return "Safe";
    case Safety::caution:
        return "Caution";
    case Safety::review:
        return "Review";
    }
    return "";
}

// Pads with blanks to exactly `width` characters, cutting a longer text.
std::string fitted(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

std::string padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

std::int64_t totalSize(const std::vector<const CleanupItem *> &items)
{
    std::int64_t sum = 0;
    for (const CleanupItem *item : items)
        sum += item->size;
    return sum;
}

} // namespace

std::vector<CleanupItem> Report::scanAll()
{
    // The categories look once between them at what the folders that variables name hold.
    const Scanner::SurveyRound round;
    // Each scan hands its finished list to the queue; the queue's order is the order of completion.
    tbb::concurrent_queue<std::vector<CleanupItem>> finished;
    tbb::task_group group;
    for (Category category : Categories::cleanable()) {
        group.run([category, &finished] {
            std::vector<CleanupItem> found;
            try {
                found = scanCategory(category);
            } catch (...) {
                // A scan that fails counts as one that found nothing.
            }
            finished.push(std::move(found));
        });
    }
    group.wait();

    std::vector<CleanupItem> all;
    std::vector<CleanupItem> batch;
    while (finished.try_pop(batch))
        std::move(batch.begin(), batch.end(), std::back_inserter(all));
    return all;
}

std::string Report::text(const std::vector<CleanupItem> &items, const DiskInfo &disk)
{
    std::string out;
    out += "Disk: " + formatBytes(disk.available) + " free of " + formatBytes(disk.total) + "\n\n";

    for (Category category : Categories::cleanable()) {
        std::vector<const CleanupItem *> inCategory;
        for (const CleanupItem &item : items) {
            if (item.category == category)
                inCategory.push_back(&item);
        }
        std::stable_sort(inCategory.begin(), inCategory.end(),
                         [](const CleanupItem *a, const CleanupItem *b) { return a->size > b->size; });

        out += "== " + std::string(title(category)) + " \u2014 " + formatBytes(totalSize(inCategory)) + "\n";
        for (const CleanupItem *item : inCategory) {
            out += "  " + fitted(formatBytes(item->size), 10) + " " + padded(safetyName(item->safety), 8) + " " +
                   printableLine(item->title) + (item->isStale ? " [stale]" : "") + "\n";
        }
        out += "\n";
    }

    for (Safety safety : Safeties::all) {
        std::int64_t sum = 0;
        for (const CleanupItem &item : items) {
            if (item.safety == safety)
                sum += item.size;
        }
        out += std::string(safetyName(safety)) + ": " + formatBytes(sum) + "\n";
    }
    return out;
}

bool Report::requested(int argc, const char *const *argv)
{
    for (int i = 0; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "--report") == 0)
            return true;
    }
    return false;
}

void Report::printAndExit()
{
    // A closed pipe must come back as a write error, not end the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<CleanupItem> items = scanAll();
    const std::string report = text(items, DiskInfo::current());
    const bool written = std::fwrite(report.data(), 1, report.size(), stdout) == report.size();
    const bool flushed = std::fflush(stdout) == 0;
    std::_Exit(written && flushed && !std::ferror(stdout) ? 0 : 1);
}
