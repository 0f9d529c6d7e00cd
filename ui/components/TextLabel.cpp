/*
 * Shows plain text in a colour computed from the surrounding palette, shortened if asked to. The
 * full text is kept apart from what QLabel holds, and applyText() derives the shown text from it
 * whenever the text, font, mode or relevant width changes. applyTone() likewise writes the
 * computed colour into the label's palette.
 */
#include "ui/components/TextLabel.h"

#include "ui/components/TextFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

TextLabel::TextLabel(const QString &text, QFont font, Tone tone, QWidget *parent)
    : QLabel(parent)
    , fullText_(text)
    , tone_(std::move(tone))
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    applyTone();
    applyText();
}

void TextLabel::setTone(Tone tone)
{
    tone_ = std::move(tone);
    applyTone();
}

void TextLabel::setFullText(const QString &text)
{
    fullText_ = text;
    applyText();
}

void TextLabel::setElideMode(Qt::TextElideMode mode)
{
    elide_ = mode;
    if (elide_ != Qt::ElideNone) {
        setWordWrap(false);
        // Ignored lets the layout make the label narrower than its text, which is what gives
        // elision something to do.
        setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    }
    applyText();
}

void TextLabel::setMaximumLines(int lines)
{
    maximumLines_ = lines;
    if (lines > 0) {
        setWordWrap(true);
        QSizePolicy policy = sizePolicy();
        // Layouts read this flag from the size policy, so overriding hasHeightForWidth() alone
        // would not make them ask for the height.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    applyText();
    updateGeometry();
}

bool TextLabel::hasHeightForWidth() const
{
    return maximumLines_ > 0 || QLabel::hasHeightForWidth();
}

int TextLabel::heightForWidth(int width) const
{
    if (maximumLines_ <= 0)
        return QLabel::heightForWidth(width);
    const QMargins m = contentsMargins();
    // Counts lines of the full text, as the label's own text may already be cut for another width.
    // With a limit of 3, text wrapping into 5 lines gets the height of 3; empty text counts 0
    // lines but still gets the height of one.
    const int lines = std::min(maximumLines_, TextFit::lineCount(fullText_, font(), width - m.left() - m.right()));
    return std::max(1, lines) * QFontMetrics(font()).lineSpacing() + m.top() + m.bottom();
}

QSize TextLabel::minimumSizeHint() const
{
    if (elide_ == Qt::ElideNone)
        return QLabel::minimumSizeHint();
    return {0, QLabel::minimumSizeHint().height()};
}

void TextLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyTone();
    if (event->type() == QEvent::FontChange)
        applyText();
}

void TextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Unshortened text does not depend on the width, so it is left alone.
    if (elide_ != Qt::ElideNone || maximumLines_ > 0)
        applyText();
}

void TextLabel::applyTone()
{
    // The tone is taken from the palette this label inherits, not from its own, which holds
    // the previous result.
    if (applying_ || !tone_)
        return;
    // setPalette() below sends a PaletteChange that comes back here through changeEvent(); the
    // flag ends that recursion.
    applying_ = true;
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette own = palette();
    const QColor color = tone_(inherited);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::WindowText, color);
        own.setColor(group, QPalette::Text, color);
    }
    setPalette(own);
    applying_ = false;
}

void TextLabel::applyText()
{
    // A line limit takes precedence over the elide mode.
    if (maximumLines_ > 0) {
        const QString shown = TextFit::clamped(fullText_, font(), std::max(1, contentsRect().width()), maximumLines_);
        QLabel::setText(shown);
        // The tooltip is cleared once the whole text fits again.
        setToolTip(shown == fullText_ ? QString() : fullText_);
        return;
    }
    if (elide_ == Qt::ElideNone) {
        QLabel::setText(fullText_);
        return;
    }
    const QString shown = fontMetrics().elidedText(fullText_, elide_, std::max(0, width()));
    QLabel::setText(shown);
    setToolTip(shown == fullText_ ? QString() : fullText_);
}
