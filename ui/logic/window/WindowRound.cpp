#include "ui/logic/window/WindowRound.h"

#include <algorithm>
#include <numeric>

namespace {

// The indexes of `places` in the order of the round: part by part, each in chain order.
std::vector<int> roundOrder(const std::vector<WindowRound::Place> &places)
{
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places[a].part < places[b].part; });
    return order;
}

bool mayTake(const WindowRound::Place &place, bool leaving)
{
    const bool ownersOnly = place.part == WindowRound::Part::toolbar || place.part == WindowRound::Part::cleanBar;
    return place.stop && !(leaving && (ownersOnly || place.removes));
}

} // namespace

int WindowRound::next(const std::vector<Place> &places, int from, bool forward, bool leaving)
{
    const std::vector<int> order = roundOrder(places);
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return -1;
    const auto at = std::find(order.begin(), order.end(), from);
    // From nowhere: the round starts just before its first place (or after its last).
    int position = at == order.end() ? (forward ? -1 : count) : static_cast<int>(at - order.begin());
    for (int step = 0; step < count; ++step) {
        position = ((forward ? position + 1 : position - 1) % count + count) % count;
        if (mayTake(places[order[position]], leaving))
            return order[position];
    }
    return -1;
}

int WindowRound::first(const std::vector<Place> &places, Part part)
{
    for (const int index : roundOrder(places)) {
        if (places[index].part == part && places[index].stop)
            return index;
    }
    return -1;
}
