#pragma once

#include "platform/ForegroundTurn.h"

// One of the places beside the window's thread, held for one piece of bulk work (a walk, an
// order) from its making to its end (see ForegroundTurn::takePlace).
class ForegroundPlace {
public:
    ForegroundPlace() { ForegroundTurn::takePlace(); }
    ~ForegroundPlace() { ForegroundTurn::leavePlace(); }
    ForegroundPlace(const ForegroundPlace &) = delete;
    ForegroundPlace &operator=(const ForegroundPlace &) = delete;
};
