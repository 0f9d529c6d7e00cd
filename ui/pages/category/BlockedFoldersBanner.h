#pragma once

#include "core/model/Category.h"
#include "core/model/FolderAccess.h"

#include <QWidget>
#include <vector>

class SecondaryButton;
class MarkupLabel;

// The banner over a category whose scan could not read some watched folders: which ones, and
// the two ways out ("Allow…" explains the missing permission, "Check again" reads the access
// again).
class BlockedFoldersBanner : public QWidget {
    Q_OBJECT
public:
    explicit BlockedFoldersBanner(Category category, QWidget *parent = nullptr);

    void setBlocked(const std::vector<FolderAccess> &blocked);
    QString message() const;

signals:
    void allowRequested(FolderAccess::Permission permission);
    void checkAgainRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Category category_;
    std::vector<FolderAccess> blocked_;
    MarkupLabel *message_;
    QString markup_;
    SecondaryButton *allow_;
    SecondaryButton *checkAgain_;
};
