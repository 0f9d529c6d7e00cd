#include "app/AppModel.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "ui/services/RecordingDesktopServices.h"
#include "ui/style/Motion.h"
#include "ui/style/Palette.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

QSize sceneSize(QWidget *widget, QSize wanted)
{
    if (wanted.width() > 0 && wanted.height() > 0)
        return wanted;
    QSize hint = widget->sizeHint().expandedTo(widget->minimumSizeHint()).expandedTo(QSize(1, 1));
    if (wanted.width() > 0)
        hint.setWidth(wanted.width());
    if (widget->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), widget->heightForWidth(hint.width())));
    return hint;
}

bool save(QWidget *widget, const QString &file, qreal dpr)
{
    QImage image(widget->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Palette::windowBackground(widget->palette()));
    widget->render(&image);
    return image.save(file);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

// Usage: sorvane_gallery OUTPUT_FOLDER [NAME_FILTER]
int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [NAME_FILTER]\n", argv[0]);
        return 2;
    }
    // A home of its own, so no scene reads or writes the user's files or settings; named as a
    // person's home would be, since pictures of the Space Map show its name.
    QTemporaryDir scratch;
    const QString home = scratch.path() + QStringLiteral("/alex");
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toLocal8Bit());
    Preferences::setStore(std::make_shared<MemorySettingsStore>());
    Preferences::registerDefaults();

    QApplication app(argc, argv);
    Style::install({.followDesktopScheme = false, .translucentPopups = true});
    Motion::setEnabled(false);
    RecordingDesktopServices *desktop = RecordingDesktopServices::install();

    AppModel model;
    model.setSizeWalker([](const std::filesystem::path &) { return Scanner::SizeBreakdown{}; });
    model.setCategoryScanner([](Category) { return std::vector<CleanupItem>{}; });
    model.setEventSink([](const std::string &, const std::map<std::string, std::int64_t> &) {});
    UpdateManager updates(Deployment{.feedURL = "", .publicKey = ""}, std::chrono::hours(24));
    GalleryEnv env{model, updates, *desktop, std::filesystem::path(home.toStdString())};

    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    int written = 0;
    int failed = 0;
    for (const Gallery::Scene &scene : Gallery::scenes()) {
        const QString name = QString::fromStdString(scene.name);
        if (!filter.isEmpty() && !name.contains(filter))
            continue;
        Preferences::set(Preferences::Key::appearance, std::string("light"));
        QWidget *widget = scene.build(env);
        if (!widget) {
            std::fprintf(stderr, "%s: no widget\n", scene.name.c_str());
            ++failed;
            continue;
        }
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->resize(sceneSize(widget, scene.size));
        widget->show();
        settle();
        for (const char *appearance : {"light", "dark"}) {
            // Switched live, as the settings page does, so stale colours would show here.
            Preferences::set(Preferences::Key::appearance, std::string(appearance));
            settle();
            for (int dpr : scene.pixelRatios) {
                const QString file = QStringLiteral("%1/%2-%3@%4x.png").arg(out, name, appearance).arg(dpr);
                if (save(widget, file, dpr)) {
                    ++written;
                } else {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                    ++failed;
                }
            }
        }
        delete widget;
        settle();
    }
    std::printf("%d pictures in %s\n", written, qPrintable(QDir(out).absolutePath()));
    return failed == 0 ? 0 : 1;
}
