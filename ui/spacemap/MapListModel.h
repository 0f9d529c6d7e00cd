#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <vector>

class LevelSnapshot;

// The rows of the Space Map's folder list: the main entries, the smaller items toggle, the
// small entries while that group is open, or the empty-folder text. Rows point at positions of
// the page's shown entries; the delegate paints them from there.
class MapListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind {
        entry,
        toggle,
        empty,
    };
    struct Row {
        Kind kind = Kind::entry;
        std::size_t position = 0; // into the shown entries, for Kind::entry
        bool operator==(const Row &) const = default;
    };

    explicit MapListModel(const LevelSnapshot &level, QObject *parent = nullptr);

    // Takes the new rows as rows changed in place, then rows added or taken away at the end,
    // never as a new list: a view keeps its scroll position, hover and press, and a level of a
    // hundred thousand entries is not taken in anew for every size that arrives.
    void setRows(std::vector<Row> rows);
    const Row &row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    const std::vector<Row> &rows() const { return rows_; }
    // The one row that is not an entry (the smaller items toggle or the empty-folder text), or -1.
    int specialRow() const { return special_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // The entry's name (display role), for accessibility and tests.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const LevelSnapshot &level_;
    std::vector<Row> rows_;
    int special_ = -1;
};
