/*
 * Reads the feed's XML into items and picks the one to offer. parseUpdateFeed() walks rss, channel
 * and item, leaving the inside of an item to readItem(). newestUpdate() then filters by channel
 * and ranks by compareVersions(), which splits both texts with versionTokens() and compares token
 * by token. The functions keep no state between calls. Handling an element must end on its own end
 * tag, or the surrounding loop loses its place in the document.
 */
#include "app/update/UpdateFeed.h"

#include <QXmlStreamReader>

namespace {

const QString sorvaneNamespace = QStringLiteral("https://sorvane.app/xmlns/update");

// Digit runs and other runs of a version text; dots and dashes only separate.
QStringList versionTokens(const QString &version)
{
    QStringList tokens;
    QString current;
    int kind = 0; // 0 none, 1 digits, 2 text
    // A token ends where the kind of character changes, so "2.1b1" gives "2", "1", "b", "1";
    // separators end a token but are not stored.
    for (const QChar c : version) {
        const int k = c.isDigit() ? 1 : (c.isLetter() ? 2 : 0);
        if (k != kind && !current.isEmpty()) {
            tokens << current;
            current.clear();
        }
        kind = k;
        if (k != 0)
            current += c;
    }
    if (!current.isEmpty())
        tokens << current;
    return tokens;
}

bool isNumber(const QString &token)
{
    return !token.isEmpty() && token.front().isDigit();
}

// Digit runs of any length, compared without converting them.
int compareNumbers(QString a, QString b)
{
    while (a.size() > 1 && a.front() == u'0')
        a.remove(0, 1);
    while (b.size() > 1 && b.front() == u'0')
        b.remove(0, 1);
    // With leading zeros gone, more digits means a larger number: "10" beats "9". Equal lengths
    // can be compared as text.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Leaves the reader at the item's end tag. A repeated element overwrites the earlier value, and
// markup inside a text element raises a reader error that makes parseUpdateFeed() refuse the whole
// feed.
UpdateItem readItem(QXmlStreamReader &xml)
{
    UpdateItem item;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (xml.namespaceUri() == sorvaneNamespace) {
            if (name == u"build")
                item.build = xml.readElementText().trimmed();
            else if (name == u"version")
                item.displayVersion = xml.readElementText().trimmed();
            else if (name == u"channel")
                item.channel = xml.readElementText().trimmed();
            else
                xml.skipCurrentElement();
        } else if (xml.namespaceUri().isEmpty() && name == u"title") {
            item.title = xml.readElementText().trimmed();
        } else if (xml.namespaceUri().isEmpty() && name == u"link") {
            item.releaseNotesURL = QUrl(xml.readElementText().trimmed());
        } else if (xml.namespaceUri().isEmpty() && name == u"enclosure") {
            item.downloadURL = QUrl(xml.attributes().value(QStringLiteral("url")).toString().trimmed());
            // Only the attribute is wanted, but the reader still has to move past the element's
            // end.
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (item.displayVersion.isEmpty())
        item.displayVersion = item.build;
    return item;
}

} // namespace

std::optional<std::vector<UpdateItem>> parseUpdateFeed(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    std::vector<UpdateItem> items;
    if (!xml.readNextStartElement() || xml.name() != u"rss")
        return std::nullopt;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"channel") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != u"item") {
                xml.skipCurrentElement();
                continue;
            }
            UpdateItem item = readItem(xml);
            if (!item.build.isEmpty())
                items.push_back(std::move(item));
        }
    }
    // Read to the end so that a truncated or broken document is refused as a whole.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return std::nullopt;
    return items;
}

int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = versionTokens(a);
    const QStringList right = versionTokens(b);
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const bool ln = isNumber(left[i]);
        const bool rn = isNumber(right[i]);
        int order = 0;
        if (ln && rn)
            order = compareNumbers(left[i], right[i]);
        else if (ln != rn)
            order = ln ? 1 : -1; // "2.1.1" is past "2.1b"
        else
            order = left[i].compare(right[i], Qt::CaseInsensitive);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    // The longer one goes on: zeros change nothing ("2" is "2.0"), another number makes it
    // later ("2.1.1"), text makes it a pre-release ("2.1b").
    const QStringList &longer = left.size() > right.size() ? left : right;
    // The answer if the longer text is the later one. For "2.1" against "2.1b1" it is -1; the
    // first extra token is "b", so the result is 1 and the release wins.
    const int sign = left.size() > right.size() ? 1 : -1;
    // Zeros are passed over and do not end the loop, so "2.0b" still ranks below "2".
    for (qsizetype i = common; i < longer.size(); ++i) {
        if (!isNumber(longer[i]))
            return -sign;
        if (compareNumbers(longer[i], QStringLiteral("0")) != 0)
            return sign;
    }
    return 0;
}

std::optional<UpdateItem> newestUpdate(const std::vector<UpdateItem> &items, const std::set<std::string> &channels,
                                       const QString &currentBuild)
{
    const UpdateItem *newest = nullptr;
    for (const UpdateItem &item : items) {
        const bool allowed = item.channel.isEmpty() || channels.contains(item.channel.toStdString());
        // Strictly greater, so of two equal builds the one listed first is kept.
        if (allowed && (!newest || compareVersions(item.build, newest->build) > 0))
            newest = &item;
    }
    // An equal build counts as no update, so the running build is not offered to itself.
    if (!newest || compareVersions(newest->build, currentBuild) <= 0)
        return std::nullopt;
    return *newest;
}
