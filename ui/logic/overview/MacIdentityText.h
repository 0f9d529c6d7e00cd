#pragma once

#include "core/model/MacInfo.h"

#include <QString>
#include <optional>
#include <vector>

namespace Overview {

// One chip under the computer's name.
struct MacSpec {
    QString symbol;
    QString text;
    bool operator==(const MacSpec &) const = default;
};

// The name over the identity block: the probe's name once it has answered, before that the
// host's own name, and "Your Computer" when the host has none either.
QString macName(const std::optional<MacInfo> &info, const QString &hostName);

// Model, chip and operating system, the empty ones left out, joined by " · ".
QString macSubtitle(const MacInfo &info);

// Memory, cores (only when known), the startup volume and the uptime ("Up 3d 5h").
std::vector<MacSpec> macSpecs(const MacInfo &info);

} // namespace Overview
