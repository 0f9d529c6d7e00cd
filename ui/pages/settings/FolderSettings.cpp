#include "ui/pages/settings/FolderSettings.h"

#include "core/model/Preferences.h"
#include "core/scan/ProjectRootPlace.h"
#include "platform/MountPoint.h"
#include "ui/pages/settings/FolderListEditor.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/pages/settings/SettingsHeader.h"

namespace {

// What a scan makes of each project folder: it offers only what a clean would take, so nothing
// of a folder outside the home folder (see Scanner::projectRootPlace).
std::vector<FolderNote> projectFolderNotes(const std::vector<std::string> &folders)
{
    const std::string mountInfo = MountPoint::currentMountInfo();
    std::vector<FolderNote> notes;
    for (const std::string &folder : folders)
        notes.push_back(projectFolderNote(Scanner::projectRootPlace(folder, mountInfo)));
    return notes;
}

} // namespace

FolderSettings::FolderSettings(QWidget *parent)
    : SettingsForm(parent)
{
    setObjectName(QStringLiteral("settings.folders"));
    FormGroup *roots =
        addSection(new SettingsHeader(QStringLiteral("Project folders"),
                                      QStringLiteral("Where Sorvane looks for node_modules, build, Pods and similar."),
                                      "hammer.fill", Tokens::gradient(Category::projects)));
    roots_ = new FolderListEditor(roots,
                                  {Preferences::Key::projectRoots, QStringLiteral("settings.projectRoots"),
                                   QStringLiteral("Every folder in your home (default)"), "house",
                                   QStringLiteral("Add Folder\u2026"), "plus"},
                                  this, projectFolderNotes);

    FormGroup *excluded = addSection(new SettingsHeader(
        QStringLiteral("Never clean"), QStringLiteral("Anything inside these folders is never suggested."),
        "hand.raised.fill", Tokens::gradient(Category::duplicates)));
    excluded_ = new FolderListEditor(excluded,
                                     {Preferences::Key::excludedPaths, QStringLiteral("settings.excludedPaths"),
                                      QStringLiteral("Nothing excluded"), "checkmark.circle",
                                      QStringLiteral("Exclude Folder\u2026"), "minus.circle"},
                                     this);
}
