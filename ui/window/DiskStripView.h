#pragma once

#include <QWidget>

class AppModel;
class TextLabel;
class SizeBar;

// The sidebar's free-space strip: the volume's name, "<free> free" and a bar of the used
// share, warm when the disk is nearly full.
class DiskStripView : public QWidget {
    Q_OBJECT
public:
    explicit DiskStripView(AppModel &model, QWidget *parent = nullptr);

private:
    void refresh();

    AppModel &model_;
    TextLabel *volume_ = nullptr;
    TextLabel *free_ = nullptr;
    SizeBar *bar_ = nullptr;
};
