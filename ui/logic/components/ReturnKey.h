#pragma once

// What Return (or the keypad's Enter) presses. As Space does, it presses the button, chip or
// row that has the focus; only where the focus is on no button (the sheet's panel, a list, the
// sidebar) does it press the place's default button ("Clean now", "Done", the window's Clean).
namespace ReturnKey {

// What has the keyboard focus when Return comes.
enum class Focus {
    button,    // a button, chip, switch or row that a click presses
    textField, // a widget that edits text
    other,     // anything else: the panel itself, a list, nothing at all
};

// Where the key was typed. A sheet's text field lets Return through to the sheet's default
// button, as a dialog's does; in the window a text field keeps it, since the window's Clean has
// nothing to do with what was typed.
enum class Place { sheet, window };

enum class Press { focused, defaultButton, nothing };

Press target(Focus focus, Place place);

} // namespace ReturnKey
