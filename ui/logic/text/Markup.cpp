/*
 * Cuts a text at pairs of "**" into plain and bold runs, scanning left to right, then joins the
 * runs as HTML, escaping each one before its tags are added.
 */
#include "ui/logic/text/Markup.h"

std::vector<MarkupRun> markupRuns(const QString &markup)
{
    std::vector<MarkupRun> runs;
    const auto push = [&runs](const QString &text, bool bold) {
        if (!text.isEmpty())
            runs.push_back({text, bold});
    };
    const QString mark = QStringLiteral("**");
    qsizetype at = 0;
    while (at < markup.size()) {
        const qsizetype open = markup.indexOf(mark, at);
        const qsizetype close = open < 0 ? -1 : markup.indexOf(mark, open + 2);
        // With no complete pair left, the rest becomes one plain run with its asterisks: "a **b"
        // stays "a **b". This also ends the loop.
        if (open < 0 || close < 0) {
            push(markup.mid(at), false);
            break;
        }
        push(markup.mid(at, open - at), false);
        push(markup.mid(open + 2, close - open - 2), true);
        at = close + 2;
    }
    return runs;
}

QString markupToHtml(const QString &markup)
{
    QString html;
    for (const MarkupRun &run : markupRuns(markup)) {
        const QString escaped = run.text.toHtmlEscaped();
        html += run.bold ? QStringLiteral("<b>") + escaped + QStringLiteral("</b>") : escaped;
    }
    return html;
}
