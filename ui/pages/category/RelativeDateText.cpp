#include "ui/pages/category/RelativeDateText.h"

#include <chrono>

// Stand-in until the shared relative-date wording lands.
QString relativeDateText(Date date)
{
    const auto days =
        std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now() - date).count() / 24;
    return QString::number(days) + QStringLiteral(" days ago");
}
