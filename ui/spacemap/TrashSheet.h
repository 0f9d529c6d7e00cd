#pragma once

#include "app/MapNode.h"
#include "ui/sheet/Sheet.h"

class GradientButton;
class SecondaryButton;

// The confirmation before a Space Map entry goes to the Trash: "Move “name” to the Trash?",
// its size and how to get it back, then Cancel or the destructive "Move to Trash". Cancel is
// the default button, so the destructive answer always takes a click or a Tab to it.
class TrashSheet : public Sheet {
    Q_OBJECT
public:
    explicit TrashSheet(const MapNode &node, QWidget *parent = nullptr);

    int sheetWidth() const override { return 440; }
    QAbstractButton *defaultButton() const override;

signals:
    void confirmed();

private:
    SecondaryButton *cancel_;
    GradientButton *confirm_;
};
