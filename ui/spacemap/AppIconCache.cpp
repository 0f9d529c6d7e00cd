#include "ui/spacemap/AppIconCache.h"

#include "platform/ApplicationIndex.h"
#include "platform/PropertyList.h"

#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <unordered_map>

namespace {

std::unordered_map<std::string, QImage> &table()
{
    static std::unordered_map<std::string, QImage> images;
    return images;
}

int &readCount()
{
    static int count = 0;
    return count;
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

QImage readIcon(const std::filesystem::path &file)
{
    // Through Qt's image plugins (the .icns reader comes with them); the largest size wins.
    QImageReader reader(QString::fromLocal8Bit(file.c_str()));
    QImage best;
    do {
        const QImage image = reader.read();
        if (!image.isNull() && image.width() > best.width())
            best = image;
    } while (reader.jumpToNextImage());
    return best;
}

// The desktop's generic application icon, or a plain rounded square when no icon theme is
// installed, so a bundle without an icon still shows as something.
QImage genericIcon()
{
    constexpr int side = 128;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    if (!themed.isNull())
        return themed.pixmap(side, side).toImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8E, 0x9E, 0xAB));
    painter.drawRoundedRect(QRectF(8, 8, side - 16, side - 16), 26, 26);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(36, 36, side - 72, side - 72), 10, 10);
    return image;
}

} // namespace

QImage AppIconCache::icon(const std::filesystem::path &bundle)
{
    auto &images = table();
    if (const auto found = images.find(bundle.native()); found != images.end())
        return found->second;
    ++readCount();
    QImage image;
    if (const auto file = iconFile(bundle))
        image = readIcon(*file);
    if (image.isNull())
        image = genericIcon();
    images.emplace(bundle.native(), image);
    return image;
}

int AppIconCache::reads()
{
    return readCount();
}
