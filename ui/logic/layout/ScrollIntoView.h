#pragma once

// Where a scroll bar moves to bring a span of its content into view: the span lies at
// [start, end) in the visible area's coordinates (negative above or left of it), the visible
// area is `extent` long and the bar stands at `value`. A span already in view keeps the value;
// one beyond an edge moves just far enough to meet that edge, and one longer than the area
// shows its start.
namespace ScrollIntoView {

int value(int value, int start, int end, int extent);

// As value(), and then on towards `followingEnd` (at or past `end`): what follows the span, such
// as the rows a group shows once it opens under its toggle, comes into view with it, as much of
// it as fits with the span's start still in view.
int valueWithFollowing(int value, int start, int end, int followingEnd, int extent);

} // namespace ScrollIntoView
