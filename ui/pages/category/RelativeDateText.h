#pragma once

#include "core/model/Date.h"

#include <QString>

// A date relative to now in the window's wording ("3 months ago").
QString relativeDateText(Date date);
