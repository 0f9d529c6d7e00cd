#include "ui/logic/welcome/StartScan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(WelcomeStartScan, RecordsSeenClosesThenScansOnlyWhenNothingRanOrRuns)
{
    const struct {
        const char *name;
        bool hasScanned;
        bool scanning;
        std::vector<std::string> steps;
    } cases[] = {
        {"no scan yet", false, false, {"seen", "dismiss", "scan"}},
        {"a scan completed", true, false, {"seen", "dismiss"}},
        {"a scan runs", false, true, {"seen", "dismiss"}},
        {"completed and another runs", true, true, {"seen", "dismiss"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> steps;
        runStartScan({
            .markWelcomeSeen = [&] { steps.push_back("seen"); },
            .dismiss = [&] { steps.push_back("dismiss"); },
            .hasScanned = [&] { return c.hasScanned; },
            .isScanning = [&] { return c.scanning; },
            .scan = [&] { steps.push_back("scan"); },
        });
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}
