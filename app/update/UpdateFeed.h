#pragma once

#include "app/update/UpdateItem.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The update feed is an RSS 2.0 document with one <item> per release:
//
//   <rss version="2.0" xmlns:sorvane="https://sorvane.app/xmlns/update">
//     <channel>
//       <title>Sorvane</title>
//       <item>
//         <title>Sorvane 2.1</title>
//         <link>https://example.org/releases/2.1</link>             release notes (optional)
//         <sorvane:build>42</sorvane:build>                          compared with our build (required)
//         <sorvane:version>2.1</sorvane:version>                     shown to the user (optional: the build)
//         <sorvane:channel>beta</sorvane:channel>                    optional: the default channel
//         <enclosure url="https://example.org/sorvane_2.1_amd64.deb" type="application/vnd.debian.binary-package"/>
//       </item>
//     </channel>
//   </rss>
//
// The sorvane elements are matched by their namespace, whatever prefix the file uses. Items
// without a build number are skipped. The order of the items does not matter.

// The items of a feed; none when the text is not a well-formed RSS document.
std::optional<std::vector<UpdateItem>> parseUpdateFeed(const QByteArray &xml);

// Compares version texts part by part, digit runs as numbers ("1.10" > "1.9"), a release
// above its pre-releases ("2.1" > "2.1b1"). Negative, zero or positive.
int compareVersions(const QString &a, const QString &b);

// The newest item of the default channel or of one of `channels`, when it is newer than
// `currentBuild`.
std::optional<UpdateItem> newestUpdate(const std::vector<UpdateItem> &items, const std::set<std::string> &channels,
                                       const QString &currentBuild);
