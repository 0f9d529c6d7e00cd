#pragma once

#include <cstdint>

// One key that confirms (Return, Enter, Space), as the application has seen it go down and up,
// for the rule that a page or sheet page that appears takes only presses that begin after it
// appeared: a key already held when it came keeps repeating into it, and those repeats are not
// the user's answer to it.
//
// A held key repeats as presses the toolkit marks as repeats, but not always: on X11 a repeat is
// a release and a press at the same moment, which Qt recognises only when both are already
// queued, so with a busy main thread they arrive as an ordinary release and press. Such a pair
// is told from a real release and a new press by its times.
class KeyHold {
public:
    // The most a repeat's press comes after its release; the window systems give both the same
    // time, and a person cannot let go of a key and press it again this fast.
    static constexpr std::uint64_t repeatGapMs = 10;

    // A press at `at` (window-system milliseconds; 0 when unknown, as for a press a program
    // made, which is new unless marked as a repeat). Whether it counts: a new press does, and so
    // does a repeat of a hold that began on the page shown now.
    bool press(std::uint64_t at, bool autoRepeat);
    // Whether the last press repeats the key held down, marked as a repeat or not: a switch or a
    // check box turns once per press, not again at every repeat.
    bool repeating() const { return repeating_; }
    void release(std::uint64_t at);
    // A page or a sheet page appeared: the hold under way, if any, began before it.
    void pageAppeared() { fromBefore_ = true; }
    // The application lost the keyboard: what the key does meanwhile goes elsewhere, so what
    // follows is judged afresh.
    void forget() { *this = KeyHold(); }

private:
    bool continuesHold(std::uint64_t at, bool autoRepeat) const;

    bool down_ = false;
    bool repeating_ = false;
    std::uint64_t at_ = 0; // the time of its last press or release
    // The hold began before the page shown now appeared. True until a press is seen: a key that
    // arrives repeating was pressed before the application had the keyboard.
    bool fromBefore_ = true;
};
