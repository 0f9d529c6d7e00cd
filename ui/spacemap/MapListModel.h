#pragma once

#include <QAbstractListModel>
#include <cstddef>

class LevelSnapshot;

// The rows of the Space Map's folder list: the main entries, the smaller items toggle, the
// small entries while that group is open, or the empty-folder text. Rows are read straight off
// the page's level (its split into main and small entries), never copied out: a row is a
// position of the page's shown entries, which the delegate paints from there.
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

    // Takes the level's rows as they are now, the small ones only while `showSmall`: rows
    // changed in place, then rows added or taken away at the end, never a new list, so a view
    // keeps its scroll position and hover, and a level of a hundred thousand entries is not
    // taken in anew for every size that arrives.
    void refresh(bool showSmall);
    Row row(int index) const;
    // The one row that is not an entry (the smaller items toggle or the empty-folder text), or -1.
    int specialRow() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    // The entry's name (display role), for accessibility and tests.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    // What the rows are made of, as last refreshed.
    struct Shape {
        std::size_t main = 0;
        bool toggle = false;
        std::size_t small = 0; // small rows shown
        bool empty = false;
        int count() const { return static_cast<int>(main + (toggle ? 1 : 0) + small + (empty ? 1 : 0)); }
    };

    const LevelSnapshot &level_;
    Shape shape_;
};
