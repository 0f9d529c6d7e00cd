#pragma once

#include "platform/OpenBeneath.h"

#include <gtest/gtest.h>
#include <string>

// The two ways OpenBeneath goes down to a folder: through the kernel's openat2, or one component
// at a time as where openat2 is refused (older kernels, some container profiles). Tests of the
// way to a location run over both (a parameter of `true` for openat2), each test with its own
// setting, put back when it ends.
class OpenWay {
public:
    explicit OpenWay(bool useOpenat2)
        : previous_(OpenBeneath::useOpenat2(useOpenat2))
    {
    }
    ~OpenWay() { OpenBeneath::useOpenat2(previous_); }
    OpenWay(const OpenWay &) = delete;
    OpenWay &operator=(const OpenWay &) = delete;

    // The name of a test's parameter in its test name: "openat2" or "stepwise".
    static std::string name(const ::testing::TestParamInfo<bool> &info) { return info.param ? "openat2" : "stepwise"; }

private:
    bool previous_;
};
