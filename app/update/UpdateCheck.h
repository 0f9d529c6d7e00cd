#pragma once

// What started an update cycle.
enum class UpdateCheck {
    updates,             // the user asked ("Check for Updates…")
    updatesInBackground, // the daily automatic check
    updateInformation    // a silent probe that only wants to know what is there
};
