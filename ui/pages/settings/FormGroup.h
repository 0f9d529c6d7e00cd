#pragma once

#include <QWidget>

class QVBoxLayout;

// The rounded box of a grouped form section: its rows stacked with a hairline between
// each two, on the control background with a thin border.
class FormGroup : public QWidget {
    Q_OBJECT
public:
    explicit FormGroup(QWidget *parent = nullptr);

    // Adds `content` as the next row, padded inside the box; returns the row's container.
    QWidget *addRow(QWidget *content);
    // Adds a row of widgets side by side: `leading` items first, then a flexible space, then
    // `trailing`. Returns the row's container.
    QWidget *addRow(std::initializer_list<QWidget *> leading, std::initializer_list<QWidget *> trailing);
    // Removes every row (deleted once control returns to the event loop).
    void clearRows();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *rows_;
};
