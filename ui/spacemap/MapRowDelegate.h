#pragma once

#include "ui/logic/spacemap/RowLayout.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/style/ShapedTextCache.h"

#include <QIcon>
#include <QStyledItemDelegate>
#include <optional>
#include <string>
#include <unordered_map>

struct MapNode;
struct MapRowContext;
class MapListModel;

// Paints the Space Map's rows: an entry's card with its colour swatch, icon, name and tags,
// size bar or loading band, share and size; the smaller items toggle; the empty-folder text.
// Every entry row has the same height, so the list places a hundred thousand of them by arithmetic.
class MapRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MapRowDelegate(const MapRowContext &context, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Help texts of the name line: a tag's (Partly measured) and the note's symbol's. Nowhere
    // else on a row, so the pointer resting on a name or a bar shows nothing.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The parts of an entry row drawn in `cell`.
    RowLayout::Row geometry(const QRectF &cell) const;
    // The heights of the rows, each with the gap below it: an entry's, the smaller items
    // toggle's, and the empty-folder text's in a list `width` wide (the text wraps).
    qreal cellHeight() const;
    int toggleCellHeight() const;
    int emptyCellHeight(int width) const;
    // Where the name, the tags and the note's symbol of the entry at `position` go in `cell`;
    // `shownName` receives the name as elided to fit.
    RowLayout::NameLine nameLine(const QRectF &cell, std::size_t position, QString *shownName = nullptr) const;
    // The help text at `point` of the entry row at `position` drawn in `cell`, and the spot
    // that has it; an empty text where there is none.
    QString helpAt(const QRectF &cell, std::size_t position, const QPointF &point, QRectF *spot = nullptr) const;

    static const QString allowText;

private:
    struct Measures {
        QFont nameFont;
        RowLayout::Lines lines;
        QSizeF allow; // the "Allow" button's size
    };
    const Measures &measures() const;
    RowLayout::Lines lines() const;
    std::vector<RowPresentation::Tag> tagsOf(const MapNode &node) const;
    RowLayout::NameLine nameLine(const MapNode &node, const QRectF &line, const std::vector<RowPresentation::Tag> &tags,
                                 QString *shownName = nullptr) const;
    void paintEntry(QPainter &painter, const QStyleOptionViewItem &option, std::size_t position) const;
    void paintToggle(QPainter &painter, const QStyleOptionViewItem &option) const;
    void paintEmpty(QPainter &painter, const QStyleOptionViewItem &option) const;
    QIcon iconFor(const MapNode &node) const;
    // Where the empty-folder text wraps inside its cell.
    static QRectF emptyTextRoom(const QRectF &cell);

    // Draws `text`, shaped once, in `rect`: centred vertically, at its left or right edge.
    void drawLine(QPainter &painter, const QRectF &rect, const QString &text, bool right) const;

    const MapRowContext &context_;
    mutable std::unordered_map<std::string, QIcon> icons_; // by kind: folder, bundle, extension
    // Rows repaint many times a second while a level is measured, mostly with the same names.
    mutable ShapedTextCache texts_;
    mutable std::optional<Measures> measures_;
};
