#include "ui/services/AppIconCache.h"

#include "platform/ApplicationIndex.h"
#include "platform/PropertyList.h"
#include "ui/services/AppIconNotifier.h"
#include "ui/style/Palette.h"
#include "ui/style/Tokens.h"

#include <QIcon>
#include <QImageReader>
#include <QMetaObject>
#include <QPainter>
#include <QThreadPool>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// The inner square of the drawn generic icon: white over the grey tile.
constexpr qreal genericGlyphOpacity = 0.78;

struct Table {
    std::unordered_map<std::string, QImage> images;
    // Reads under way on a worker; icon() waits on them rather than reading a second time.
    std::unordered_set<std::string> pending; // reads started and not stored yet
    int reads = 0;
};

Table &table()
{
    static Table instance;
    return instance;
}

// The icon file the bundle names, when its name is a plain file name.
std::optional<std::filesystem::path> iconFile(const std::filesystem::path &bundle)
{
    const std::optional<PropertyList> info = PropertyList::readFile(ApplicationIndex::infoFile(bundle));
    if (!info)
        return std::nullopt;
    const std::optional<std::string> name = info->string("CFBundleIconFile");
    if (!name || name->empty() || name->find('/') != std::string::npos || *name == "." || *name == "..")
        return std::nullopt;
    std::filesystem::path file = bundle / "Contents" / "Resources" / *name;
    if (!file.has_extension())
        file += ".icns";
    return file;
}

// The bundle's own icon, or a null image; safe on any thread (images only, no pixmaps).
QImage readIcon(const std::filesystem::path &bundle)
{
    const std::optional<std::filesystem::path> file = iconFile(bundle);
    if (!file)
        return {};
    // Through Qt's image plugins (the .icns reader comes with them); the largest size wins.
    QImageReader reader(QString::fromLocal8Bit(file->c_str()));
    QImage best;
    do {
        const QImage image = reader.read();
        if (!image.isNull() && image.width() > best.width())
            best = image;
    } while (reader.jumpToNextImage());
    return best;
}

// The desktop's generic application icon, or a plain rounded square when no icon theme is
// installed, so a bundle without an icon still shows as something. Made once.
const QImage &genericIcon()
{
    static const QImage image = [] {
        constexpr int side = 128;
        const QIcon themed = QIcon::fromTheme(QStringLiteral("application-x-executable"));
        if (!themed.isNull())
            return themed.pixmap(side, side).toImage();
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Tokens::greyStart);
        painter.drawRoundedRect(QRectF(8, 8, side - 16, side - 16), 26, 26);
        painter.setBrush(Palette::withOpacity(Qt::white, genericGlyphOpacity));
        painter.drawRoundedRect(QRectF(36, 36, side - 72, side - 72), 10, 10);
        return drawn;
    }();
    return image;
}

// Stores a read icon (the generic one for a bundle without its own) unless it is already in.
const QImage &store(const std::string &key, const QImage &read)
{
    Table &t = table();
    t.pending.erase(key);
    return t.images.emplace(key, read.isNull() ? genericIcon() : read).first->second;
}

} // namespace

QImage AppIconCache::find(const std::filesystem::path &bundle)
{
    Table &t = table();
    const std::string &key = bundle.native();
    if (const auto found = t.images.find(key); found != t.images.end())
        return found->second;
    if (t.pending.contains(key))
        return {};
    ++t.reads;
    t.pending.insert(key);
    QThreadPool::globalInstance()->start([bundle, receiver = &notifier()] {
        QImage image;
        try {
            image = readIcon(bundle);
        } catch (...) {
            image = QImage();
        }
        // Queued even when the work was quick: the views hear of it after the paint that asked.
        QMetaObject::invokeMethod(
            receiver,
            [receiver, key = bundle.native(), image] {
                store(key, image);
                emit receiver->iconRead(QByteArray::fromStdString(key));
            },
            Qt::QueuedConnection);
    });
    return {};
}

AppIconNotifier &AppIconCache::notifier()
{
    // Lives as long as the process, like the table; made on the main thread at first use.
    static AppIconNotifier *instance = new AppIconNotifier;
    return *instance;
}

int AppIconCache::reads()
{
    return table().reads;
}
