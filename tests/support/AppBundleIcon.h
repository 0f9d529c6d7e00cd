/*
 * Makes a test bundle with makeAppBundle and then adds a 64 by 64 icon of a single colour.
 */
#pragma once

#include "support/AppBundles.h"

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <filesystem>
#include <gtest/gtest.h>

// An application bundle whose Info.plist names an .icns icon of one colour (Qt tests only).
inline std::filesystem::path makeAppBundleWithIcon(const std::filesystem::path &bundle, const QColor &color,
                                                   std::int64_t payloadBytes = 10)
{
    // The stem names both the plist entry and the icon file: "Foo.app" gives "Foo" and
    // "Contents/Resources/Foo.icns", so the two must stay the same.
    const std::string name = bundle.stem().native();
    makeAppBundle(bundle, {{"CFBundleIconFile", name}}, payloadBytes);
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(color);
    std::filesystem::create_directories(bundle / "Contents/Resources");
    QImageWriter writer(QString::fromStdString((bundle / "Contents/Resources" / (name + ".icns")).native()), "icns");
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bundle;
}
