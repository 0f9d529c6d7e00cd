#pragma once

#include "ui/logic/settings/FolderList.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class FormGroup;
class TextLabel;

// One of the Folders tab's two lists in its section's group: a placeholder while it is
// empty, a row per folder with a remove button, and the add button at the end, which asks
// for a folder starting in the home folder. The list is the tab's own copy from when it was
// built; every add and remove writes the whole list to its setting at once. A list may have a
// note under each row, worked out off the main thread (it reads the file system) and shown when
// it arrives.
class FolderListEditor : public QObject {
    Q_OBJECT
public:
    struct Texts {
        const char *key;
        QString objectPrefix; // "settings.projectRoots"
        QString placeholder;
        const char *placeholderSymbol;
        QString addLabel;
        const char *addSymbol;
    };
    // The notes of the listed folders, in list order; runs on a worker thread.
    using NotesOf = std::function<std::vector<FolderNote>(const std::vector<std::string> &folders)>;

    // Without `notesOf` the rows have no notes.
    FolderListEditor(FormGroup *group, Texts texts, QWidget *dialogParent, NotesOf notesOf = {});

    const std::vector<std::string> &folders() const { return folders_; }

private:
    void rebuild();
    void requestNotes();
    void showNotes(const std::vector<FolderNote> &notes);
    void add();
    void remove(const std::string &folder);
    void store();

    FormGroup *group_;
    Texts texts_;
    QWidget *dialogParent_;
    NotesOf notesOf_;
    std::vector<std::string> folders_;
    // The note label of each row, and which build of the rows the notes on their way are for.
    std::vector<TextLabel *> notes_;
    int build_ = 0;
};
