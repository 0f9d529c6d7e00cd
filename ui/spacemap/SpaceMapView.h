#pragma once

#include <QWidget>

class AppModel;

// The Space Map page. Until it is built this page shows its title only.
class SpaceMapView : public QWidget {
    Q_OBJECT
public:
    explicit SpaceMapView(AppModel &model, QWidget *parent = nullptr);
};
