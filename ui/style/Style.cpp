/*
 * Wires fonts, widget style and palette into the application, then sends two change signals to one
 * re-apply. Order matters in install: fonts are registered before any is requested, and the
 * appearance applier is in place before the closing applyAppearance() needs it. Font registration
 * and the signal connections happen once per process.
 */
#include "ui/style/Style.h"

#include "app/AppearanceApply.h"
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/Palette.h"
#include "ui/style/SorvaneStyle.h"
#include "ui/style/SystemColorScheme.h"
#include "ui/style/Translucency.h"
#include "ui/style/TypeScale.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QToolTip>

bool Style::loadFonts()
{
    // The static runs the scan on the first call only, so its result, even false, is kept for
    // later calls.
    static const bool loaded = [] {
        bool inter = false;
        const QStringList files = QDir(QStringLiteral(":/fonts")).entryList(QDir::Files);
        for (const QString &file : files) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
            // A file that fails to load gives id -1 and is skipped; the rest are still registered.
            if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Inter")))
                inter = true;
        }
        return inter;
    }();
    return loaded;
}

void Style::install(Options options)
{
    loadFonts();
    if (options.translucentPopups)
        Translucency::setOverride(*options.translucentPopups);
    // QApplication takes ownership of the style.
    QApplication::setStyle(new SorvaneStyle);
    FocusOrigin::watch();
    QApplication::setFont(Type::font(TextStyle::body));
    QToolTip::setFont(Type::font(TextStyle::caption));
    setAppearanceApplier([](Appearance appearance) { Palette::apply(appearance); });

    // Without this guard, a second install would apply the appearance twice per change.
    static bool connected = false;
    if (!connected) {
        connected = true;
        // Whoever writes "appearance", every window follows at once.
        QObject::connect(&ObservedSettings::instance(), &ObservedSettings::changed, qApp, [](const QString &key) {
            if (key == QLatin1String(Preferences::Key::appearance))
                applyAppearance();
        });
        QObject::connect(&SystemColorScheme::instance(), &SystemColorScheme::changed, qApp, [] { applyAppearance(); });
    }
    if (options.followDesktopScheme)
        SystemColorScheme::start();
    applyAppearance();
}
