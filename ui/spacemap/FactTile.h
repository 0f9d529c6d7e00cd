#pragma once

#include "ui/logic/spacemap/SystemFacts.h"

#include <QWidget>

class TextLabel;
class SymbolView;

// One tile of the system data strip: the symbol on a tinted square, the figure and its label,
// and an info symbol; the whole tile carries the help text. It asks for the width that shows its
// label whole, so that a strip sharing a narrow row gives a long label ("Swap on disk of …") room
// from the short ones before any label is cut; it can still be given less, and then the label
// is shortened at its end.
class FactTile : public QWidget {
    Q_OBJECT
public:
    explicit FactTile(QWidget *parent = nullptr);
    void setFact(const SystemFacts::Fact &fact);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SystemFacts::Fact fact_;
    QWidget *iconSquare_;
    TextLabel *value_;
    TextLabel *label_;
    SymbolView *info_;
};
