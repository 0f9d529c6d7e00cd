#include "ui/logic/components/ReturnKey.h"

ReturnKey::Press ReturnKey::target(Focus focus, Place place)
{
    switch (focus) {
    case Focus::button:
        return Press::focused;
    case Focus::textField:
        return place == Place::sheet ? Press::defaultButton : Press::nothing;
    case Focus::other:
        return Press::defaultButton;
    }
    return Press::nothing;
}
