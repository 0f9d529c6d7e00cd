/*
 * Pins the numbers behind the brand mark: the mapping from design units to a drawn mark, the
 * pieces each glyph is built from, and the header's short texts. The mapping is checked from known
 * positions on a mark of size 740 and once at size 38, so a changed constant shows up as a shifted
 * point. The tests share no state.
 */
#include "ui/logic/brand/BrandGeometry.h"

#include <gtest/gtest.h>

TEST(BrandGeometry, GlyphCentresLandWhereTheDesignPutsThemOnA740Mark)
{
    // Paired with junk by index, so both must keep the same order and length.
    const QPointF expected[] = {{188, 618}, {552, 608}, {370, 630}, {276, 698}, {470, 704}};
    for (std::size_t i = 0; i < BrandGeometry::junk.size(); ++i) {
        const QPointF view = BrandGeometry::toView(BrandGeometry::junk[i].centre, 740);
        EXPECT_DOUBLE_EQ(view.x(), expected[i].x()) << i;
        EXPECT_DOUBLE_EQ(view.y(), expected[i].y()) << i;
    }
    // Stroke ends (centre +- half the line width), arc top and tip bottoms.
    const double half = BrandGeometry::magnetLineWidth / 2;
    // At size 740 the expected values fix the mapping: x loses 142 and y is flipped to 870 - y.
    // With a half width of 65, 330 - 65 - 142 = 123 and 870 - (782 + 65) = 23.
    EXPECT_DOUBLE_EQ(BrandGeometry::toView({330 - half, 0}, 740).x(), 123);
    EXPECT_DOUBLE_EQ(BrandGeometry::toView({694 + half, 0}, 740).x(), 617);
    EXPECT_DOUBLE_EQ(BrandGeometry::toView({512, 782 + half}, 740).y(), 23);
    EXPECT_DOUBLE_EQ(BrandGeometry::toView({0, BrandGeometry::poleTips[0].top()}, 740).y(), 490);
    // A 38-point mark scales every unit by 38/740 and casts a 1.9 shadow 1.14 down.
    EXPECT_DOUBLE_EQ(BrandGeometry::toView({742, 870}, 38).x(), 38.0 * 600 / 740);
    EXPECT_DOUBLE_EQ(BrandGeometry::shadow(38).blur, 1.9);
    EXPECT_NEAR(BrandGeometry::shadow(38).offsetY, 1.14, 1e-12);
}

TEST(BrandGeometry, GlyphPiecesFollowTheirTable)
{
    using Shape = BrandGeometry::Piece::Shape;
    const auto document = BrandGeometry::parts(BrandGeometry::Junk::document, 100, 0x38BDF8);
    ASSERT_EQ(document.size(), 4u);
    EXPECT_EQ(document[0].rect, QRectF(-50, -62, 100, 124));
    EXPECT_EQ(document[0].color, 0x38BDF8u);
    EXPECT_EQ(document[1].shape, Shape::triangle);
    // The sheet is centred on the origin and 124 high, so its edges lie at -62 and 62 and this
    // corner sits on one of them.
    EXPECT_EQ(document[1].points[0], QPointF(14, 62));
    EXPECT_DOUBLE_EQ(document[1].opacity, 0.5);
    const auto ring = BrandGeometry::parts(BrandGeometry::Junk::ringTile, 100, 0xF472B6);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[1].shape, Shape::ring);
    EXPECT_DOUBLE_EQ(ring[1].radius - ring[1].lineWidth / 2, 15); // covers radii 15 to 25
    EXPECT_EQ(BrandGeometry::parts(BrandGeometry::Junk::folder, 100, 0).size(), 3u);
    const auto archive = BrandGeometry::parts(BrandGeometry::Junk::archive, 100, 0);
    ASSERT_EQ(archive.size(), 5u);
    EXPECT_EQ(archive[4].rect, QRectF(-12, -34, 24, 20));
}

TEST(BrandHeaderText, SubtitleAndBadge)
{
    EXPECT_EQ(BrandHeaderText::subtitle(std::string("1.0.0")), "Storage cleaner \u00b7 v1.0.0");
    // Without a version the separator goes as well.
    EXPECT_EQ(BrandHeaderText::subtitle(std::nullopt), "Storage cleaner");
    EXPECT_EQ(BrandHeaderText::badge("2.1"), std::optional<std::string>("Update to 2.1"));
    EXPECT_EQ(BrandHeaderText::badge(""), std::nullopt);
}
