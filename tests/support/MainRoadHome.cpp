#include "support/MainRoadHome.h"

#include <string>

namespace fs = std::filesystem;

namespace {
constexpr int longAgo = 200; // days: older than every staleness default
} // namespace

MainRoadHome::MainRoadHome()
    : config_("XDG_CONFIG_HOME", (home_.root() / "config").string())
    , cache_("XDG_CACHE_HOME", (home_.root() / "cache").string())
    , data_("XDG_DATA_HOME", std::nullopt)
    , temporary_("TMPDIR", (home_.root() / "tmp").string())
{
    fs::create_directories(configFolder());
    fs::create_directories(cacheFolder());
    home_.privateFolderBeside("tmp");

    // A developer cache the rule table knows, over the 1,000,000-byte floor.
    home_.writeFile(".npm/_cacache/content-v2/sha512/1f/blob", 1'500'000, 'n');
    home_.writeText(".npm/_cacache/index-v5/1f/entry", "{\"key\":\"make-fetch-happen:request-cache\"}\n");

    // A project nobody touched for months, with dependencies over the 5,000,000-byte floor.
    home_.writeText("Projects/old-shop/package.json", "{\"name\": \"old-shop\"}\n");
    home_.writeText("Projects/old-shop/src/index.js", "console.log('shop');\n");
    home_.writeFile("Projects/old-shop/node_modules/left-pad/index.js", 6'000'000, 'm');
    for (auto it = fs::recursive_directory_iterator(staleProject()); it != fs::recursive_directory_iterator(); ++it)
        ageBy(it->path(), longAgo);
    ageBy(staleProject(), longAgo);

    // A large download not opened for months.
    home_.writeFile("Downloads/holiday-video.mkv", largeFileMB * 1'000'000 + 1'000'000, 'v');
    ageBy(largeDownload(), longAgo);

    // Two identical documents over the duplicate scan's floor.
    home_.writeFile("Documents/contract.pdf", 1'200'000, 'd');
    home_.writeFile("Documents/Old/contract.pdf", 1'200'000, 'd');
    ageBy(duplicateCopy(), longAgo);

    // Something the user trashed before: no clean of ours may take it out.
    home_.writeText(".local/share/Trash/files/old-note.txt", "keep me\n");
    home_.writeText(".local/share/Trash/info/old-note.txt.trashinfo",
                    "[Trash Info]\nPath=" + (home_ / "old-note.txt").string() + "\nDeletionDate=2024-01-05T10:00:00\n");

    // A folder nobody may read, with something inside that no scan can see.
    home_.writeText("Private/inner/diary.txt", "private\n");
    fs::permissions(lockedFolder(), fs::perms::none, fs::perm_options::replace);

    // Ordinary things that no scan offers.
    home_.writeText("Documents/notes.txt", "shopping list\n");
    home_.writeFile("Pictures/beach.jpg", 40'000, 'p');
    home_.writeText(".bashrc", "export EDITOR=vi\n");
}
