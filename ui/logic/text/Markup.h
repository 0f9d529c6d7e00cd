#pragma once

#include <QString>
#include <vector>

// The window's rich texts: text between a pair of "**" is bold and the asterisks are not
// shown; a "**" without a partner stays as written. Everything else is plain text (names in
// it are never read as markup of any other kind).
struct MarkupRun {
    QString text;
    bool bold = false;
    bool operator==(const MarkupRun &) const = default;
};

// The runs in order; empty runs are left out.
std::vector<MarkupRun> markupRuns(const QString &markup);

// The same as Qt rich text: every run HTML-escaped, bold runs in <b>.
QString markupToHtml(const QString &markup);
