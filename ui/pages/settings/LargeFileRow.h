#pragma once

#include <QWidget>

class QComboBox;

// The Cleaning tab's picker of the size from which a file counts as large. A stored value
// that is none of the choices selects none; the scans keep using it until one is chosen.
class LargeFileRow : public QWidget {
    Q_OBJECT
public:
    explicit LargeFileRow(QWidget *parent = nullptr);

    QComboBox *picker() const { return picker_; }

private:
    void refresh();

    QComboBox *picker_;
};
