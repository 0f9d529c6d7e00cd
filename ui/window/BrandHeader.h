#pragma once

#include <QWidget>

class UpdateManager;
class QSpacerItem;
class QVBoxLayout;
class UpdateBadge;

// The block at the top of the sidebar: the brand mark at 38, the wordmark, the subtitle with
// the version and, while an update is known, the red badge that starts the update check.
class BrandHeader : public QWidget {
    Q_OBJECT
public:
    explicit BrandHeader(UpdateManager &updates, QWidget *parent = nullptr);

    UpdateBadge *badge() const { return badge_; }

private:
    void refresh();

    UpdateManager &updates_;
    UpdateBadge *badge_;
    QVBoxLayout *column_;
    QSpacerItem *badgeSpace_;
};
