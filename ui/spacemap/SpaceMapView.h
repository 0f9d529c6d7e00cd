#pragma once

#include "ui/logic/spacemap/LevelSnapshot.h"

#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

class AppModel;
class MapListModel;
class QLabel;
class QListView;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTimer;
class QToolButton;
class TreemapView;

// The Space Map page: where the space of the disk goes, level by level, as a treemap and a
// list biggest first, with sizes filled in as the model measures them. The page keeps only
// its view state (the folder path, the hidden-entries switch); everything shown is derived
// from the model's listing of the shown level, at most once per frame.
class SpaceMapView : public QWidget {
    Q_OBJECT
public:
    explicit SpaceMapView(AppModel &model, QWidget *parent = nullptr);

    // The folders opened from the top level, in order (empty: the top level).
    const std::vector<std::filesystem::path> &path() const { return path_; }
    // Opens an entry when it can be opened; anything else is left alone.
    void open(const MapNode &node);
    void goBack();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<std::filesystem::path> current() const;
    void setPath(std::vector<std::filesystem::path> path);
    void scheduleRefresh();
    void refresh();
    void rebuildCrumbs();
    void showContextMenu(const QPoint &at);

    AppModel &model_;
    std::vector<std::filesystem::path> path_;
    bool showHidden_ = true;
    LevelSnapshot level_;
    QTimer *refreshTimer_ = nullptr;
    QToolButton *back_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QLabel *status_ = nullptr;
    QCheckBox *hidden_ = nullptr;
    QPushButton *showInFileManager_ = nullptr;
    QHBoxLayout *crumbs_ = nullptr;
    QLabel *banner_ = nullptr;
    TreemapView *treemap_ = nullptr;
    MapListModel *listModel_ = nullptr;
    QListView *list_ = nullptr;
};
