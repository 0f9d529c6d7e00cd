#pragma once

#include <QWidget>

// The scrolled surface of the Overview: the window background, and the shadow
// of the card given (the hero's), which falls outside that card's own
// rectangle.
class OverviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit OverviewCanvas(QWidget *parent = nullptr);

    void setShadowedCard(QWidget *card) { card_ = card; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *card_ = nullptr;
};
