#pragma once

class QPushButton;

namespace StandardButton {

// Gives a stock push button the breathing room of the sheet's capsule buttons: padded around
// its label and as tall as the text needs with 6 points above and below.
void fit(QPushButton *button);

} // namespace StandardButton
