#pragma once

#include <QPixmap>
#include <QWidget>

// A picture of how a widget looked, laid over it and fading out to show what replaced it: the
// cross-fade of a page change. Clicks pass through it, and it goes by itself when the fade ends.
class FadingSnapshot : public QWidget {
public:
    // Lays `picture` over `parent` from its top-left corner and fades it out over `durationMs`
    // (at once with motion off).
    static void fadeOut(QPixmap picture, QWidget *parent, int durationMs);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FadingSnapshot(QPixmap picture, QWidget *parent);

    QPixmap picture_;
    qreal opacity_ = 1;
};
