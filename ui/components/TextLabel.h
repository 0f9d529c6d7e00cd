#pragma once

#include "ui/components/Tone.h"
#include "ui/style/TypeScale.h"

#include <QLabel>

// Plain text in one of the named text styles and a tone (primary, secondary, a fixed colour…).
// Always plain text: titles are file names and must never be read as markup. Optionally
// elided (then it takes the width it is given and shortens the text to fit, the full text in
// its tooltip).
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString &text, QFont font, Tone tone = Tones::primary(), QWidget *parent = nullptr);

    void setTone(Tone tone);
    void setFullText(const QString &text);
    QString fullText() const { return fullText_; }
    // Shortens the text to one line with an ellipsis at `mode` when it does not fit.
    void setElideMode(Qt::TextElideMode mode);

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
    bool applying_ = false;
};
