/*
 * Keeps the scenes in the order they register and gives them helpers for waiting on the event loop
 * and for filling a temporary home with files.
 */
#include "tools/gallery/Gallery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <string>

namespace {
// A static inside the function is built on first use, so it exists even when a scene's static
// initialiser in another file runs first.
std::vector<Gallery::Scene> &registry()
{
    static std::vector<Gallery::Scene> all;
    return all;
}
} // namespace

bool Gallery::add(Scene scene)
{
    registry().push_back(std::move(scene));
    return true;
}

const std::vector<Gallery::Scene> &Gallery::scenes()
{
    return registry();
}

bool Gallery::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

std::filesystem::path Gallery::systemRoot(const std::filesystem::path &home)
{
    const std::filesystem::path root = home.parent_path() / "system-root";
    for (const char *place : {"opt", "var", "usr/local"})
        std::filesystem::create_directories(root / place);
    return root;
}

void Gallery::writeFile(const std::filesystem::path &location, std::size_t bytes)
{
    std::filesystem::create_directories(location.parent_path());
    std::ofstream out(location, std::ios::binary);
    const std::string block(64 * 1024, 'x');
    // The last block is cut to fit: 100000 bytes become 65536 and 34464. Zero bytes leave an empty
    // file.
    for (std::size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
}
