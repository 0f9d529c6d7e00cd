/*
 * Builds the settings page once per tab, and in extra states for some tabs, as scenes of a fixed
 * size for the gallery. Each scene puts preferences, folders or an update in place first, then
 * gets its page from one shared helper, which picks the tab through the stored preferences. Where
 * a state arrives later, the scene waits for it before handing over the page. Preferences are
 * shared by the scenes, so one that depends on a stored list sets it itself.
 */
#include "app/AppModel.h"
#include "app/update/UpdateManager.h"
#include "core/model/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "ui/pages/settings/SettingsView.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int pageWidth = 920;
constexpr int pageHeight = 760;

// An updater that is always ready and never reaches the network.
class IdleUpdater : public Updater {
public:
    void start() override {}
    void checkForUpdates() override {}
    void checkForUpdateInformation() override {}
    bool canCheckForUpdates() const override { return true; }
    bool sessionInProgress() const override { return false; }
    // Counted back from now on each call, 3 * 3600 = 10800 seconds, so the last check is three
    // hours old whenever the scene runs.
    QDateTime lastUpdateCheckDate() const override { return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600); }
};

// Without `updates` the page uses the gallery's own manager. The view takes it by reference, so a
// manager passed in must live as long as the page.
QWidget *settingsPage(GalleryEnv &env, const char *tab, UpdateManager *updates = nullptr)
{
    // The view gets no tab argument, so the preference has to be written before it is built.
    Preferences::set(Preferences::Key::settingsTab, std::string(tab));
    return new SettingsView(env.model, updates ? *updates : env.updates);
}

// A settings page whose build is configured for updates, one of version 2.1 found.
QWidget *withUpdateFound(GalleryEnv &env, const char *tab)
{
    auto *updates = new UpdateManager(Deployment{.feedURL = "https://example.org/feed", .publicKey = "key"},
                                      std::make_unique<IdleUpdater>(), std::chrono::hours(24));
    UpdateItem item;
    item.build = "210";
    item.displayVersion = "2.1";
    updates->didFindValidUpdate(item);
    // The page is built only once the version is in, so it starts out with the update known.
    Gallery::waitUntil([&] { return !updates->availableVersion().isEmpty(); });
    QWidget *page = settingsPage(env, tab, updates);
    // Until here nothing owns the manager; as a child of the page it is deleted along with it.
    updates->setParent(page);
    return page;
}

} // namespace

GALLERY_SCENE(settings_general, pageWidth, pageHeight)
{
    return settingsPage(env, "General");
}

GALLERY_SCENE(settings_general_updates_configured, pageWidth, pageHeight)
{
    return withUpdateFound(env, "General");
}

GALLERY_SCENE(settings_cleaning, pageWidth, pageHeight)
{
    return settingsPage(env, "Cleaning");
}

GALLERY_SCENE(settings_folders_empty, pageWidth, pageHeight)
{
    Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{});
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{});
    return settingsPage(env, "Folders");
}

GALLERY_SCENE(settings_folders, pageWidth, pageHeight)
{
    const std::string home = env.home.native();
    // The last root lies outside the home folder: its row says that nothing there is suggested.
    Preferences::set(Preferences::Key::projectRoots,
                     std::vector<std::string>{home + "/Code",
                                              home + "/Work/clients/very-long-client-name/mobile/"
                                                     "ios-and-android/monorepo/packages/app-shell",
                                              "/srv/shared/projects"});
    // One exclusion lies inside the first root, the other contains the third.
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{home + "/Code/keep", "/srv/shared"});
    QWidget *page = settingsPage(env, "Folders");
    // Roots count from 0, so note 2 belongs to the third. isHidden reads the note's own state;
    // isVisible would stay false as long as the page is not on screen.
    Gallery::waitUntil([page] {
        const QWidget *note = page->findChild<QWidget *>(QStringLiteral("settings.projectRoots.note.2"));
        return note && !note->isHidden();
    });
    // Emptied only after the wait, which needs the third root, so that later scenes do not inherit
    // these lists.
    Preferences::set(Preferences::Key::projectRoots, std::vector<std::string>{});
    Preferences::set(Preferences::Key::excludedPaths, std::vector<std::string>{});
    return page;
}

GALLERY_SCENE(settings_permissions, pageWidth, pageHeight)
{
    for (const char *folder : {"Desktop", "Documents", "Downloads", "Library/Mail", "Library/Safari"})
        std::filesystem::create_directories(env.home / folder);
    // A folder the check cannot list shows as blocked (as root every folder is readable).
    std::filesystem::permissions(env.home / "Library/Mail", std::filesystem::perms::none);
    QWidget *page = settingsPage(env, "Permissions");
    // Asked for after the folders exist and one is locked, so the result reflects both.
    env.model.recheckAccess();
    Gallery::waitUntil([&] { return !env.model.access().empty(); });
    return page;
}

GALLERY_SCENE(settings_about, pageWidth, pageHeight)
{
    return settingsPage(env, "About");
}

GALLERY_SCENE(settings_about_update_found, pageWidth, pageHeight)
{
    return withUpdateFound(env, "About");
}
