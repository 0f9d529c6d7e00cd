#pragma once

#include "ui/components/Tone.h"
#include "ui/style/TypeScale.h"

#include <QLabel>

// Plain text in one of the named text styles and a tone (primary, secondary, a fixed colour…).
// Always plain text: titles are file names and must never be read as markup. Optionally
// elided (then it takes the width it is given and shortens the text to fit, the full text in
// its tooltip), or wrapped and cut after a number of lines.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString &text, QFont font, Tone tone = Tones::primary(), QWidget *parent = nullptr);

    void setTone(Tone tone);
    void setFullText(const QString &text);
    QString fullText() const { return fullText_; }
    // Shortens the text to one line with an ellipsis at `mode` when it does not fit.
    void setElideMode(Qt::TextElideMode mode);
    // Wraps the text and ends it with an ellipsis after `lines` lines (0: no limit).
    void setMaximumLines(int lines);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTone();
    void applyText();

    QString fullText_;
    Tone tone_;
    Qt::TextElideMode elide_ = Qt::ElideNone;
    int maximumLines_ = 0;
    bool applying_ = false;
};
