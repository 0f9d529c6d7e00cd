#pragma once

#include <QAbstractButton>
#include <QColor>

// A button without border or background: its text alone, in one colour.
class TextButton : public QAbstractButton {
    Q_OBJECT
public:
    TextButton(const QColor &color, const QFont &font, QWidget *parent = nullptr);

    void setTitle(const QString &title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
};
