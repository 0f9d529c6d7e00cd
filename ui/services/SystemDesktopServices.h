#pragma once

#include "ui/services/DesktopServices.h"

#include <functional>

// The desktop's own services: D-Bus file manager, Qt clipboard and folder dialog, the window's
// explanation of folder permissions, the icon theme.
class SystemDesktopServices : public DesktopServices {
public:
    // Shows the explanation of a permission over the window `origin` is in. The window installs
    // it, since the sheet that shows it is built above this room; until then (a page shown on
    // its own) the explanation only goes to the log.
    using AccessExplainer =
        std::function<void(FolderAccess::Permission permission, Access::Topic topic, QWidget *origin)>;
    static void setAccessExplainer(AccessExplainer explainer);

    void revealInFileManager(const std::filesystem::path &path) override;
    void copyText(const QString &text) override;
    std::optional<std::filesystem::path> chooseFolder(const std::filesystem::path &startPath,
                                                      QWidget *parent = nullptr) override;
    void openAccessSettings(FolderAccess::Permission permission, Access::Topic topic,
                            QWidget *parent = nullptr) override;
    void openUrl(const QUrl &url) override;
    QIcon fileIcon(const std::filesystem::path &path) override;
};
