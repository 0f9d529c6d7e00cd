#include "ui/pages/category/RichLabel.h"

RichLabel::RichLabel(Tone tone, QWidget *parent)
    : ToneLabel(tone, QString(), parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void RichLabel::setMarkup(const QString &markup)
{
    if (markup == markup_ && !text().isEmpty())
        return;
    markup_ = markup;
    // Split at the "**" marks: odd pieces are bold. Each piece is escaped, so names with "<" or
    // "&" show as written.
    const QStringList pieces = markup.split(QStringLiteral("**"));
    QString html;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString escaped = pieces[i].toHtmlEscaped();
        if (i % 2 == 0)
            html += escaped;
        else if (i + 1 < pieces.size())
            html += QStringLiteral("<b>") + escaped + QStringLiteral("</b>");
        else
            html += QStringLiteral("**") + escaped; // an unmatched mark stays as written
    }
    setText(html);
}
