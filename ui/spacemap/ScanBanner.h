#pragma once

#include <QWidget>

class QVariantAnimation;
class Spinner;
class TextLabel;

// The card above the treemap while the shown folder is measured: a spinner, the title and its
// subtitle (first measuring or refreshing cached sizes), the "12 of 40 folders" counter and a
// progress capsule whose fill eases to each new count over 0.4 s while a shine sweeps across it
// every 1.4 s. The shine runs only while the banner is on screen.
class ScanBanner : public QWidget {
    Q_OBJECT
public:
    explicit ScanBanner(QWidget *parent = nullptr);

    void setProgress(int done, int total, bool refreshing);

    // The fill's width now, for a bar `width` wide.
    double fillWidth(double width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRectF barRect() const;

    Spinner *spinner_;
    TextLabel *title_;
    TextLabel *subtitle_;
    TextLabel *counter_;
    QWidget *bar_; // holds the bar's place in the layout; the banner paints it
    QVariantAnimation *fill_;
    QVariantAnimation *shine_;
    int done_ = -1;
    int total_ = 0;
    double shownDone_ = 0; // the fill's count as it eases
    double phase_ = -0.4;
};
