#pragma once

#include "ui/logic/spacemap/HeaderText.h"

#include <QWidget>

class Spinner;
class TextLabel;

// The line under the header's figure: a small bar and "measuring P of C" while entries wait
// for their size, a spinner and "Updating sizes…" while cached sizes are refreshed, else the
// summary.
class MapStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit MapStatusLine(QWidget *parent = nullptr);
    void setStatus(const HeaderText::Status &status);
    const HeaderText::Status &status() const { return status_; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HeaderText::Status status_;
    QWidget *bar_; // the measuring bar's place; painted here
    Spinner *spinner_;
    TextLabel *text_;
};
