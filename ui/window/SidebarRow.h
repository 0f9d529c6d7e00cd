#pragma once

#include "core/model/Category.h"
#include "ui/logic/sidebar/SidebarTrailing.h"

#include <QAbstractButton>

class TextLabel;
class QWidget;

// One navigation row of the sidebar: the category's icon and title, then a spinner while it
// scans or its total. Clicking it asks for its category; the sidebar says whether it is the
// highlighted row and whether that row shows the sidebar's keyboard focus.
class SidebarRow : public QAbstractButton {
    Q_OBJECT
public:
    SidebarRow(Category category, QWidget *parent = nullptr);

    Category category() const { return category_; }
    void setTrailing(const SidebarTrailing &trailing);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // The focus ring around the row, for a sidebar that has the focus from the keyboard.
    void setFocusShown(bool shown);
    bool showsFocus() const { return focusShown_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Category category_;
    bool highlighted_ = false;
    bool focusShown_ = false;
    TextLabel *total_ = nullptr;
    QWidget *spinner_ = nullptr;
};
