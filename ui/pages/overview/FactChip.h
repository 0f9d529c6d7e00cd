#pragma once

#include <QString>
#include <QWidget>
#include <string>

// One fact about the computer (memory, cores, volume, uptime): its symbol and
// text on a capsule of the brand cyan at 12 %, always at its ideal size.
class FactChip : public QWidget {
    Q_OBJECT
public:
    FactChip(const QString &symbol, const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::string symbol_;
    QString text_;
};
