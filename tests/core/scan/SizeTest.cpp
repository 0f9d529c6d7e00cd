/*
 * Checks the functions that measure disk use against real trees built in a throwaway home folder.
 * Scanner::size gives one figure for a location, sizeBreakdown gives one figure per direct child
 * plus a total, and measureEntries does the work of many separate measurings in one walk. Expected
 * figures are read back from the file system after writing, through allocatedBytes or the separate
 * count in independentTotal, because the space a file takes depends on the file system and not
 * only on its length. Links, private data, mounts and unreadable folders each have a test that
 * places something large where a wrong walk would pick it up.
 */
#include "core/scan/Size.h"
#include "support/FixtureHome.h"
#include "support/TemporaryMount.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tbb/parallel_for.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// An independent count, as `du -s` makes it: every entry that is not a folder by lstat, a file
// with several links once, folders 0.
std::int64_t independentTotal(const fs::path &root)
{
    std::int64_t total = 0;
    // Keyed by device and inode together, since an inode number is unique only within its own file
    // system.
    std::set<std::pair<dev_t, ino_t>> linked;
    const auto count = [&](const fs::path &location) {
        struct stat st {};
        // lstat describes a link itself and not its target, so a link adds only its own blocks. An
        // entry that cannot be read adds nothing.
        if (::lstat(location.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            return;
        // Only a file with more than one link is remembered. insert reports false at the second
        // meeting: the shared file of makeTree has 145 names, of which the first adds its blocks
        // and the other 144 return here.
        if (st.st_nlink > 1 && !linked.insert({st.st_dev, st.st_ino}).second)
            return;
        // st_blocks counts units of 512 bytes whatever the block size of the file system: a
        // 100-byte file held in one 4 KiB block has 8 of them, so 4096 bytes.
        total += static_cast<std::int64_t>(st.st_blocks) * 512;
    };
    // The iterator starts below root, so root is counted by itself. This also lets a plain file be
    // passed as root: the iterator then fails into ec, equals the end iterator, and the loop does
    // not run.
    count(root);
    std::error_code ec;
    // By default this iterator does not descend into links to folders, which keeps the link in
    // makeTree that points back up from causing an endless walk. The error_code forms stop the
    // loop on failure instead of throwing.
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        count(it->path());
    return total;
}

// A tree wide and deep enough for the walk to spread over several threads, with one file linked
// into every folder of it, so that many threads meet it at once.
void makeTree(const FixtureHome &home, const fs::path &top)
{
    // Written first, because every hard link made below needs an existing file to point at.
    const fs::path shared = home.writeFile(top / "shared", 60'000);
    // 12 times 12 gives 144 leaf folders, each with four plain files, a hidden one and a link to
    // the shared file: 864 entries at the lowest level.
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            const fs::path folder = top / ("d" + std::to_string(a)) / ("e" + std::to_string(b));
            // The lengths are 100, 1600, 3100 and 4600 bytes, so with 4 KiB blocks three files
            // take one block and the last takes two. A count of lengths would not match a count of
            // blocks.
            for (int f = 0; f < 4; ++f)
                home.writeFile(folder / ("f" + std::to_string(f)), 100 + 1500 * f);
            // Writing the files has already created the folder, which create_hard_link on the next
            // line would not do.
            home.writeFile(folder / ".hidden", 5000);
            fs::create_hard_link(shared, folder / "shared");
        }
    }
    // Points at an ancestor of the tree. A walk that followed it would leave the tree and come
    // round to the same link again.
    home.symlink(top / "d0/link-up", home.path());
}
} // namespace

TEST(Size, LinksMeasureZeroAndAreNeverFollowed)
{
    FixtureHome home;
    // Large, so that following a link to it would show clearly in any figure below.
    home.writeFile("big/data", 1'000'000);
    const auto link = home.symlink("holder/to-big", home / "big");
    // A link asked for directly gives 0, while the same link met inside a folder counts for its
    // own blocks. Many file systems keep a short link in the inode, where those blocks are 0 too,
    // so the expectation reads them and assumes nothing.
    EXPECT_EQ(Scanner::size(link), 0);
    EXPECT_EQ(Scanner::size(home / "holder"), allocatedBytes(link));
    // A file link too, and a dangling one.
    const auto fileLink = home.symlink("holder/to-data", home / "big/data");
    // Its target does not exist, so only a call that looks at the link itself can succeed on it.
    home.symlink("holder/dangling", home / "nowhere");
    EXPECT_EQ(Scanner::size(fileLink), 0);
    EXPECT_EQ(Scanner::size(home / "holder"),
              allocatedBytes(link) + allocatedBytes(fileLink) + allocatedBytes(home / "holder/dangling"));
}

TEST(Size, FilesHiddenEntriesAndPackageContentsCount)
{
    FixtureHome home;
    const auto file = home.writeFile("plain", 10'000);
    EXPECT_EQ(Scanner::size(file), allocatedBytes(file));
    // Without this, the equality above would also hold if both sides were 0.
    EXPECT_GT(Scanner::size(file), 0);

    const auto a = home.writeFile("hidden/.a", 8'000);
    const auto b = home.writeFile("hidden/.inner/.b", 20'000);
    EXPECT_EQ(Scanner::size(home / "hidden"), allocatedBytes(a) + allocatedBytes(b));

    // An application package is an ordinary folder to the walk, so its contents count at every
    // depth.
    const auto exe = home.writeFile("Tool.app/Contents/MacOS/Tool", 50'000);
    const auto plist = home.writeFile("Tool.app/Contents/Info.plist", 1'000);
    EXPECT_EQ(Scanner::size(home / "Tool.app"), allocatedBytes(exe) + allocatedBytes(plist));
    // A trailing slash must not change which place is meant or what it measures.
    EXPECT_EQ(Scanner::size((home / "Tool.app").native() + "/"), allocatedBytes(exe) + allocatedBytes(plist));
}

TEST(Size, NothingThereMeasuresZero)
{
    FixtureHome home;
    EXPECT_EQ(Scanner::size(home / "missing"), 0);
    // An empty location is nothing, not the current folder.
    EXPECT_EQ(Scanner::size(""), 0);
    home.mkdir("empty");
    // A folder's own blocks are not counted, even on file systems that allocate some for it, so an
    // empty folder is 0.
    EXPECT_EQ(Scanner::size(home / "empty"), 0);
    ::mkfifo((home / "pipe").c_str(), 0600);
    // A named pipe has a name but no data blocks. Measuring must not open it for reading either,
    // as that can wait for a writer.
    EXPECT_EQ(Scanner::size(home / "pipe"), 0);
}

TEST(Size, PrivateDataIsNeitherEnteredNorCounted)
{
    FixtureHome home;
    // The only file under Pictures that may count. The four others hold 400,000 bytes each, so
    // entering any one of them would be plain to see.
    const auto photo = home.writeFile("Pictures/me.jpg", 30'000);
    home.writeFile("Pictures/Photos Library.photoslibrary/originals/1.heic", 400'000);
    // The extension is matched without regard to case.
    home.writeFile("Pictures/Old.PhotosLibrary/x", 400'000);
    home.writeFile("Pictures/sub/Tunes.musiclibrary/x", 400'000);
    home.writeFile("Pictures/stray.aplibrary", 400'000); // a file with the extension is skipped too
    EXPECT_EQ(Scanner::size(home / "Pictures"), allocatedBytes(photo));
    // Asking for a private place directly does not get round the rule.
    EXPECT_EQ(Scanner::size(home / "Pictures/Photos Library.photoslibrary"), 0);

    home.writeFile("Library/Messages/chat.db", 300'000);
    home.writeFile("Library/Group Containers/group.com.apple.notes/n", 300'000);
    // A neighbour of the private group folder does count: the rule names one folder, not all of
    // Group Containers.
    const auto other = home.writeFile("Library/Group Containers/group.other/n", 300'000);
    // The same Library/Messages path deeper in the home folder is ordinary data, because the rule
    // is tied to the Library directly under home.
    const auto elsewhere = home.writeFile("Documents/Library/Messages/kept", 20'000);
    EXPECT_EQ(Scanner::size(home / "Library/Messages"), 0);
    EXPECT_EQ(Scanner::size(home / "Library/Messages/"), 0);
    EXPECT_EQ(Scanner::size(home / "Library"), allocatedBytes(other));
    EXPECT_EQ(Scanner::size(home.path()), allocatedBytes(photo) + allocatedBytes(other) + allocatedBytes(elsewhere));
    // A relative location is the same place as its absolute form.
    const fs::path savedCwd = fs::current_path();
    // From here "Library" means the fixture's own, so the private folder must be recognised
    // although the location given does not mention the home folder.
    fs::current_path(home.path());
    EXPECT_EQ(Scanner::size("Library"), allocatedBytes(other));
    // A private child keeps its key with the figure 0; at() would throw if the key were left out.
    EXPECT_EQ(Scanner::sizeBreakdown("Library").children.at("Messages"), 0);
    // The current folder belongs to the whole process, so it is put back before anything else
    // relies on it.
    fs::current_path(savedCwd);
    // Below the private folder the location itself has no owner: it is measured when asked for.
    EXPECT_EQ(Scanner::size(home / "Library/Messages/chat.db"), allocatedBytes(home / "Library/Messages/chat.db"));
}

TEST(Size, AFileWithSeveralLinksCountsOnceInATreeAndInFullInEachTreeThatHoldsIt)
{
    FixtureHome home;
    // cargo links each program it builds from target/debug/deps into target/debug.
    const auto program = home.writeFile("project/target/debug/deps/tool-5f2c", 300'000);
    // Two names for one file in the same tree, which must add up to p and not 2p.
    fs::create_hard_link(program, home / "project/target/debug/tool");
    const auto library = home.writeFile("project/target/debug/deps/libtool.rlib", 50'000);
    // pnpm's program, linked five times under ~/.local.
    const auto pnpm = home.writeFile(".local/share/pnpm/.tools/pnpm/9.1.0/bin/pnpm", 400'000);
    // create_hard_link makes no folders, and unlike share/pnpm this one does not exist yet.
    home.mkdir(".local/bin");
    for (const char *name : {"bin/pnpm", "bin/pnpx", "share/pnpm/pnpm", "share/pnpm/.tools/pnpm/current"})
        fs::create_hard_link(pnpm, home / ".local" / name);
    const std::int64_t p = allocatedBytes(program), l = allocatedBytes(library), n = allocatedBytes(pnpm);

    // The program is 300,000 bytes under two names, and counts once beside the library.
    EXPECT_EQ(Scanner::size(home / "project/target"), p + l);
    EXPECT_EQ(Scanner::size(home / ".local"), n);
    EXPECT_EQ(Scanner::size(home.path()), p + l + n);
    // Nothing is shared across measurings: each tree, and each name alone, holds the whole file.
    EXPECT_EQ(Scanner::size(home / ".local/bin"), n);
    // Parts may add up to more than the whole: bin holds two of the names and share three, so each
    // measures n, and yet .local, which holds all five, measures n as well.
    EXPECT_EQ(Scanner::size(home / ".local/share"), n);
    EXPECT_EQ(Scanner::size(home / "project/target/debug/tool"), p);
}

TEST(Size, AWalkNeverEntersAnotherFileSystem)
{
    FixtureHome home;
    const auto kept = home.writeFile(".cache/big-app/kept", 20'000);
    const auto report = home.writeFile("Documents/report", 200'000);
    // Lies beside the home folder, so its 500,000 bytes can only be reached through the bind
    // mount.
    const auto outside = home.root() / "outside-file";
    writeFileAt(outside, 500'000);
    const fs::path mounted = home.mkdir(".cache/big-app/mounted");
    const fs::path mirror = home.mkdir(".cache/big-app/mirror");
    // A file can only be bind-mounted over an existing file, so an empty one is made to serve as
    // the mount point.
    const fs::path boundFile = home.writeFile(".cache/big-app/bound", 0);
    // A tmpfs, a bind mount of a folder of the same file system (the device alone does not tell
    // it) and a file bind-mounted over another.
    TemporaryMount tmpfs(mounted);
    // The mounts are declared after the fixture, so they are destroyed before it, in reverse
    // order.
    TemporaryMount folderBind(home / "Documents", mirror);
    TemporaryMount fileBind(outside, boundFile);
    // Mounting needs rights that an ordinary account or a container often lacks. The expectations
    // below hold only with all three in place.
    if (!tmpfs.mounted() || !folderBind.mounted() || !fileBind.mounted())
        GTEST_SKIP() << "mounting is not allowed here";
    // Written after mounting so that it lands on the tmpfs. Written earlier, it would lie hidden
    // beneath the mount.
    writeFileAt(mounted / "data/blob", 300'000);
    const std::int64_t blob = allocatedBytes(mounted / "data/blob");

    EXPECT_EQ(Scanner::size(home / ".cache"), allocatedBytes(kept));
    // The report counts once, through Documents, and not again through its mirror.
    EXPECT_EQ(Scanner::size(home.path()), allocatedBytes(kept) + allocatedBytes(report));
    const auto breakdown = Scanner::sizeBreakdown(home / ".cache/big-app");
    EXPECT_EQ(breakdown.total, allocatedBytes(kept));
    // Mount points are still listed as children, with 0, so a caller can tell them from missing
    // entries.
    for (const char *name : {"mounted", "mirror", "bound"})
        EXPECT_EQ(breakdown.children.at(name), 0) << name;

    // A mount point measured itself is measured on its own file system.
    EXPECT_EQ(Scanner::size(mounted), blob);
    EXPECT_EQ(Scanner::sizeBreakdown(mounted).children.at("data"), blob);
    // The mirror adds nothing to a walk from above, but has its full size when it is the starting
    // point.
    EXPECT_EQ(Scanner::size(mirror), allocatedBytes(report));
}

TEST(Size, AwkwardNamesAreMeasured)
{
    FixtureHome home;
    const auto a = home.writeFile("odd/-leading dash", 5'000);
    // On Linux a name may hold any byte except a slash and the null byte, so a newline is valid
    // and must not split the entry in two.
    const auto b = home.writeFile("odd/new\nline", 5'000);
    // These bytes are not valid UTF-8. Converting the name to text and back could lose the file.
    const auto c = home.writeFile(fs::path("odd/\xff\xfe latin1"), 5'000);
    EXPECT_EQ(Scanner::size(home / "odd"), allocatedBytes(a) + allocatedBytes(b) + allocatedBytes(c));
}

TEST(Size, UnreadableFolderDoesNotStopTheWalk)
{
    // Permission bits do not stop root, so the closed folder below would be read and counted.
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every folder";
    FixtureHome home;
    // Siblings on either side of the closed folder show that the walk goes on, whichever order the
    // entries come in.
    const auto before = home.writeFile("mixed/a/file", 10'000);
    home.writeFile("mixed/b/secret", 10'000);
    const auto after = home.writeFile("mixed/c/file", 10'000);
    ::chmod((home / "mixed/b").c_str(), 0);
    EXPECT_EQ(Scanner::size(home / "mixed"), allocatedBytes(before) + allocatedBytes(after));
    const auto breakdown = Scanner::sizeBreakdown(home / "mixed");
    // The closed folder keeps its key with 0, and its siblings are unaffected.
    EXPECT_EQ(breakdown.children.at("b"), 0);
    EXPECT_EQ(breakdown.total, allocatedBytes(before) + allocatedBytes(after));
}

TEST(Size, AgreesWithAnIndependentCountOnAWideTree)
{
    FixtureHome home;
    makeTree(home, home / "tree");
    const std::int64_t expected = independentTotal(home / "tree");
    EXPECT_EQ(Scanner::size(home / "tree"), expected);
    // The breakdown agrees too, and each child's figure is what measuring it alone gives, the
    // file linked into all of them included.
    const auto breakdown = Scanner::sizeBreakdown(home / "tree");
    // The total is not the sum of the children here. The shared file lies in all 13 of them, the
    // twelve folders and its own name at the top, so adding them up would count it twelve times
    // too many.
    EXPECT_EQ(breakdown.total, expected);
    for (const auto &[name, bytes] : breakdown.children)
        EXPECT_EQ(bytes, independentTotal(home / "tree" / name)) << name;
}

TEST(Size, DeepTreeIsWalkedToTheBottom)
{
    FixtureHome home;
    fs::path deep = "deep";
    // The only file lies 200 folders down, so a walk that stopped early at some depth would return
    // 0.
    for (int i = 0; i < 200; ++i)
        deep /= "n";
    const auto bottom = home.writeFile(deep / "bottom", 7'000);
    EXPECT_EQ(Scanner::size(home / "deep"), allocatedBytes(bottom));
}

TEST(Size, ManyWalksAtOnceAgree)
{
    FixtureHome home;
    makeTree(home, home / "tree");
    const std::int64_t expected = independentTotal(home / "tree");
    // Filled with -1, which no tree measures, so a task that never ran shows up. Each task writes
    // only its own element, so no lock is needed.
    std::vector<std::int64_t> fromTasks(24, -1);
    // From inside pool tasks, and from plain threads at the same time.
    std::thread plain([&] {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Scanner::size(home / "tree"), expected);
    });
    // Together with the six measurings of the plain thread, 30 walks run over the same tree. Any
    // count of linked files shared between walks would make some results too small.
    tbb::parallel_for(0, 24, [&](int i) { fromTasks[i] = Scanner::size(home / "tree"); });
    // Joined before the locals it captured by reference go away; destroying a thread that is still
    // joinable ends the program.
    plain.join();
    for (std::int64_t v : fromTasks)
        EXPECT_EQ(v, expected);
}

TEST(SizeBreakdown, SplitsTheTotalAmongDirectChildren)
{
    FixtureHome home;
    std::int64_t a = 0;
    for (int i = 0; i < 3; ++i)
        a += allocatedBytes(home.writeFile("top/a/f" + std::to_string(i), 4'096));
    home.mkdir("top/b");
    const auto loose = home.writeFile("top/.loose", 9'000);
    const auto link = home.symlink("top/link", home / "top/a");
    // Private data as a direct child: listed, but with 0.
    home.writeFile("top/Lib.photoslibrary/x", 100'000);
    home.writeFile("top/deep/er/est", 3'000);

    const auto result = Scanner::sizeBreakdown(home / "top");
    // The six are a, b, .loose, link, Lib.photoslibrary and deep. Empty and private folders have
    // entries of their own.
    EXPECT_EQ(result.children.size(), 6u);
    EXPECT_EQ(result.children.at("a"), a);
    EXPECT_EQ(result.children.at("b"), 0);
    EXPECT_EQ(result.children.at(".loose"), allocatedBytes(loose));
    EXPECT_EQ(result.children.at("link"), allocatedBytes(link));
    EXPECT_EQ(result.children.at("Lib.photoslibrary"), 0);
    EXPECT_EQ(result.children.at("deep"), allocatedBytes(home / "top/deep/er/est"));
    // Adding up the children gives the total only because no file here has a second link; the next
    // test shows the other case.
    std::int64_t sum = 0;
    for (const auto &[name, bytes] : result.children)
        sum += bytes;
    EXPECT_EQ(result.total, sum);
    EXPECT_EQ(result.total, Scanner::size(home / "top"));
}

TEST(SizeBreakdown, EachChildIsMeasuredAloneAndTheTotalCountsALinkedFileOnce)
{
    FixtureHome home;
    // A package in pnpm's store, linked into a project's node_modules and once more beside.
    const auto file = home.writeFile("top/store/pkg/index.js", 100'000);
    fs::create_hard_link(file, home / "top/store/pkg/index.cjs");
    home.mkdir("top/project/node_modules/pkg");
    fs::create_hard_link(file, home / "top/project/node_modules/pkg/index.js");
    // The fourth name of the file. Its names are spread over three children of top: two in store,
    // one in project and this one.
    fs::create_hard_link(file, home / "top/loose");
    const auto own = home.writeFile("top/project/src/main.js", 10'000);
    const std::int64_t f = allocatedBytes(file);

    const auto result = Scanner::sizeBreakdown(home / "top");
    EXPECT_EQ(result.children.at("store"), f);
    EXPECT_EQ(result.children.at("project"), f + allocatedBytes(own));
    EXPECT_EQ(result.children.at("loose"), f);
    // Holds for a child that is a plain file as well as for folders.
    for (const auto &[name, bytes] : result.children)
        EXPECT_EQ(bytes, Scanner::size(home / "top" / name)) << name;
    // The children add up to 3f plus own, while the total has f only once.
    EXPECT_EQ(result.total, f + allocatedBytes(own));
    EXPECT_EQ(result.total, Scanner::size(home / "top"));
}

TEST(SizeBreakdown, PrivateChildOfHomeLibraryHasAKeyWithZero)
{
    FixtureHome home;
    home.writeFile("Library/Messages/chat.db", 50'000);
    const auto pref = home.writeFile("Library/Preferences/p.plist", 3'000);
    const auto result = Scanner::sizeBreakdown(home / "Library");
    // Zero for Messages, so the total is the preferences file alone.
    EXPECT_EQ(result.children.at("Messages"), 0);
    EXPECT_EQ(result.total, allocatedBytes(pref));
}

TEST(SizeBreakdown, LocationsThatAreNotWalked)
{
    FixtureHome home;
    const auto file = home.writeFile("file", 20'000);
    // Points at the home folder, so following it would find at least the 20,000-byte file.
    const auto folderLink = home.symlink("link", home.path());
    home.writeFile("Library/Messages/x", 1'000);

    // A plain file has a total but no children.
    auto r = Scanner::sizeBreakdown(file);
    EXPECT_EQ(r.total, allocatedBytes(file));
    EXPECT_TRUE(r.children.empty());
    // A link, a missing place and a private folder all give an empty result. A private folder
    // walked from its parent has a key there, but shows no children of its own.
    for (const fs::path &p : {folderLink, home / "missing", home / "Library/Messages"}) {
        r = Scanner::sizeBreakdown(p);
        EXPECT_EQ(r.total, 0) << p;
        EXPECT_TRUE(r.children.empty()) << p;
    }
}

// One walk stands in for measuring each entry of a folder alone (the folders that variables name
// are walked once): the same figures entry by entry and, added up as one tree, for the folder,
// and every name below it seen on the way.
TEST(MeasureEntries, EachEntryAsMeasuredAloneAndEveryNameMet)
{
    FixtureHome home;
    const fs::path top = home / "top";
    makeTree(home, top);
    const auto file = home.writeFile("top/store/pkg/index.js", 100'000);
    fs::create_hard_link(file, top / "store/pkg/index.cjs");
    fs::create_hard_link(file, top / "loose");
    home.writeFile("top/.hidden-app/deeper/.git/HEAD", 40);
    home.writeFile("top/Lib.photoslibrary/x", 100'000);

    // The callback can be called from several threads at once, and the set is not safe for that
    // without a lock.
    std::mutex mutex;
    // A multiset, so that repeats count: "f0" must be told 144 times, once for each leaf folder.
    std::multiset<std::string> met;
    const Scanner::EntryMeasures measures = Scanner::measureEntries(top, [&](std::string_view name) {
        const std::lock_guard lock(mutex);
        met.emplace(name);
    });
    const auto &entries = measures.entries;
    EXPECT_TRUE(measures.listed);
    EXPECT_TRUE(measures.unseen.empty());

    std::vector<Scanner::MeasuredTree> trees;
    for (const fs::directory_entry &entry : fs::directory_iterator(top)) {
        const std::string name = entry.path().filename();
        // Asserted first, because at() below throws on a missing key.
        ASSERT_TRUE(entries.count(name)) << name;
        EXPECT_EQ(entries.at(name).bytes, Scanner::measure(entry.path()).bytes) << name;
        trees.push_back(entries.at(name));
    }
    // The loop showed that no entry is missing; equal counts show that there is none too many.
    EXPECT_EQ(entries.size(), trees.size());
    EXPECT_EQ(entries.at("Lib.photoslibrary").bytes, 0);
    // The shared file is part of 13 entries and index.js of two. Adding up the bytes would count
    // them again each time, so the trees have to be joined as one.
    EXPECT_EQ(Scanner::sizeTogether(trees), Scanner::size(top));

    // Every name below the folder, at any depth, hidden ones too, once each; but nothing inside
    // another application's private data.
    std::multiset<std::string> expected;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename() == "Lib.photoslibrary") {
            // Must come before continue: it keeps the next step from entering the folder. The
            // folder's own name is not expected either, although it has an entry with 0.
            it.disable_recursion_pending();
            continue;
        }
        expected.insert(it->path().filename());
    }
    EXPECT_EQ(met, expected);
    EXPECT_EQ(met.count(".git"), 1u);
}

// The walk measures what lies in its unwatched places but tells none of their names, and names
// each entry that holds a folder it could not open.
TEST(MeasureEntries, UnwatchedPlacesAreMeasuredUntoldAndWhatWasNotSeenIsNamed)
{
    FixtureHome home;
    const fs::path top = home / "top";
    home.writeFile("top/app/node_modules/pkg/package.json", 10'000);
    home.writeFile("top/app/Makefile", 10);
    home.writeFile("top/pip/src/pkg/setup.py", 10'000);
    home.writeFile("top/notes/locked/.git/HEAD", 10);
    home.writeFile("top/notes/readme", 10);

    std::mutex mutex;
    std::set<std::string> met;
    const Scanner::EntryMeasures measures = Scanner::measureEntries(
        top,
        [&](std::string_view name) {
            const std::lock_guard lock(mutex);
            met.emplace(name);
        },
        Scanner::Unwatched{{"node_modules"}, {(top / "pip").native()}});
    // The unwatched folders themselves are told, but nothing below them: pkg, package.json, src
    // and setup.py are absent.
    EXPECT_EQ(met, (std::set<std::string>{"app", "node_modules", "Makefile", "pip", "notes", "locked", ".git", "HEAD",
                                          "readme"}));
    // Untold does not mean uncounted: the 10,000-byte files still count in full.
    for (const char *entry : {"app", "pip"})
        EXPECT_EQ(measures.entries.at(entry).bytes, Scanner::size(top / entry)) << entry;
    EXPECT_TRUE(measures.unseen.empty());

    if (runningAsRoot())
        return; // root opens every folder
    fs::permissions(top / "notes/locked", fs::perms::none);
    const Scanner::EntryMeasures locked = Scanner::measureEntries(top);
    // Opened again right after the walk, before anything is checked.
    fs::permissions(top / "notes/locked", fs::perms::owner_all);
    // Names the direct child of top that holds the closed folder, not the closed folder itself.
    EXPECT_EQ(locked.unseen, std::unordered_set<std::string>{"notes"});
    EXPECT_TRUE(locked.listed);
    // app, pip and notes: an entry that was not fully seen is still listed.
    EXPECT_EQ(locked.entries.size(), 3u);
}
