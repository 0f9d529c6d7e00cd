#pragma once

#include <QString>

// Why an update cycle ended without an update.
struct UpdateError {
    enum Code {
        feedUnreadable = 1000, // the feed came back but is not one we can read
        noUpdateFound = 1001,  // the feed offers nothing newer than this build
        feedUnreachable = 2001 // network failure, time-out or an HTTP error status
    };
    int code = 0;
    QString message;
};
