// What a clean reports as cleaned is what it freed. Each race below is played at the last moment
// before a location is taken (after its way was opened and checked; for the Trash, once the move
// has started), in both modes and on both ways down: the item fails as changed since the scan,
// nothing is reported cleaned or moved, and the data sits untouched wherever the change put it,
// as do the folders and files put in its place.
#include "CleanerFixture.h"

#include "platform/SafeRemove.h"
#include "support/TemporaryMount.h"
#include "support/TreeSnapshot.h"

#include <fcntl.h>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

using Pair = std::pair<std::string, std::string>;

namespace {

// The places of one race: the location offered in the home, and a folder outside the home.
struct RacePlaces {
    const FixtureHome &home;
    fs::path location;
    fs::path outside;
};

// The entries of a Trash folder; none when it is missing.
std::size_t trashEntriesIn(const fs::path &folder)
{
    std::error_code ignored;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator()));
}

// Moves `from` aside (to `from.moved`) and gives where it went.
fs::path moveAside(const fs::path &from)
{
    const fs::path to = from.native() + ".moved";
    fs::rename(from, to);
    return to;
}

} // namespace

class CleanerRaceTable : public CleanerWayTest {};
INSTANTIATE_TEST_SUITE_P(Both, CleanerRaceTable, ::testing::Bool(), OpenWay::name);

TEST_P(CleanerRaceTable, ARaceAtTheLastMomentFailsTheItemAndLeavesEveryByteWhereItIs)
{
    struct Race {
        const char *what;
        // Changes the file system at the checkpoint; gives the mount it made, if any.
        std::function<std::unique_ptr<TemporaryMount>(const RacePlaces &)> change;
        // Where the location's data lies afterwards, untouched.
        std::function<fs::path(const RacePlaces &)> dataAt;
        // Files another program put in place: each must still hold what it was written with.
        std::vector<std::function<fs::path(const RacePlaces &)>> newcomers = {};
        // Played by the removal itself (entries appear once a folder's entries are gone); the move
        // to the Trash takes a folder whole, so the race has no Trash counterpart.
        bool whileRemoved = false;
    };
    const auto location = [](const RacePlaces &p) { return p.location; };
    const auto movedAside = [](const RacePlaces &p) { return fs::path(p.location.native() + ".moved"); };
    const Race races[] = {
        {"the location swapped for a link to a folder outside the home",
         [](const RacePlaces &p) {
             moveAside(p.location);
             fs::create_directory_symlink(p.outside / "victim", p.location);
             return nullptr;
         },
         movedAside},
        {"the location swapped for another real folder",
         [](const RacePlaces &p) {
             moveAside(p.location);
             writeFileAt(p.location / "newcomer", 10);
             return nullptr;
         },
         movedAside,
         {[](const RacePlaces &p) { return p.location / "newcomer"; }}},
        {"a folder on the way swapped for another real folder holding an entry of the same name",
         [](const RacePlaces &p) {
             moveAside(p.location.parent_path());
             writeFileAt(p.location / "newcomer", 10);
             return nullptr;
         },
         [](const RacePlaces &p) { return p.location.parent_path().native() + ".moved/victim"; },
         {[](const RacePlaces &p) { return p.location / "newcomer"; }}},
        {"the home swapped for another real folder holding the same path",
         [](const RacePlaces &p) {
             moveAside(p.home.path());
             writeFileAt(p.location / "newcomer", 10);
             return nullptr;
         },
         [](const RacePlaces &p) { return p.home.path().native() + ".moved/Caches/tool/victim"; },
         {[](const RacePlaces &p) { return p.location / "newcomer"; }}},
        {"the location renamed away",
         [](const RacePlaces &p) {
             moveAside(p.location);
             return nullptr;
         },
         movedAside},
        {"a tmpfs mounted inside the location",
         [](const RacePlaces &p) {
             auto mount = std::make_unique<TemporaryMount>(p.location / "sub");
             if (mount->mounted())
                 writeFileAt(p.location / "sub/in-the-mount", 10);
             return mount;
         },
         location,
         {[](const RacePlaces &p) { return p.location / "sub/in-the-mount"; }}},
        {"a folder outside the home bound inside the location",
         [](const RacePlaces &p) { return std::make_unique<TemporaryMount>(p.outside / "victim", p.location / "sub"); },
         location},
        {"entries appearing in the location while it is removed", {}, location, {}, true},
    };

    for (const Race &race : races) {
        for (const bool toTrash : {false, true}) {
            if (race.whileRemoved && toTrash)
                continue;
            SCOPED_TRACE(std::string(race.what) + (toTrash ? ", move to the Trash" : ", delete"));
            FixtureHome h;
            const RacePlaces places{h, h / "Caches/tool/victim", h.root() / "outside"};
            h.writeFile("Caches/tool/victim/a.bin", 10);
            h.writeFile("Caches/tool/victim/sub/b.bin", 10);
            writeFileAt(places.outside / "victim/precious", 10);
            writeFileAt(places.outside / "other.txt", 10);
            const fs::path trash = h / ".local/share/Trash";
            const TreeSnapshot dataBefore = snapshotTree(places.location);
            const TreeSnapshot outsideBefore = snapshotTree(places.outside);

            std::unique_ptr<TemporaryMount> mount;
            int calls = 0;
            environment.remove = Cleaner::Environment::system().remove;
            environment.checkpoint = [&](Cleaner::Checkpoint at, const fs::path &p) {
                EXPECT_EQ(p, places.location);
                if (at == Cleaner::Checkpoint::afterTrashMove || race.whileRemoved)
                    return;
                EXPECT_EQ(at, toTrash ? Cleaner::Checkpoint::beforeTrashMove : Cleaner::Checkpoint::beforeRemoval);
                ++calls;
                mount = race.change(places);
            };
            if (race.whileRemoved) {
                environment.remove = [&](const PlacedEntry &entry) {
                    return SafeRemove::removeAt(entry.folder(), entry.name(), [&](int folder) {
                        // The deepest folder goes first: a program writes into it just then.
                        if (calls++ == 0)
                            ::close(::openat(folder, "late.part", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
                    });
                };
            }
            const CleanAction action =
                toTrash ? CleanAction::trash({places.location}) : CleanAction::remove({places.location});
            const CleanResult result = run({item("victim", action)});
            if (mount && !mount->mounted())
                continue; // mounting is refused here: the other races still make their cases

            EXPECT_EQ(calls, 1);
            EXPECT_EQ(result.failures, (std::vector<Pair>{{"Title victim", changedSinceScan(places.location)}}));
            EXPECT_TRUE(result.cleaned.empty());
            EXPECT_TRUE(result.trashed.empty());
            for (const auto &newcomer : race.newcomers) {
                std::error_code error;
                EXPECT_EQ(fs::file_size(newcomer(places), error), 10u) << newcomer(places);
            }
            mount.reset();
            // The location's own data sits untouched where the race put it (a removal that met new
            // entries stopped there, and took only what it had read), and nothing outside moved.
            if (race.whileRemoved)
                EXPECT_TRUE(fs::exists(places.location / "sub/late.part"));
            else
                EXPECT_EQ(treeDifferences(dataBefore, snapshotTree(race.dataAt(places))), std::vector<std::string>{});
            EXPECT_EQ(treeDifferences(outsideBefore, snapshotTree(places.outside)), std::vector<std::string>{});
            // Nothing went into the Trash, nor into the Trash of a home moved aside.
            for (const fs::path &t : {trash, fs::path(h.path().native() + ".moved/.local/share/Trash")}) {
                EXPECT_EQ(trashEntriesIn(t / "files"), 0u) << t;
                EXPECT_EQ(trashEntriesIn(t / "info"), 0u) << t;
            }
        }
    }
}
