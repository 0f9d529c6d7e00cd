#include "ui/services/FileIconLookup.h"

#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"

#include <QFile>
#include <QIconEngine>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>
#include <mutex>
#include <sys/stat.h>

namespace {

// Draws a folder or a sheet of paper at any size and device pixel ratio.
class BuiltInIconEngine : public QIconEngine {
public:
    explicit BuiltInIconEngine(bool folder)
        : folder_(folder)
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect).adjusted(rect.width() * 0.08, rect.height() * 0.08, -rect.width() * 0.08,
                                               -rect.height() * 0.08);
        if (folder_) {
            const qreal radius = r.width() * 0.08;
            painter->setPen(Qt::NoPen);
            painter->setBrush(Tokens::builtInFolderBack);
            painter->drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.12, r.width() * 0.45, r.height() * 0.2),
                                     radius, radius);
            painter->drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.2, r.width(), r.height() * 0.68), radius,
                                     radius);
            painter->setBrush(Tokens::builtInFolderFront);
            painter->drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.32, r.width(), r.height() * 0.56),
                                     radius, radius);
        } else {
            const qreal w = r.height() * 0.78;
            const QRectF page(r.center().x() - w / 2, r.top(), w, r.height());
            const qreal fold = w * 0.3;
            QPainterPath outline;
            outline.moveTo(page.topLeft());
            outline.lineTo(page.right() - fold, page.top());
            outline.lineTo(page.right(), page.top() + fold);
            outline.lineTo(page.bottomRight());
            outline.lineTo(page.bottomLeft());
            outline.closeSubpath();
            painter->setPen(QPen(Tokens::builtInPaperEdge, std::max(1.0, w / 40)));
            painter->setBrush(Tokens::builtInPaper);
            painter->drawPath(outline);
            QPainterPath corner;
            corner.moveTo(page.right() - fold, page.top());
            corner.lineTo(page.right() - fold, page.top() + fold);
            corner.lineTo(page.right(), page.top() + fold);
            painter->setBrush(Tokens::builtInPaperFold);
            painter->drawPath(corner);
        }
        painter->restore();
    }
    QIconEngine *clone() const override { return new BuiltInIconEngine(folder_); }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // A list paints each row's icon whenever the row is painted, and every file and folder
        // without a theme icon has its own copy of this engine: the drawing is kept per size.
        const QString key = QStringLiteral("sorvane.builtInIcon.%1.%2x%3")
                                .arg(folder_ ? QStringLiteral("folder") : QStringLiteral("file"))
                                .arg(size.width())
                                .arg(size.height());
        QPixmap kept;
        if (QPixmapCache::find(key, &kept))
            return kept;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        kept = QPixmap::fromImage(image);
        QPixmapCache::insert(key, kept);
        return kept;
    }

private:
    bool folder_;
};

bool isFolder(const std::filesystem::path &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QIcon FileIconLookup::builtInFile()
{
    return QIcon(new BuiltInIconEngine(false));
}

QIcon FileIconLookup::builtInFolder()
{
    return QIcon(new BuiltInIconEngine(true));
}

void FileIconLookup::loadTypesInBackground()
{
    // The database is loaded on its first use (a millisecond or more, parsing the shared MIME
    // cache) and is safe to use from any thread; a window that lists files would otherwise load
    // it in the middle of the first frame that shows them.
    static std::once_flag started;
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start([] {
            const QMimeDatabase database;
            database.mimeTypeForFile(QStringLiteral("Notes.txt"), QMimeDatabase::MatchExtension);
            // A name no plain extension matches is tried against every other pattern of the
            // database, which compiles them all: the first such file in a list (file000123.dat)
            // would otherwise compile them in the middle of a frame.
            database.mimeTypeForFile(QStringLiteral("sorvane.no-such-kind"), QMimeDatabase::MatchExtension);
        });
        // The icon theme is read on the window's thread (the icon loader serves no other), in a
        // turn of its own right after this one rather than in the first frame with file icons.
        QTimer::singleShot(0, [] { QIcon::hasThemeIcon(QStringLiteral("folder")); });
    });
}

QIcon FileIconLookup::iconFor(const std::filesystem::path &path)
{
    const bool folder = isFolder(path);
    QString iconName;
    QString genericName;
    if (folder) {
        iconName = QStringLiteral("folder");
    } else {
        static const QMimeDatabase database;
        const QMimeType type =
            database.mimeTypeForFile(QFile::decodeName(path.filename().c_str()), QMimeDatabase::MatchExtension);
        iconName = type.iconName();
        genericName = type.genericIconName();
    }
    if (QIcon::hasThemeIcon(iconName))
        return QIcon::fromTheme(iconName);
    if (!genericName.isEmpty() && QIcon::hasThemeIcon(genericName))
        return QIcon::fromTheme(genericName);
    return folder ? builtInFolder() : builtInFile();
}
