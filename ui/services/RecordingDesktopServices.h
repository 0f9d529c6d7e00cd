#pragma once

#include "ui/services/DesktopServices.h"

#include <deque>
#include <vector>

// Desktop services that only record what was asked, for tests and the gallery: nothing opens,
// nothing reaches the clipboard or the D-Bus. The folder chooser answers from `folderAnswers`
// in order (none once the queue is empty, as if cancelled).
class RecordingDesktopServices : public DesktopServices {
public:
    // Installs a fresh recorder as DesktopServices::current() and returns it (owned there).
    static RecordingDesktopServices *install();

    void revealInFileManager(const std::filesystem::path &path) override;
    void copyText(const QString &text) override;
    std::optional<std::filesystem::path> chooseFolder(const std::filesystem::path &startPath,
                                                      QWidget *parent = nullptr) override;
    void openAccessSettings(FolderAccess::Permission permission, Access::Topic topic,
                            QWidget *parent = nullptr) override;
    void openUrl(const QUrl &url) override;
    QIcon fileIcon(const std::filesystem::path &path) override;

    std::vector<std::filesystem::path> revealed;
    std::vector<QString> copied;
    std::vector<std::filesystem::path> chooseFolderStarts;
    std::deque<std::optional<std::filesystem::path>> folderAnswers;
    std::vector<FolderAccess::Permission> accessRequests;
    std::vector<Access::Topic> accessTopics; // one per request, in the same order
    std::vector<QUrl> openedUrls;
    std::vector<std::filesystem::path> iconRequests;
};
