#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The brand mark in design units: a 740-unit square with Y pointing up, mapped onto a view
// square of any side. Plain data; BrandMark draws it.
namespace BrandGeometry {

inline constexpr double designSide = 740;

// The view point (y down, origin top-left) of design point (X, Y) on a mark of side `size`:
// (s (X - 142), s (870 - Y)) with s = size / 740.
QPointF toView(QPointF design, double size);

// The magnet: an open stroke from (330, 470) up to (330, 600), over a half circle around
// (512, 600) of radius 182 through (512, 782), down to (694, 470).
inline constexpr QPointF magnetArcCentre{512, 600};
inline constexpr double magnetArcRadius = 182;
inline constexpr double magnetLineWidth = 130;
inline constexpr std::uint32_t magnetColor = 0xEF4444;
inline constexpr QPointF magnetStart{330, 470};
inline constexpr QPointF magnetEnd{694, 470};
inline constexpr double magnetLegTop = 600;

// The grey pole tips under the two ends of the stroke.
inline constexpr std::array<QRectF, 2> poleTips{QRectF(265, 380, 130, 90), QRectF(629, 380, 130, 90)};
inline constexpr double poleTipRadius = 14;
inline constexpr std::uint32_t poleTipColor = 0xA3B1C2;

enum class Junk {
    document,
    ringTile,
    folder,
    archive,
};

struct JunkGlyph {
    Junk kind;
    QPointF centre; // design units
    double size;    // design units
    std::uint32_t color;
    double angle; // radians, counterclockwise as seen
};

// The five glyphs hanging under the magnet, in drawing order.
inline constexpr std::array<JunkGlyph, 5> junk{{
    {Junk::document, {330, 252}, 70, 0x38BDF8, 0.35},
    {Junk::ringTile, {694, 262}, 68, 0xF472B6, -0.45},
    {Junk::folder, {512, 240}, 72, 0xFACC15, 0.15},
    {Junk::archive, {418, 172}, 48, 0x4ADE80, 0.6},
    {Junk::document, {612, 166}, 42, 0xFB923C, -0.25},
}};

// One filled piece of a glyph, in the glyph's own coordinates (origin at its centre, Y up).
struct Piece {
    enum class Shape {
        roundedRect, // `rect` with corner `radius`
        triangle,    // `points`
        ring,        // circle of `radius` around the origin, stroked `lineWidth` wide
    };
    Shape shape;
    QRectF rect;
    double radius = 0;
    std::array<QPointF, 3> points{};
    double lineWidth = 0;
    std::uint32_t color;
    double opacity;
};

// The pieces of a glyph of kind `kind`, size g and row colour, in drawing order.
std::vector<Piece> parts(Junk kind, double g, std::uint32_t color);

// The mark's shadow: black at 12 %, blur 0.05 x size, 0.03 x size down.
struct ShadowGeometry {
    double opacity;
    double blur;
    double offsetY;
};
ShadowGeometry shadow(double size);

} // namespace BrandGeometry

namespace BrandHeaderText {

// "Storage cleaner · v" + the version when the program carries one, else "Storage cleaner".
std::string subtitle(const std::optional<std::string> &version);
// "Update to " + the version while an update is known; none (no badge) otherwise.
std::optional<std::string> badge(const std::string &availableVersion);

} // namespace BrandHeaderText
