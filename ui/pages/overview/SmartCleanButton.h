#pragma once

#include <QAbstractButton>
#include <cstdint>

class QPainter;

// The hero's Smart Clean button: the sparkles symbol, "Smart Clean" and what it
// stands for, white on the teal gradient. Disabled it is drawn at 55 % opacity.
// Its shadow falls outside its own rectangle, so the card it sits on paints it
// (paintShadow) before its children.
class SmartCleanButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SmartCleanButton(QWidget *parent = nullptr);

    void setSmartSize(std::int64_t bytes);

    // Paints the button's shadow for a button occupying `rect`.
    static void paintShadow(QPainter &painter, const QRectF &rect, bool enabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString caption_;
    mutable QSize sizeHint_; // for caption_, sizedTitle_ and the fonts; invalid: not measured
    mutable QString sizedTitle_;
};
