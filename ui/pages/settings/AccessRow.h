#pragma once

#include "core/model/FolderAccess.h"

#include <QWidget>

class SecondaryButton;

// One watched folder on the Permissions tab: its status symbol, icon, name and status line,
// and "Allow…" while it is blocked.
class AccessRow : public QWidget {
    Q_OBJECT
public:
    explicit AccessRow(const FolderAccess &access, QWidget *parent = nullptr);

    // Null while the folder is readable.
    SecondaryButton *allowButton() const { return allow_; }

private:
    SecondaryButton *allow_ = nullptr;
};
