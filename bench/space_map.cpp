// Times the Space Map's top level through the application model, headless: the model lists
// the top level, measures every place in the background and applies the results on the main
// thread, exactly as the window would, and the run ends when the top level's measuring ends.
//
//   space_map HOME
//
// HOME is the home folder to measure (the benchmark's generated tree). The size cache goes to
// a fresh temporary folder, so every run is a first launch. Prints the wall time, each top-level
// entry with its size, and the number of look-ahead listings filled.
#include "app/AppModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: space_map /absolute/home/folder\n");
        return 2;
    }
    setenv("HOME", argv[1], 1);
    QCoreApplication app(argc, argv);
    QTemporaryDir caches;
    if (!caches.isValid())
        return 1;
    setenv("XDG_CACHE_HOME", caches.path().toLocal8Bit().constData(), 1);

    AppModel model;
    const auto start = std::chrono::steady_clock::now();
    QObject::connect(&model, &AppModel::mapProgressChanged, &app, [&] {
        if (!model.mapProgress().contains(""))
            app.quit();
    });
    model.loadMap(std::nullopt);
    if (model.mapProgress().contains(""))
        app.exec();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%.3f s\n", seconds);
    for (const MapNode &node : model.map().at("")) {
        std::printf("%lld\t%s%s\n", static_cast<long long>(node.size.value_or(-1)), node.name.c_str(),
                    node.blocked ? " (blocked)" : "");
    }
    std::printf("%zu listings\n", model.map().size());
    return 0;
}
