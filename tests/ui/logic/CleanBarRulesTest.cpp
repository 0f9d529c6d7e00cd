/*
 * Runs the clean bar's status text and its button over tables of facts. Both functions take the
 * same CleanBarFacts and work out their result from it alone, so each row is a complete case and
 * the order of the rows doesn't matter. The status picks cleaning first, then scanning, then the
 * summary. The button has two separate outputs, enabled and opacity, which differ while a clean
 * runs.
 */
#include "ui/logic/cleanbar/CleanBarStatus.h"
#include "ui/logic/cleanbar/CleanButtonState.h"

#include <gtest/gtest.h>

namespace {

using Kind = CleanBarStatus::Kind;

// Fills the struct by position, so the order of these parameters must stay that of the fields. The
// two byte counts at the end are easy to swap.
CleanBarFacts facts(bool cleaning, std::size_t scanning, std::size_t selected, std::size_t categories,
                    std::int64_t size, std::int64_t available)
{
    return {cleaning, scanning, selected, categories, size, available};
}

TEST(CleanBarStatusTest, FirstMatchingCaseWins)
{
    struct Case {
        CleanBarFacts facts;
        CleanBarStatus expected;
    };
    // The free space promised is the selected size plus what is available: 2'000'000 + 1'000'000
    // gives 3 MB. The category count is named only from two categories up, and outside the summary
    // the second line stays empty.
    const Case cases[] = {
        {facts(false, 0, 0, 0, 0, 50'000'000'000), {Kind::summary, "0 items selected", "After cleaning: 50 GB free"}},
        // No singular form.
        {facts(false, 0, 1, 1, 2'000'000, 1'000'000), {Kind::summary, "1 items selected", "After cleaning: 3 MB free"}},
        {facts(false, 0, 3, 1, 0, 0), {Kind::summary, "3 items selected", "After cleaning: Zero KB free"}},
        {facts(false, 0, 5, 2, 0, 0),
         {Kind::summary, "5 items selected across 2 categories", "After cleaning: Zero KB free"}},
        {facts(false, 0, 40, 8, 0, 0),
         {Kind::summary, "40 items selected across 8 categories", "After cleaning: Zero KB free"}},
        // Unreadable volume figures: the second line is the selected total alone.
        {facts(false, 0, 2, 1, 7'000'000'000, 0), {Kind::summary, "2 items selected", "After cleaning: 7 GB free"}},
        {facts(false, 3, 12, 2, 5, 5), {Kind::scanning, "Scanning 3 areas\u2026", {}}},
        {facts(false, 1, 0, 0, 0, 0), {Kind::scanning, "Scanning 1 areas\u2026", {}}},
        // Cleaning wins over a scan started meanwhile.
        {facts(true, 8, 4, 2, 5, 5), {Kind::cleaning, "Cleaning\u2026", {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cleanBarStatus(c.facts), c.expected) << c.expected.text.toStdString();
}

TEST(CleanButtonStateTest, EnableAndOpacityRules)
{
    struct Case {
        CleanBarFacts facts;
        bool enabled;
        double opacity;
    };
    // Enabled needs a selection, no scan and no clean. Full opacity needs only the first two, so a
    // running clean keeps the button at 1.0 though it can't be pressed, unless a scan runs too.
    const Case cases[] = {
        {facts(false, 0, 0, 0, 0, 0), false, 0.5},  // nothing selected
        {facts(false, 0, 3, 1, 10, 0), true, 1.0},  // idle with a selection
        {facts(false, 2, 3, 1, 10, 0), false, 0.5}, // preselected while scanning
        {facts(false, 2, 0, 0, 0, 0), false, 0.5},
        {facts(true, 0, 3, 1, 10, 0), false, 1.0}, // a clean disables without fading
        {facts(true, 0, 0, 0, 0, 0), false, 0.5},
        {facts(true, 4, 3, 1, 10, 0), false, 0.5},
    };
    for (const Case &c : cases) {
        const CleanButtonState state = cleanButtonState(c.facts);
        EXPECT_EQ(state.enabled, c.enabled) << c.facts.isCleaning << c.facts.scanningCount << c.facts.selectedCount;
        EXPECT_DOUBLE_EQ(state.opacity, c.opacity)
            << c.facts.isCleaning << c.facts.scanningCount << c.facts.selectedCount;
    }
}

TEST(CleanButtonStateTest, LabelCarriesTheSelectedTotal)
{
    // The label names the selected size even when the button is disabled.
    EXPECT_EQ(cleanButtonState(facts(false, 0, 0, 0, 0, 0)).label, "Clean Zero KB");
    EXPECT_EQ(cleanButtonState(facts(false, 0, 2, 1, 2'500'000'000, 0)).label, "Clean 2.5 GB");
}

} // namespace
