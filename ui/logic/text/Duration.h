#pragma once

#include <QString>

// A length of time in abbreviated units, whole units only and zero units left out ("2d 5h",
// "3h", "45m"), in two allowed units: days and hours, or hours and minutes.
enum class DurationUnits {
    daysHours,
    hoursMinutes,
};

QString abbreviatedDuration(double seconds, DurationUnits units);

// How long the computer has been up: days and hours above one day, else hours and minutes.
// Empty for a negative or unreadable figure.
QString uptimeDuration(double seconds);
