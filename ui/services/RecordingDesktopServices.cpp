#include "ui/services/RecordingDesktopServices.h"

#include "ui/services/FileIconLookup.h"

RecordingDesktopServices *RecordingDesktopServices::install()
{
    auto services = std::make_unique<RecordingDesktopServices>();
    RecordingDesktopServices *recorder = services.get();
    DesktopServices::install(std::move(services));
    return recorder;
}

void RecordingDesktopServices::revealInFileManager(const std::filesystem::path &path)
{
    revealed.push_back(path);
}

void RecordingDesktopServices::copyText(const QString &text)
{
    copied.push_back(text);
}

std::optional<std::filesystem::path> RecordingDesktopServices::chooseFolder(const std::filesystem::path &startPath,
                                                                            QWidget *)
{
    chooseFolderStarts.push_back(startPath);
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

void RecordingDesktopServices::openAccessSettings(FolderAccess::Permission permission, Access::Topic topic, QWidget *)
{
    accessRequests.push_back(permission);
    accessTopics.push_back(topic);
}

void RecordingDesktopServices::openUrl(const QUrl &url)
{
    openedUrls.push_back(url);
}

QIcon RecordingDesktopServices::fileIcon(const std::filesystem::path &path)
{
    iconRequests.push_back(path);
    return path.has_extension() || path.empty() ? FileIconLookup::builtInFile() : FileIconLookup::builtInFolder();
}
