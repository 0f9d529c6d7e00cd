#include "core/scan/SurveyRound.h"

#include <map>
#include <mutex>
#include <string>

namespace fs = std::filesystem;

namespace {

// One folder's survey, made by the first scan that asks for it.
struct SurveySlot {
    std::once_flag made;
    std::shared_ptr<const Scanner::FolderSurvey> survey;
};

struct LiveRounds {
    std::mutex mutex;
    int alive = 0;
    std::map<std::string, std::shared_ptr<SurveySlot>> slots;
};

LiveRounds &rounds()
{
    static LiveRounds shared;
    return shared;
}

} // namespace

Scanner::SurveyRound::SurveyRound()
{
    LiveRounds &all = rounds();
    const std::lock_guard lock(all.mutex);
    ++all.alive;
}

Scanner::SurveyRound::~SurveyRound()
{
    LiveRounds &all = rounds();
    const std::lock_guard lock(all.mutex);
    if (--all.alive == 0)
        all.slots.clear();
}

std::shared_ptr<const Scanner::FolderSurvey> Scanner::SurveyRound::survey(const fs::path &folder)
{
    std::shared_ptr<SurveySlot> slot;
    {
        LiveRounds &all = rounds();
        const std::lock_guard lock(all.mutex);
        if (all.alive > 0) {
            std::shared_ptr<SurveySlot> &kept = all.slots[folder.native()];
            if (!kept)
                kept = std::make_shared<SurveySlot>();
            slot = kept;
        }
    }
    if (!slot)
        return std::make_shared<const FolderSurvey>(FolderSurvey::of(folder));
    // Outside the lock: the walk takes a while, and other folders may be asked for meanwhile.
    std::call_once(slot->made, [&] { slot->survey = std::make_shared<const FolderSurvey>(FolderSurvey::of(folder)); });
    return slot->survey;
}
