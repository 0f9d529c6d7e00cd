#pragma once

#include "core/model/FolderAccess.h"
#include "ui/components/Card.h"

#include <vector>

class AppModel;
class FlowLayout;
class TextLabel;
class TintedButton;

// The orange card shown while some watched folders cannot be read: how many,
// which (as chips), how to allow them (one button per missing permission) and
// "Check again".
class AccessBanner : public Card {
    Q_OBJECT
public:
    explicit AccessBanner(AppModel &model, QWidget *parent = nullptr);

    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    AppModel &model_;
    std::vector<FolderAccess> shown_;
    TextLabel *title_;
    QWidget *chips_;
    FlowLayout *chipLayout_;
    TintedButton *allowFiles_;
    TintedButton *fullDisk_;
};
