#pragma once

#include "core/model/Category.h"
#include "ui/logic/category/QuickPicks.h"
#include "ui/logic/category/SelectionFigures.h"
#include "ui/style/PaintCache.h"

#include <QWidget>

class QuickPickButton;
class MarkupLabel;
class SelectAllButton;

// The bar over a category's list, pinned to the top while the list scrolls under it: how much
// of the category is selected, "Select all"/"Deselect all" (also Ctrl+A) and the quick picks.
// It only reports presses; the page changes the selection.
class SelectionBar : public QWidget {
    Q_OBJECT
public:
    explicit SelectionBar(Category category, QWidget *parent = nullptr);

    void setFigures(const SelectionFigures &figures);
    CheckState checkState() const;
    QString summary() const;

    // The band's height: the bar and the room around it.
    int bandHeight() const;

signals:
    void selectAllPressed();
    void quickPicked(QuickPickKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Category category_;
    SelectAllButton *selectAll_;
    QuickPickButton *safeOnly_;
    QuickPickButton *stale_;
    QuickPickButton *clear_;
    MarkupLabel *summary_;
    QString summaryMarkup_;
    PaintCache background_;
};
