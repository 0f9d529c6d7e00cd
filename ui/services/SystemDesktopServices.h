#pragma once

#include "ui/services/DesktopServices.h"

// The desktop's own services: D-Bus file manager, Qt clipboard and folder dialog, a sheet over
// the asking window for folder permissions, the icon theme.
class SystemDesktopServices : public DesktopServices {
public:
    void revealInFileManager(const std::filesystem::path &path) override;
    void copyText(const QString &text) override;
    std::optional<std::filesystem::path> chooseFolder(const std::filesystem::path &startPath,
                                                      QWidget *parent = nullptr) override;
    void openAccessSettings(FolderAccess::Permission permission, QWidget *parent = nullptr) override;
    void openUrl(const QUrl &url) override;
    QIcon fileIcon(const std::filesystem::path &path) override;
};
