#pragma once

#include <QWidget>

class AppModel;
class QLabel;
class QProgressBar;

// The sidebar's free-space strip: the volume's name, "<free> free" and a bar of the used
// share, warm when the disk is nearly full.
class DiskStripView : public QWidget {
    Q_OBJECT
public:
    explicit DiskStripView(AppModel &model, QWidget *parent = nullptr);

private:
    void refresh();

    AppModel &model_;
    QLabel *volume_ = nullptr;
    QLabel *free_ = nullptr;
    QProgressBar *bar_ = nullptr;
};
