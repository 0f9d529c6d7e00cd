#pragma once

#include "app/update/Deployment.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Anonymous usage events: one JSON POST to "/api/events" on the server of the update feed,
// only while "shareAnonymousUsage" is on. Nothing is queued, retried, stored or logged, and
// the answer is never read. No state: every call reads the setting and the build afresh.
namespace Telemetry {

using Value = std::variant<std::int64_t, std::string>;
using Props = std::map<std::string, Value>;

// Sends one event. Returns whether a request was handed to the network (callers need not
// look). Safe from any thread: the request itself always starts on the main thread.
bool send(const std::string &event, const Props &props = {});
bool send(const std::string &event, const Props &props, const Deployment &deployment);

// The events the program sends, with their properties. The deployment is the build's own
// unless a test names another.
// Each time a window appears.
void appLaunched(const Deployment &deployment = {});
// When the last category of a scan has arrived: the number of items, the reclaimable bytes,
// the bytes of the safe items and the scan's duration in whole seconds (fraction dropped).
void scanCompleted(std::int64_t items, std::int64_t reclaimableBytes, std::int64_t safeBytes, std::int64_t seconds,
                   const Deployment &deployment = {});
// After a clean: the items cleaned, the failures, the free space gained (a loss counts as 0)
// and the size the cleaned items were expected to free.
void cleanCompleted(std::int64_t items, std::int64_t failures, std::int64_t freedBytes, std::int64_t expectedBytes,
                    const Deployment &deployment = {});
// When an update is about to be installed: its display version.
void updateInstalled(const std::string &toVersion, const Deployment &deployment = {});

// Scheme, host and explicit port of the feed address with the path "/api/events"; none when
// the address is empty or has no scheme or host. Path, query, fragment and user are dropped.
std::optional<QUrl> endpoint(std::string_view feedURL);

// "Sorvane/1.0.0 (build 7; Debian GNU/Linux 12.0.0)"; "dev" and "0" stand in for a missing
// version and build.
QString userAgent(const Deployment &deployment);

// {"event":…,"props":{…}}, compact.
QByteArray body(const std::string &event, const Props &props);

// The POST with its headers and the 10-second time-out, without the body.
QNetworkRequest request(const QUrl &endpoint, const QString &userAgent);

} // namespace Telemetry
