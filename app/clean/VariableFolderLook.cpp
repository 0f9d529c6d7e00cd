#include "app/clean/VariableFolderLook.h"

#include "app/clean/CleanError.h"
#include "platform/Home.h"
#include "platform/PathText.h"
#include "platform/TemporaryFolder.h"
#include "platform/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

using Scanner::VariableFolders::Taken;

namespace {

// The folder as written and, where that differs, resolved.
std::vector<fs::path> formsOf(const fs::path &folder)
{
    std::vector<fs::path> forms{folder};
    if (const std::optional<fs::path> resolved = resolvedPath(folder); resolved && *resolved != folder)
        forms.push_back(*resolved);
    return forms;
}

} // namespace

Cleaner::VariableFolderLook::Folder &Cleaner::VariableFolderLook::temporary()
{
    if (!temporary_) {
        // The private temporary folder as $TMPDIR names it now, wherever it lies: its entries that
        // the scan took are taken only while the scan would still take them.
        Folder folder;
        if (const std::optional<fs::path> named = TemporaryFolder::perUser()) {
            folder.forms = formsOf(*named);
            folder.doubted = Scanner::VariableFolders::placeDoubt(*named).has_value();
        }
        temporary_ = std::move(folder);
    }
    return *temporary_;
}

Cleaner::VariableFolderLook::Folder &Cleaner::VariableFolderLook::caches()
{
    if (!caches_) {
        // The caches folder that the variable moved; the default ~/.cache is the caches' own and
        // never looked through.
        Folder folder;
        if (const fs::path named = UserFolders::cache(); named != Home::path() / ".cache") {
            folder.forms = formsOf(named);
            folder.doubted = Scanner::VariableFolders::placeDoubt(named).has_value();
        }
        caches_ = std::move(folder);
    }
    return *caches_;
}

const Scanner::FolderSurvey &Cleaner::VariableFolderLook::surveyed(Folder &folder)
{
    if (!folder.survey) {
        folder.survey = std::make_shared<const Scanner::FolderSurvey>(Scanner::FolderSurvey::of(folder.forms.front()));
        folder.doubted = folder.doubted || folder.survey->raisesDoubt();
    }
    return *folder.survey;
}

std::optional<Cleaner::GuardVerdict> Cleaner::VariableFolderLook::check(Taken taken, const fs::path &location)
{
    if (taken == Taken::nothing)
        return std::nullopt;
    const fs::path given = standardised(location);
    const bool temporaryEntry = taken == Taken::temporaryEntries;
    Folder &folder = temporaryEntry ? temporary() : caches();
    const std::vector<fs::path> &forms = folder.forms;
    const bool inside = std::any_of(forms.begin(), forms.end(), [&given](const fs::path &form) {
        return given != form && Home::contains(form, given);
    });
    // A developer cache or an app cache outside the moved caches folder (in ~/.cache, say) is
    // the default folder's, which is taken whatever it holds.
    if (!temporaryEntry && !inside)
        return std::nullopt;
    // The old temporary files and the app caches are entries of their folder, each vouched for by
    // the folder's walk; a developer cache's place needs only the folder to be taken.
    const bool entryWise = temporaryEntry || taken == Taken::cacheEntries;
    const bool entry = std::find(forms.begin(), forms.end(), given.parent_path()) != forms.end();
    bool stillTaken = !folder.doubted && (entry || !entryWise);
    if (stillTaken) {
        // Walked only now, once for the clean: where it lies leaves no doubt, and an entry of it
        // is to be taken.
        const Scanner::FolderSurvey &survey = surveyed(folder);
        stillTaken = !folder.doubted && (!entryWise || survey.sawAllOf(forms.front() / given.filename()));
    }
    if (stillTaken)
        return std::nullopt;

    GuardVerdict verdict;
    // A temporary folder's entries are unrelated leftovers: one refused does not keep the others.
    if (temporaryEntry)
        verdict.place = GuardVerdict::Place::temporary;
    struct stat st {};
    if (::lstat(given.c_str(), &st) != 0) {
        // Only what is really not there is skipped: what cannot be looked at fails.
        if (errno == ENOENT || errno == ENOTDIR)
            return verdict;
        verdict.kind = GuardVerdict::Kind::refused;
        verdict.failure = CleanFailure(std::error_code(errno, std::generic_category()));
        return verdict;
    }
    verdict.kind = GuardVerdict::Kind::refused;
    verdict.failure = CleanFailure(CleanError::changed(given.native()));
    return verdict;
}
