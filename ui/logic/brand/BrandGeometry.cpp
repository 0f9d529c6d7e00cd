/*
 * Supplies the brand mark's geometry as plain data and the wording of the brand header. parts()
 * describes a glyph around its own centre with Y up, while toView() turns design points into view
 * points with Y down. Nothing here paints, so the order and units of the returned values are what
 * a drawing caller relies on.
 */
#include "ui/logic/brand/BrandGeometry.h"

QPointF BrandGeometry::toView(QPointF design, double size)
{
    const double s = size / designSide;
    // Design point (142, 870) is the view's top-left corner. At size 74 the scale is 0.1, so (512,
    // 600) lands on (37, 27).
    return {s * (design.x() - 142), s * (870 - design.y())};
}

std::vector<BrandGeometry::Piece> BrandGeometry::parts(Junk kind, double g, std::uint32_t color)
{
    using Shape = Piece::Shape;
    constexpr std::uint32_t white = 0xFFFFFF;
    // With Y up, y is the rectangle's lower edge: the document body starts at -0.62 g and reaches
    // up to 0.62 g.
    const auto rect = [](double x, double y, double w, double h, double radius, std::uint32_t c, double opacity) {
        return Piece{Shape::roundedRect, QRectF(x, y, w, h), radius, {}, 0, c, opacity};
    };
    switch (kind) {
    case Junk::document:
        return {
            rect(-0.5 * g, -0.62 * g, g, 1.24 * g, 0.12 * g, color, 1),
            Piece{Shape::triangle,
                  {},
                  0,
                  {QPointF(0.14 * g, 0.62 * g), QPointF(0.5 * g, 0.26 * g), QPointF(0.14 * g, 0.26 * g)},
                  0,
                  white,
                  0.5},
            rect(-0.3 * g, 0.02 * g, 0.6 * g, 0.1 * g, 0.05 * g, white, 0.9),
            rect(-0.3 * g, -0.24 * g, 0.45 * g, 0.1 * g, 0.05 * g, white, 0.9),
        };
    case Junk::ringTile:
        return {
            rect(-0.5 * g, -0.5 * g, g, g, 0.24 * g, color, 1),
            Piece{Shape::ring, {}, 0.2 * g, {}, 0.1 * g, white, 0.95},
        };
    case Junk::folder:
        // The tab spans 0.18 g to 0.42 g and the body reaches 0.28 g, so they overlap by 0.1 g and
        // join without a gap.
        return {
            rect(-0.5 * g, 0.18 * g, 0.46 * g, 0.24 * g, 0.08 * g, color, 1),
            rect(-0.5 * g, -0.4 * g, g, 0.68 * g, 0.1 * g, color, 1),
            rect(-0.5 * g, -0.4 * g, g, 0.5 * g, 0.1 * g, white, 0.25),
        };
    case Junk::archive:
        break;
    }
    return {
        rect(-0.42 * g, -0.55 * g, 0.84 * g, 1.1 * g, 0.12 * g, color, 1),
        rect(-0.14 * g, 0.32 * g, 0.14 * g, 0.12 * g, 0.03 * g, white, 0.9),
        rect(0, 0.14 * g, 0.14 * g, 0.12 * g, 0.03 * g, white, 0.9),
        rect(-0.14 * g, -0.04 * g, 0.14 * g, 0.12 * g, 0.03 * g, white, 0.9),
        rect(-0.12 * g, -0.34 * g, 0.24 * g, 0.2 * g, 0.06 * g, white, 0.9),
    };
}

BrandGeometry::ShadowGeometry BrandGeometry::shadow(double size)
{
    return {0.12, 0.05 * size, 0.03 * size};
}

std::string BrandHeaderText::subtitle(const std::optional<std::string> &version)
{
    // Only a missing version drops the suffix; a present one is appended unchecked.
    if (!version)
        return "Storage cleaner";
    return "Storage cleaner \u00b7 v" + *version;
}

std::optional<std::string> BrandHeaderText::badge(const std::string &availableVersion)
{
    if (availableVersion.empty())
        return std::nullopt;
    return "Update to " + availableVersion;
}
