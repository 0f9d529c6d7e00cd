#pragma once

#include "core/model/Category.h"

#include <QWidget>

class AppModel;

// One scan category's page. Until it is built this page shows the category's title only.
class CategoryView : public QWidget {
    Q_OBJECT
public:
    CategoryView(AppModel &model, Category category, QWidget *parent = nullptr);
};
