#pragma once

#include "app/clean/CleanError.h"

#include <string>
#include <system_error>
#include <variant>

namespace Cleaner {

// What ended an action: the cleaner's own refusal or the system's error.
class CleanFailure {
public:
    CleanFailure(CleanError error)
        : value_(std::move(error))
    {
    }
    CleanFailure(std::error_code error)
        : value_(error)
    {
    }

    // The cleaner's text, or the system's own description of its error.
    std::string description() const
    {
        if (const auto *own = std::get_if<CleanError>(&value_))
            return own->description();
        return std::get<std::error_code>(value_).message();
    }
    const CleanError *cleanError() const { return std::get_if<CleanError>(&value_); }
    const std::error_code *systemError() const { return std::get_if<std::error_code>(&value_); }

private:
    std::variant<CleanError, std::error_code> value_;
};

} // namespace Cleaner
