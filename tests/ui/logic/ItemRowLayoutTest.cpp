#include "ui/logic/category/ItemRowLayout.h"

#include <gtest/gtest.h>

namespace {
ItemRowMetrics metrics()
{
    ItemRowMetrics m;
    m.titleLine = 20;
    m.tagHeight = 16;
    m.captionLine = 15;
    m.sizeLine = 24;
    m.checkbox = 16;
    return m;
}

ItemRowContent content()
{
    ItemRowContent c;
    c.titleWidth = 120;
    c.tagWidths = {40, 90};
    c.explanationHeight = 18;
    c.pathWidth = 200;
    c.sizeTextWidth = 70;
    return c;
}
} // namespace

TEST(ItemRowLayout, HeightAddsTheTextColumnOrTheTallerFixedParts)
{
    const auto m = metrics();
    auto c = content();
    // title line 20 + 4 + explanation 18 + 4 + location 15 = 61, plus padding 14 above and below.
    EXPECT_EQ(itemRowHeight(m, c), 89);

    // Three detail lines (15 each, 3 apart) and the button (4 + 15) below the explanation.
    c.detailLines = 3;
    c.detailsButtonWidth = 60;
    EXPECT_EQ(itemRowHeight(m, c), 89 + 4 + 51 + 4 + 15);
    c.detailLines = 5;
    EXPECT_EQ(itemRowHeight(m, c), 89 + 4 + 87 + 4 + 15);

    // A tiny text column: the icon (34) and the size column (24 + 6 + 6 = 36) decide.
    ItemRowContent small;
    small.explanationHeight = 0;
    EXPECT_EQ(itemRowHeight(m, small), 28 + 43);
    ItemRowMetrics big = m;
    big.sizeLine = 60;
    EXPECT_EQ(itemRowHeight(big, small), 28 + 72);
}

TEST(ItemRowLayout, TextWidthIsWhatTheFixedPartsLeave)
{
    const auto m = metrics();
    // 900 - padding 28 - checkbox 16 - icon 34 - size 110 - four gaps and the minimal space (60).
    EXPECT_EQ(itemTextWidth(900, 70, m), 652);
    EXPECT_EQ(itemTextWidth(900, 130, m), 632);
    EXPECT_EQ(itemTextWidth(100, 70, m), ItemRowGeometry::minimumTextWidth);
}

TEST(ItemRowLayout, RectsFollowEachOtherInsideTheCard)
{
    const auto m = metrics();
    auto c = content();
    c.detailLines = 3;
    c.detailsButtonWidth = 60;
    c.lastUsedWidth = 110;
    const QRect card(20, 40, 900, itemRowHeight(m, c));
    const auto r = itemRowLayout(m, c, card);

    EXPECT_EQ(r.checkbox, QRect(34, 63, 16, 16));
    EXPECT_EQ(r.icon, QRect(62, 54, 34, 34));
    EXPECT_EQ(r.title, QRect(108, 54, 120, 20));
    ASSERT_EQ(r.tags.size(), 2u);
    EXPECT_EQ(r.tags[0], QRect(234, 56, 40, 16));
    EXPECT_EQ(r.tags[1], QRect(280, 56, 90, 16));
    EXPECT_EQ(r.explanation, QRect(108, 78, 652, 18));
    ASSERT_EQ(r.details.size(), 3u);
    EXPECT_EQ(r.details[0].top(), 100);
    EXPECT_EQ(r.details[2].top(), 136);
    EXPECT_EQ(r.detailsButton, QRect(108, 155, 60, 15));
    EXPECT_EQ(r.path, QRect(108, 174, 200, 15));
    EXPECT_EQ(r.lastUsed, QRect(314, 174, 110, 15));
    EXPECT_EQ(r.path.bottom() + 1 + ItemRowGeometry::padding, card.bottom() + 1);
    // The size column hugs the trailing edge.
    EXPECT_EQ(r.sizeText, QRect(796, 54, 110, 24));
    EXPECT_EQ(r.sizeBar, QRect(796, 84, 110, 6));
    for (const QRect &part : {r.checkbox, r.icon, r.title, r.explanation, r.detailsButton, r.path, r.sizeBar})
        EXPECT_TRUE(card.contains(part)) << part.x() << "," << part.y();
    EXPECT_LT(r.text.right(), r.sizeText.left());
}

TEST(ItemRowLayout, LongTitleAndPathGiveWayToTagsAndLastUse)
{
    const auto m = metrics();
    auto c = content();
    c.titleWidth = 5000;
    c.pathWidth = 5000;
    c.lastUsedWidth = 100;
    const QRect card(0, 0, 700, itemRowHeight(m, c));
    const auto r = itemRowLayout(m, c, card);
    const int textWidth = itemTextWidth(700, c.sizeTextWidth, m);
    EXPECT_EQ(r.title.width(), textWidth - (6 + 40 + 6 + 90));
    EXPECT_EQ(r.tags.back().right(), r.text.right());
    EXPECT_EQ(r.path.width(), textWidth - 106);
    EXPECT_EQ(r.lastUsed.right(), r.text.right());
    EXPECT_FALSE(r.detailsButton.isValid());
}
