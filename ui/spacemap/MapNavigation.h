#pragma once

#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <vector>

class BackButton;
class LabeledSwitch;
class QHBoxLayout;
class QScrollArea;
class SmallButton;

// The Space Map's second row: back, the breadcrumbs from "Computer" to the shown folder, the
// "Hidden folders" switch and, inside a folder, "Show in File Manager". It only reports what
// was asked for; the page changes its state.
class MapNavigation : public QWidget {
    Q_OBJECT
public:
    explicit MapNavigation(QWidget *parent = nullptr);

    void setPath(const std::vector<std::filesystem::path> &path);
    void setShowHidden(bool on);

    BackButton *backButton() const { return back_; }
    // The row's last stop for Tab, at its right end: what comes after the row follows it.
    QWidget *lastStop() const;

signals:
    void backRequested();
    void crumbRequested(std::size_t keep);
    void showHiddenToggled(bool on);
    void showInFileManagerRequested();

private:
    BackButton *back_;
    QScrollArea *crumbArea_;
    QWidget *crumbs_;
    QHBoxLayout *crumbLayout_;
    LabeledSwitch *hidden_;
    SmallButton *showInFileManager_;
};
