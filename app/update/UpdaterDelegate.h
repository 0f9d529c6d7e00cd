#pragma once

#include "app/update/UpdateCheck.h"
#include "app/update/UpdateError.h"
#include "app/update/UpdateItem.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// One extra query parameter of a feed request.
struct FeedParameter {
    std::string key;
    std::string value;
    bool operator==(const FeedParameter &) const = default;
};

// What an updater asks of, and reports to, its owner. Calls may come on any thread.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;

    // Channels besides the default one whose releases may be offered.
    virtual std::set<std::string> allowedChannels() = 0;
    virtual void didFindValidUpdate(const UpdateItem &item) = 0;
    virtual void didNotFindUpdate() = 0;
    // The end of every cycle, after the found/not-found call when there was one.
    virtual void didFinishUpdateCycle(UpdateCheck check, const std::optional<UpdateError> &error) = 0;
    // Added to every feed request, in order. The flag tells whether a system profile goes too.
    virtual std::vector<FeedParameter> feedParameters(bool sendingSystemProfile) = 0;
    virtual void willInstallUpdate(const UpdateItem &item) = 0;
};
