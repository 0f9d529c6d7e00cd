// Draws the brand mark as the program's freedesktop icon, named after the bundle identifier:
// OUTPUT/scalable/apps/<id>.svg and OUTPUT/<n>x<n>/apps/<id>.png for the usual sizes, the
// layout of an icon theme's folder (share/icons/hicolor).
//
// Usage: sorvane_icon_export OUTPUT_FOLDER

#include "platform/BundleInfo.h"
#include "ui/components/BrandMark.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <array>
#include <cstdio>

namespace {

// The SVG's size, view box and rewritten width and height all use this side, so one drawing unit
// equals one pixel.
constexpr int scalableSide = 256;
constexpr std::array<int, 8> pngSides{16, 24, 32, 48, 64, 128, 256, 512};

QString iconName()
{
    return QString::fromUtf8(BundleInfo::identifier.data(), static_cast<qsizetype>(BundleInfo::identifier.size()));
}

bool writeScalable(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // The drawing goes to memory first because its size attributes are rewritten before it reaches
    // the disk.
    QBuffer drawn;
    QSvgGenerator svg;
    svg.setOutputDevice(&drawn);
    svg.setSize(QSize(scalableSide, scalableSide));
    svg.setViewBox(QRect(0, 0, scalableSide, scalableSide));
    svg.setTitle(QStringLiteral("Sorvane"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    BrandMark::paintMark(painter, scalableSide);
    // Ending the painter makes the generator write the document into the buffer, so the text is
    // read only after this.
    if (!painter.end())
        return false;
    // The generator gives the size in millimetres; an icon is measured in pixels.
    QString text = QString::fromUtf8(drawn.data());
    // A text such as width="90mm" height="90mm" becomes width="256" height="256"; sizes without
    // the mm unit are left alone.
    text.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")")),
                 QStringLiteral(R"(width="%1" height="%1")").arg(scalableSide));
    QFile file(folder + QLatin1Char('/') + iconName() + QStringLiteral(".svg"));
    // The flush brings out a failed write of buffered data, as on a full disk, while it can still
    // be returned.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush();
}

bool writePng(const QString &folder, int side)
{
    if (!QDir().mkpath(folder))
        return false;
    const QImage image = BrandMark::pixmap(side, 1).toImage();
    return image.save(folder + QLatin1Char('/') + iconName() + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Pixmaps need a GUI application object, so it must exist before the PNG icons are drawn.
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = writeScalable(out + QStringLiteral("/scalable/apps"));
    // The call stands before `&& ok`, so one failed size does not stop the later ones, yet the
    // exit status still becomes 1.
    for (int side : pngSides)
        ok = writePng(out + QStringLiteral("/%1x%1/apps").arg(side), side) && ok;
    if (!ok) {
        std::fprintf(stderr, "could not write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
