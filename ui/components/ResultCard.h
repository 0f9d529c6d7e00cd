#pragma once

#include "ui/components/Card.h"

class AppModel;
class GradientButton;
class SymbolLabel;
class QWidget;

// What the last clean achieved and what is left to do about it: a green card built from the
// model's last result, redrawn whenever the model rewrites it. Rows: the measured gain (when
// `showHeadline`), what still lies in the Trash with "Free it now", what went to iCloud, a
// note when the disk reports much less than expected, and one line per failed item.
//
// The card shows itself only while there is a result with something to say, and hides
// otherwise; a presenter that wants it hidden for its own reasons puts it in a container.
class ResultCard : public Card {
    Q_OBJECT
public:
    ResultCard(AppModel &model, bool showHeadline, QWidget *parent = nullptr);

    bool hasContent() const { return hasContent_; }
    // A "Free it now" run started here has not come back yet, or the model is freeing the
    // Trash for someone else.
    bool isFreeing() const;

    // The line of one failure as the card shows it: a warning sign and the text, in orange.
    static SymbolLabel *failureLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void contentChanged();

private:
    void rebuild();
    void freeNow();
    QWidget *trashRow(const QString &text);

    AppModel &model_;
    bool showHeadline_;
    bool freeing_ = false;
    bool hasContent_ = false;
    QWidget *rows_ = nullptr;
};
