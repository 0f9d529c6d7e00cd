#include "ui/style/PaintThreads.h"

#include "app/BackgroundTask.h"

#include <QThreadPool>
#include <mutex>

void keepPaintThreads()
{
    static std::once_flag kept;
    std::call_once(kept, [] { keepThreads(*QThreadPool::globalInstance()); });
}
