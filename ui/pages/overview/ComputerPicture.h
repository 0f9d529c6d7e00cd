#pragma once

#include <QWidget>

// The picture of this computer beside its name. No desktop offers a standard
// picture of the machine, so it is drawn: a display with the accent gradient on
// its screen, on a stand.
class ComputerPicture : public QWidget {
    Q_OBJECT
public:
    explicit ComputerPicture(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
