#include "ui/components/MarkupLabel.h"

#include "ui/logic/text/Markup.h"

MarkupLabel::MarkupLabel(const QString &markup, QFont font, Tone tone, QWidget *parent)
    : TextLabel(markupToHtml(markup), font, std::move(tone), parent)
{
    setTextFormat(Qt::RichText);
}

void MarkupLabel::setMarkup(const QString &markup)
{
    setFullText(markupToHtml(markup));
}
