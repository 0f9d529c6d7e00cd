#include "ui/logic/components/KeyboardFocus.h"

bool KeyboardFocus::afterFocusIn(bool before, Qt::FocusReason reason, bool windowKeyboard)
{
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return before;
    return reason != Qt::MouseFocusReason && windowKeyboard;
}
