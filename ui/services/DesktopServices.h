#pragma once

#include "core/model/Access.h"
#include "core/model/FolderAccess.h"

#include <QIcon>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <optional>

class QWidget;

// What the window asks of the desktop: the file manager, the clipboard, the folder chooser,
// the explanation of a missing folder permission, opening an address, file icons. Views call
// DesktopServices::current(); tests and the gallery install a RecordingDesktopServices so that
// nothing opens a dialog or leaves the process. Main thread only.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Shows the item selected in the file manager (freedesktop ShowItems), else opens its
    // parent folder.
    virtual void revealInFileManager(const std::filesystem::path &path) = 0;
    virtual void copyText(const QString &text) = 0;
    // The folder the user chose, starting at `startPath`; none when cancelled.
    virtual std::optional<std::filesystem::path> chooseFolder(const std::filesystem::path &startPath,
                                                              QWidget *parent = nullptr) = 0;
    // Explains which permission is missing and how to give it (Linux has no privacy pane), over
    // the window `parent` is in; `topic` says whether a blocked folder is in question.
    virtual void openAccessSettings(FolderAccess::Permission permission, Access::Topic topic,
                                    QWidget *parent = nullptr) = 0;
    virtual void openUrl(const QUrl &url) = 0;
    // The icon theme's icon for the file's MIME type; a built-in icon when there is no theme.
    virtual QIcon fileIcon(const std::filesystem::path &path) = 0;

    // The installed services (the desktop's own until something else is installed).
    static DesktopServices &current();
    static void install(std::unique_ptr<DesktopServices> services);
};
