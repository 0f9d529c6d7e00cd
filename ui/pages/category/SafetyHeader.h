#pragma once

#include "core/model/Safety.h"

#include <QWidget>
#include <cstddef>
#include <cstdint>

class QLabel;
class TextButton;

// The header of one safety group on a category page: the level's symbol and name, the group's
// count and size, its description as a tooltip, and a button that selects the whole group (or
// deselects it when all of it is selected). It only reports the press; the page changes the
// selection.
class SafetyHeader : public QWidget {
    Q_OBJECT
public:
    explicit SafetyHeader(Safety safety, QWidget *parent = nullptr);

    Safety safety() const { return safety_; }
    void setGroup(std::size_t count, std::int64_t bytes, bool allSelected);
    QString buttonTitle() const;

signals:
    void buttonPressed(Safety safety);

private:
    Safety safety_;
    QLabel *figures_;
    TextButton *button_;
};
