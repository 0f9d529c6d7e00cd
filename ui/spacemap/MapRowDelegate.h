#pragma once

#include "ui/logic/spacemap/RowLayout.h"

#include <QIcon>
#include <QStyledItemDelegate>
#include <string>
#include <unordered_map>

struct MapNode;
struct MapRowContext;
class MapListModel;

// Paints the Space Map's rows: an entry's card with its colour swatch, icon, name and tags,
// size bar or loading band, share and size; the smaller items toggle; the empty-folder text.
// Every row has the same height, so the list lays a hundred thousand of them out in no time.
class MapRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MapRowDelegate(const MapRowContext &context, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The parts of an entry row drawn in `cell`.
    RowLayout::Row geometry(const QRectF &cell) const;
    qreal cellHeight() const;

    static const QString allowText;

private:
    RowLayout::Lines lines() const;
    void paintEntry(QPainter &painter, const QStyleOptionViewItem &option, std::size_t position) const;
    void paintToggle(QPainter &painter, const QStyleOptionViewItem &option) const;
    void paintEmpty(QPainter &painter, const QStyleOptionViewItem &option) const;
    QIcon iconFor(const MapNode &node) const;

    const MapRowContext &context_;
    mutable std::unordered_map<std::string, QIcon> icons_; // by kind: folder, bundle, extension
};
