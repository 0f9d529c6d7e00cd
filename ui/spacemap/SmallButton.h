#pragma once

#include <QAbstractButton>
#include <string>

// A bordered button at the small control size: an optional symbol and a title on a rounded,
// outlined field.
class SmallButton : public QAbstractButton {
    Q_OBJECT
public:
    SmallButton(const QString &title, std::string symbol, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The size and the painting, shared with list rows that draw such a button themselves.
    static QSizeF sizeFor(const QString &title, bool hasSymbol);
    static void paint(QPainter &painter, const QRectF &rect, const QString &title, const std::string &symbol,
                      const QPalette &palette, bool pressed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
};
