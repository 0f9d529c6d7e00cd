#include "ui/logic/components/KeyHold.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What happens to one key, in order; `counts` is what a press is expected to give.
struct Step {
    enum Kind { press, release, page, forget } kind;
    std::uint64_t at = 0;
    bool autoRepeat = false;
    bool counts = false;
};

Step pressAt(std::uint64_t at, bool counts, bool autoRepeat = false)
{
    return {Step::press, at, autoRepeat, counts};
}
Step releaseAt(std::uint64_t at)
{
    return {Step::release, at};
}
const Step page{Step::page};
const Step lostKeyboard{Step::forget};

// A new press acts wherever it lands; a key held down as a page appears acts on that page only
// once it is let go and pressed again, whichever way the window system sends its repeats.
TEST(KeyHoldTest, OnlyAPressBegunOnThePageShownCounts)
{
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a press, and another after letting go", {pressAt(1000, true), releaseAt(1090), pressAt(1400, true)}},
        {"a hold that began on this page repeats into it",
         {pressAt(1000, true), releaseAt(1500), pressAt(1500, true), pressAt(1533, true, true)}},
        // X11 without Qt noticing: a release and a press at the same moment, not marked.
        {"unmarked repeats after a page",
         {pressAt(1000, true), page, releaseAt(1500), pressAt(1500, false), releaseAt(1533), pressAt(1533, false), page,
          releaseAt(1566), pressAt(1566, false)}},
        {"repeats marked as such", {pressAt(1000, true), page, pressAt(1500, false, true), pressAt(1533, false, true)}},
        // Repeats as presses alone, none let go in between.
        {"presses without a release", {pressAt(1000, true), page, pressAt(1500, false), pressAt(1533, false)}},
        {"the page comes between a repeat's release and its press",
         {pressAt(1000, true), releaseAt(1500), page, pressAt(1500, false)}},
        {"a repeat's press up to 10 ms after its release",
         {pressAt(1000, true), page, releaseAt(1500), pressAt(1510, false)}},
        {"let go, then pressed 11 ms later", {pressAt(1000, true), page, releaseAt(1500), pressAt(1511, true)}},
        {"let go after the page, pressed anew",
         {pressAt(1000, true), page, releaseAt(1200), pressAt(1400, true), releaseAt(1450), pressAt(1450, true)}},
        {"released before the page", {pressAt(1000, true), releaseAt(1080), page, pressAt(1300, true)}},
        // A program's presses carry no time: each is taken as new.
        {"no times known", {pressAt(0, true), page, releaseAt(0), pressAt(0, true), page, pressAt(0, true)}},
        {"no time, marked as a repeat", {pressAt(0, true), page, pressAt(0, false, true)}},
        // Held down while another window had the keyboard.
        {"arrives repeating", {pressAt(1000, false, true), releaseAt(1033), pressAt(1033, false)}},
        {"a press whose release went elsewhere is judged afresh",
         {pressAt(1000, true), page, lostKeyboard, pressAt(5000, true)}},
        {"repeats after the keyboard came back", {lostKeyboard, releaseAt(900), pressAt(900, false)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyHold hold;
        int index = 0;
        for (const Step &step : c.steps) {
            switch (step.kind) {
            case Step::press:
                EXPECT_EQ(hold.press(step.at, step.autoRepeat), step.counts) << "step " << index;
                break;
            case Step::release:
                hold.release(step.at);
                break;
            case Step::page:
                hold.pageAppeared();
                break;
            case Step::forget:
                hold.forget();
                break;
            }
            ++index;
        }
    }
}

} // namespace

// A repeat is told from a new press however the window system sends it, so that what turns with
// a press (a switch, a check box, a row's tick) turns once per press.
TEST(KeyHoldTest, TellsARepeatFromANewPress)
{
    struct Case {
        const char *name;
        std::vector<Step> steps; // each press's `counts` field holds whether it repeats
    };
    const Case cases[] = {
        {"pressed twice", {pressAt(1000, false), releaseAt(1090), pressAt(1400, false)}},
        {"marked repeats", {pressAt(1000, false), pressAt(1500, true, true), pressAt(1533, true, true)}},
        {"unmarked release and press at one moment",
         {pressAt(1000, false), releaseAt(1500), pressAt(1500, true), releaseAt(1533), pressAt(1533, true)}},
        {"presses without a release", {pressAt(1000, false), pressAt(1500, true)}},
        {"pressed again 11 ms after letting go", {pressAt(1000, false), releaseAt(1500), pressAt(1511, false)}},
        {"no times known", {pressAt(0, false), releaseAt(0), pressAt(0, false), pressAt(0, true, true)}},
        // A page that appears changes only whether it counts.
        {"across a page", {pressAt(1000, false), page, releaseAt(1500), pressAt(1500, true)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyHold hold;
        int index = 0;
        for (const Step &step : c.steps) {
            if (step.kind == Step::press) {
                hold.press(step.at, step.autoRepeat);
                EXPECT_EQ(hold.repeating(), step.counts) << "step " << index;
            } else if (step.kind == Step::release) {
                hold.release(step.at);
            } else if (step.kind == Step::page) {
                hold.pageAppeared();
            }
            ++index;
        }
    }
}
