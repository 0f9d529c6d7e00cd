/*
 * Decides by the holder alone, except that the focus on Clean stays only when the new page keeps
 * the bar.
 */
#include "ui/logic/window/RouteFocus.h"

RouteFocus::Move RouteFocus::after(Holder holder, bool cleanBarStays)
{
    switch (holder) {
    case Holder::sidebar:
    case Holder::toolbar:
        return Move::stay;
    case Holder::cleanBar:
        return cleanBarStays ? Move::stay : Move::enterPage;
    case Holder::sheet:
        return Move::enterPageWhenSheetCloses;
    case Holder::page:
    case Holder::nothing:
        return Move::enterPage;
    }
    return Move::stay;
}
