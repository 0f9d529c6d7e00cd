/*
 * Holds the fixed tables that tell a scan where recreatable data lies and what marks a folder as a
 * project, with the name tests that go with them. The make functions build their tables on first
 * use, and the accessors then hand out references to the same static objects. Artifact rules also
 * feed a second table: their markers, joined with version control names and other build files,
 * become projectMarkers(), which MarkerIndex splits for the quick test in isProjectMarker(). The
 * name tests work on strings alone, so the caller lists a folder and passes the entry names.
 * protectedPaths() is built afresh on each call, from the home folder of that moment.
 */
#include "core/scan/Rules.h"

#include "platform/Home.h"

#include <algorithm>
#include <unordered_set>

namespace {
// Rows are filled by position in the order of CacheRule's fields, so a field added or moved there
// must be matched in each row. Paths have no leading slash because they are relative to the home
// folder. A row may list several folders, which then share one id, safety level and explanation.
std::vector<CacheRule> makeCaches()
{
    // Fills the last column where no running app stands in the way of a clean; the rows that do
    // have one take a bundle identifier from the values below.
    const std::optional<std::string> none;
    const std::optional<std::string> xcode = "com.apple.dt.Xcode";
    const std::optional<std::string> simulator = "com.apple.iphonesimulator";
    const std::optional<std::string> androidStudio = "com.google.android.studio";
    // Safety::caution goes to data that does not come back by itself: archived builds cannot be
    // downloaded again, and the Playwright browsers need an explicit install command.
    return {
        {"xcode-deriveddata",
         "Xcode DerivedData",
         {"Library/Developer/Xcode/DerivedData"},
         Safety::safe,
         "Intermediate build products and indexes. Xcode rebuilds them on the next build.",
         xcode},
        {"xcode-devicesupport",
         "Xcode Device Support",
         {"Library/Developer/Xcode/iOS DeviceSupport", "Library/Developer/Xcode/watchOS DeviceSupport",
          "Library/Developer/Xcode/tvOS DeviceSupport", "Library/Developer/Xcode/visionOS DeviceSupport"},
         Safety::safe,
         "Debug symbols copied from devices you plugged in. Re-copied the next time you connect that device.",
         none},
        {"xcode-previews",
         "SwiftUI Previews data",
         {"Library/Developer/Xcode/UserData/Previews"},
         Safety::safe,
         "Preview simulators and build products. Recreated when you open a preview.",
         none},
        {"xcode-cache",
         "Xcode caches",
         {"Library/Caches/com.apple.dt.Xcode"},
         Safety::safe,
         "Xcode's own download and documentation cache.",
         xcode},
        {"simulator-caches",
         "Simulator caches",
         {"Library/Developer/CoreSimulator/Caches"},
         Safety::safe,
         "Dyld and shared caches for simulators. Regenerated at simulator boot.",
         simulator},
        {"xcode-archives",
         "Xcode Archives",
         {"Library/Developer/Xcode/Archives"},
         Safety::caution,
         "Builds you archived for release. Keep them if you need to symbolicate crash reports for shipped versions.",
         none},
        {"npm-cache",
         "npm cache",
         {".npm/_cacache", ".npm/_logs", ".npm/_npx"},
         Safety::safe,
         "Downloaded package tarballs and logs. npm re-downloads on demand.",
         none},
        {"yarn-cache",
         "Yarn cache",
         {"Library/Caches/Yarn", ".yarn/berry/cache"},
         Safety::safe,
         "Yarn's global package cache. Re-downloaded on install.",
         none},
        {"pnpm-store",
         "pnpm store",
         {"Library/pnpm/store", ".pnpm-store", ".local/share/pnpm/store"},
         Safety::safe,
         "pnpm's content-addressable store. Projects re-link it on the next pnpm install.",
         none},
        {"bun-cache", "Bun cache", {".bun/install/cache"}, Safety::safe, "Bun's package cache.", none},
        {"node-gyp",
         "node-gyp headers",
         {"Library/Caches/node-gyp", ".node-gyp"},
         Safety::safe,
         "Node headers for native addons. Re-downloaded when needed.",
         none},
        {"playwright",
         "Playwright browsers",
         {"Library/Caches/ms-playwright"},
         Safety::caution,
         "Browser binaries for end-to-end tests. Reinstall with npx playwright install.",
         none},
        {"puppeteer",
         "Puppeteer browsers",
         {".cache/puppeteer"},
         Safety::safe,
         "Chrome downloaded by Puppeteer. Re-downloaded on npm install.",
         none},
        {"gradle-caches",
         "Gradle caches",
         {".gradle/caches", ".gradle/daemon", ".gradle/native"},
         Safety::safe,
         "Dependency and build caches. Gradle re-downloads them on the next build.",
         androidStudio},
        {"gradle-wrapper",
         "Gradle wrapper distributions",
         {".gradle/wrapper/dists"},
         Safety::safe,
         "Full Gradle versions downloaded by ./gradlew. Re-downloaded per project as needed.",
         none},
        {"android-studio-cache",
         "Android Studio caches",
         {"Library/Caches/Google"},
         Safety::safe,
         "IDE index and system caches. Android Studio re-indexes on launch.",
         androidStudio},
        {"cocoapods",
         "CocoaPods cache",
         {"Library/Caches/CocoaPods"},
         Safety::safe,
         "Downloaded pod sources. Re-fetched by pod install.",
         none},
        {"pub-cache",
         "Flutter / Dart pub cache",
         {".pub-cache/hosted", ".pub-cache/git"},
         Safety::safe,
         "Downloaded Dart packages. Re-fetched by flutter pub get.",
         none},
        {"dart-server",
         "Dart analysis server cache",
         {".dartServer"},
         Safety::safe,
         "Analyzer cache used by your editor. Rebuilt automatically.",
         none},
        {"homebrew-cache",
         "Homebrew downloads",
         {"Library/Caches/Homebrew"},
         Safety::safe,
         "Bottles and source tarballs already installed.",
         none},
        {"pip",
         "pip / uv / Poetry caches",
         {"Library/Caches/pip", ".cache/pip", ".cache/uv", "Library/Caches/pypoetry"},
         Safety::safe,
         "Downloaded Python wheels.",
         none},
        {"cargo",
         "Cargo registry cache",
         {".cargo/registry/cache", ".cargo/registry/src", ".cargo/git/checkouts"},
         Safety::safe,
         "Downloaded crates. Re-fetched by cargo build.",
         none},
        {"go",
         "Go build & module cache",
         {"Library/Caches/go-build", "go/pkg/mod/cache"},
         Safety::safe,
         "Go build cache and downloaded modules.",
         none},
        {"maven",
         "Maven repository",
         {".m2/repository"},
         Safety::safe,
         "Downloaded Java dependencies. Re-fetched by mvn.",
         none},
        {"jetbrains",
         "JetBrains IDE caches",
         {"Library/Caches/JetBrains"},
         Safety::safe,
         "IDE indexes. Rebuilt when the project is opened.",
         none},
        {"vscode-cache",
         "VS Code / Cursor caches",
         {"Library/Application Support/Code/Cache", "Library/Application Support/Code/CachedData",
          "Library/Application Support/Code/CachedExtensionVSIXs", "Library/Application Support/Cursor/Cache",
          "Library/Application Support/Cursor/CachedData", "Library/Application Support/Cursor/CachedExtensionVSIXs"},
         Safety::safe,
         "Editor HTTP and code caches. Your settings and extensions are untouched.",
         none},
        {"logs", "Logs", {"Library/Logs"}, Safety::safe, "Application and diagnostic logs.", none},
    };
}

// Many of these folder names are ordinary words, so a name alone proves nothing: "target" counts
// beside a Cargo.toml or pom.xml, while a "target" with neither is left alone. The markers also
// flow into projectMarkers(), so one added here makes isProjectMarker() accept that name
// everywhere, not just beside this folder.
std::vector<Rules::ArtifactRule> makeArtifacts()
{
    // The last column completes the sentence "Recreated by ...", so it has no capital of its own
    // and no full stop. Python environments are marked caution: packages installed by hand need
    // not be listed in the requirements file that would rebuild them.
    return {
        {"node_modules", {"package.json"}, Safety::safe, "npm / yarn / pnpm install"},
        {".next", {"package.json"}, Safety::safe, "next dev / next build"},
        {".nuxt", {"package.json"}, Safety::safe, "nuxt dev"},
        {".svelte-kit", {"package.json"}, Safety::safe, "vite dev"},
        {".turbo", {"package.json", "turbo.json"}, Safety::safe, "turbo run"},
        {".parcel-cache", {"package.json"}, Safety::safe, "parcel"},
        {".angular", {"angular.json"}, Safety::safe, "ng serve"},
        {"Pods", {"Podfile"}, Safety::safe, "pod install"},
        {".dart_tool", {"pubspec.yaml"}, Safety::safe, "flutter pub get"},
        {"build",
         {"pubspec.yaml", "build.gradle", "build.gradle.kts", "*.xcodeproj", "CMakeLists.txt"},
         Safety::safe,
         "your next build"},
        {".gradle",
         {"build.gradle", "build.gradle.kts", "settings.gradle", "settings.gradle.kts"},
         Safety::safe,
         "./gradlew"},
        {".cxx", {"build.gradle", "build.gradle.kts"}, Safety::safe, "your next build"},
        {"DerivedData", {"*.xcodeproj", "*.xcworkspace"}, Safety::safe, "your next build"},
        {"target", {"Cargo.toml", "pom.xml"}, Safety::safe, "cargo build / mvn package"},
        {".build", {"Package.swift"}, Safety::safe, "swift build"},
        {".venv", {"pyproject.toml", "requirements.txt"}, Safety::caution, "pip install -r requirements.txt"},
        {"venv", {"pyproject.toml", "requirements.txt"}, Safety::caution, "pip install -r requirements.txt"},
    };
}
} // namespace

const std::vector<CacheRule> &Rules::caches()
{
    // A function-local static is initialised once even when several threads arrive together, and
    // exists as soon as another initialiser asks for it. The table is const from then on, so
    // references to it can be kept and read without a lock.
    static const std::vector<CacheRule> table = makeCaches();
    return table;
}

const std::vector<Rules::ArtifactRule> &Rules::artifacts()
{
    static const std::vector<ArtifactRule> table = makeArtifacts();
    return table;
}

const std::set<std::string> &Rules::skippedHomeFolders()
{
    // Desktop, Documents and Downloads are missing on purpose from this set although
    // protectedPaths() has them: those folders must not be removed themselves, but projects inside
    // them may still be found.
    static const std::set<std::string> names{"Library", "Applications", "Music",   "Pictures",
                                             "Movies",  "Public",       "flutter", "go"};
    return names;
}

// Being in the set protects a location itself, not what lies below it. With a home of "/Users/me"
// the set holds "/Users/me/Library" but not "/Users/me/Library/Caches", which is why nested
// folders such as Library/Keychains need entries of their own.
std::set<std::string> Rules::protectedPaths()
{
    const std::string home = Home::path().native();
    // The home folder goes in unchanged, so even a home of "/" is an entry itself; only the prefix
    // for the folders below is adjusted for that case.
    std::set<std::string> paths{home};
    for (const char *relative :
         {"Library", "Desktop", "Documents", "Downloads", "Library/Keychains", "Library/Mobile Documents", "Pictures",
          "Movies", "Music", "Library/Application Support"}) {
        // A home of "/" must not give "//Library".
        std::string location = home == "/" ? std::string() : home;
        location.append("/").append(relative);
        paths.insert(std::move(location));
    }
    return paths;
}

bool Rules::matchesMarker(std::string_view marker, std::string_view entryName)
{
    // Only a leading "*." makes a pattern; a star anywhere else is compared as a plain character.
    // The dot stays in the suffix, so "*.xcodeproj" takes "App.xcodeproj" but not "Appxcodeproj".
    // Case counts in both kinds of marker.
    if (marker.starts_with("*.")) {
        const std::string_view suffix = marker.substr(1); // ".xcodeproj"
        return entryName.ends_with(suffix);
    }
    return entryName == marker;
}

// One match is enough, and the folder's own name is not checked here: the caller must already have
// compared it with rule.folder. For the "build" rule, siblings "README" and "App.xcodeproj" give
// true through the fourth marker. An empty list of siblings gives false.
bool Rules::hasMarker(const ArtifactRule &rule, const std::vector<std::string> &siblingNames)
{
    // Each marker may be tested against all the names, which stays cheap because a rule has at
    // most five markers. To test an entry against all project markers, isProjectMarker() avoids
    // this double loop.
    return std::any_of(rule.markers.begin(), rule.markers.end(), [&](const std::string &marker) {
        return std::any_of(siblingNames.begin(), siblingNames.end(),
                           [&](const std::string &name) { return matchesMarker(marker, name); });
    });
}

namespace {
// The build and project files of the common languages' tools that no artifact rule names, each a
// name no folder of plain documents holds: a plain "BUILD" is left out (a Bazel workspace has its
// WORKSPACE or MODULE.bazel at the top, which tell it), and so is a plain "configure".
constexpr const char *otherBuildFiles[] = {
    // make and the autotools, and other C and C++ builds
    "Makefile",
    "makefile",
    "GNUmakefile",
    "Makefile.am",
    "configure.ac",
    "configure.in",
    "meson.build",
    "SConstruct",
    "conanfile.txt",
    "conanfile.py",
    "vcpkg.json",
    // Bazel, Buck, Pants, Nix, Zig, just
    "BUILD.bazel",
    "WORKSPACE",
    "WORKSPACE.bazel",
    "MODULE.bazel",
    ".buckconfig",
    "pants.toml",
    "flake.nix",
    "build.zig",
    "build.zig.zon",
    "justfile",
    "Justfile",
    // Go, Python, Ruby, PHP, Perl, Elixir and Erlang
    "go.mod",
    "go.work",
    "setup.py",
    "setup.cfg",
    "Pipfile",
    "Gemfile",
    "Rakefile",
    "*.gemspec",
    "composer.json",
    "Makefile.PL",
    "Build.PL",
    "cpanfile",
    "mix.exs",
    "rebar.config",
    // JavaScript and its kin
    "deno.json",
    "deno.jsonc",
    "elm.json",
    // the JVM's: Ant, Maven, Gradle, sbt, Leiningen and the Clojure tools
    "build.xml",
    "pom.xml",
    "settings.gradle",
    "settings.gradle.kts",
    "build.sbt",
    "project.clj",
    "deps.edn",
    // Haskell, OCaml, Nim, Crystal, Julia, R, Lua, Gleam, D
    "stack.yaml",
    "cabal.project",
    "*.cabal",
    "dune-project",
    "*.opam",
    "*.nimble",
    "shard.yml",
    "Project.toml",
    "*.Rproj",
    "*.rockspec",
    "gleam.toml",
    "dub.json",
    "dub.sdl",
    // .NET and Visual Studio
    "*.sln",
    "*.csproj",
    "*.fsproj",
    "*.vbproj",
    "*.vcxproj",
    // Fossil's repository files (a checkout is marked by .fslckout or _FOSSIL_)
    "*.fossil",
};

// Joins three sources in a fixed order: version control names, then the artifact rules' markers,
// then otherBuildFiles. The sources overlap, so names are added through a check for duplicates.
std::vector<std::string> makeProjectMarkers()
{
    std::vector<std::string> markers{".git", ".hg",     ".svn",     ".bzr",     "_darcs",
                                     ".jj",  ".fossil", "_FOSSIL_", ".fslckout"};
    const auto add = [&markers](const std::string &marker) {
        // "package.json" stands in several artifact rules, and "pom.xml" both in a rule and in
        // otherBuildFiles; each is kept once, at its first position. The comparison is on the
        // marker's text, so a pattern is a duplicate only of the same pattern. The linear search
        // is affordable because the list is built once.
        if (std::find(markers.begin(), markers.end(), marker) == markers.end())
            markers.push_back(marker);
    };
    for (const Rules::ArtifactRule &rule : Rules::artifacts()) {
        for (const std::string &marker : rule.markers)
            add(marker);
    }
    for (const char *marker : otherBuildFiles)
        add(marker);
    return markers;
}

// The markers split for a quick test: exact names in a hash set, patterns by their ending.
struct MarkerIndex {
    // The views point into the strings owned by projectMarkers(), so that vector must stay static
    // and unchanged: returning a copy from there would leave them dangling. The constructor calls
    // projectMarkers(), so the vector is complete before the index and, as a static, is destroyed
    // after it.
    std::unordered_set<std::string_view> names;
    std::vector<std::string_view> endings;

    MarkerIndex()
    {
        for (const std::string &marker : Rules::projectMarkers()) {
            // This split must follow the same rule as matchesMarker(), or isProjectMarker() would
            // disagree with a marker-by-marker test. "*.csproj" is stored as ".csproj", and
            // "go.mod" goes into the hash set whole.
            if (marker.starts_with("*."))
                endings.push_back(std::string_view(marker).substr(1));
            else
                names.insert(marker);
        }
    }
};
} // namespace

const std::vector<std::string> &Rules::projectMarkers()
{
    static const std::vector<std::string> markers = makeProjectMarkers();
    return markers;
}

bool Rules::isProjectMarker(std::string_view entryName)
{
    // Built by the first call and only read afterwards, so concurrent calls need no lock.
    static const MarkerIndex index;
    // Exact names are settled by one hash lookup, with no string allocated because the set is
    // keyed by views. Only a miss goes on to the short list of endings: "App.csproj" is not in the
    // set but ends in ".csproj".
    if (index.names.count(entryName))
        return true;
    return std::any_of(index.endings.begin(), index.endings.end(),
                       [entryName](std::string_view ending) { return entryName.ends_with(ending); });
}

const std::vector<std::string> &Rules::packageFolders()
{
    // This list is separate from the artifact rules, although node_modules is in both. A name
    // added here is known as a place for packages but does not become removable; that takes a row
    // in makeArtifacts().
    static const std::vector<std::string> names{"node_modules"};
    return names;
}
