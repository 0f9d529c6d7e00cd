#pragma once

#include <QAbstractListModel>

struct CategoryPageData;

// The page's flat rows for the list view. It carries no data of its own: the delegate and the
// overlays read the page data directly, so a repaint never copies an item.
class CategoryRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CategoryRowsModel(const CategoryPageData &page, QObject *parent = nullptr);

    // Call around every change of the page's rows.
    void beginRebuild();
    void endRebuild();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const CategoryPageData &page_;
};
