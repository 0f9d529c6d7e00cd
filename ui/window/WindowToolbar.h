#pragma once

#include <QToolBar>

class TextLabel;

// The window's toolbar: the shown page's title on the leading side and the Rescan button at
// the trailing end, on the bar background with a hairline under it.
class WindowToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit WindowToolbar(QWidget *parent = nullptr);

    QAction *rescan() const { return rescan_; }
    void setTitle(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshIcon();

    TextLabel *title_ = nullptr;
    QAction *rescan_ = nullptr;
};
