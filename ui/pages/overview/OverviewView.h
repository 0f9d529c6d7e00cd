#pragma once

#include "core/model/Category.h"

#include <QWidget>
#include <functional>

class AppModel;

// The dashboard. Until it is built this page shows its title only.
class OverviewView : public QWidget {
    Q_OBJECT
public:
    OverviewView(AppModel &model, std::function<void(Category)> select, std::function<void()> smartClean,
                 QWidget *parent = nullptr);
};
