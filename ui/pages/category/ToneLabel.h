#pragma once

#include <QLabel>

// A label in one of the text colours of the palette in effect (primary or secondary), also
// after the appearance changes.
class ToneLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tone { primary, secondary };
    explicit ToneLabel(Tone tone, const QString &text = {}, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTone();
    Tone tone_;
    bool applying_ = false;
};
