/*
 * Maps a safety level to a constant record with the label, colour, symbol and description to show
 * for it.
 */
#include "ui/logic/SafetyPresentation.h"

namespace {

const SafetyPresentation safePresentation{"Safe",
                                          {0x33, 0xCC, 0x73},
                                          "checkmark.shield.fill",
                                          "Regenerated automatically. Worst case: the next build is slower."};
const SafetyPresentation cautionPresentation{"Caution",
                                             {0xFF, 0x94, 0x33},
                                             "exclamationmark.triangle.fill",
                                             "Re-downloadable, but big or slow to get back, or holds test data."};
const SafetyPresentation reviewPresentation{
    "Review", {0xFF, 0xCC, 0x33}, "eye.fill", "Your own data or apps. Look before you delete."};

} // namespace

// The returned reference points at an object with static storage, so it stays valid after the
// call.
const SafetyPresentation &presentation(Safety safety)
{
    switch (safety) {
    case Safety::safe:
        return safePresentation;
    case Safety::caution:
        return cautionPresentation;
    // Review shares the final return, so a value outside the three cases is also shown as the
    // level that asks the user to look first.
    case Safety::review:
        break;
    }
    return reviewPresentation;
}
