#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class FormGroup;

// One of the Folders tab's two lists in its section's group: a placeholder while it is
// empty, a row per folder with a remove button, and the add button at the end, which asks
// for a folder starting in the home folder. The list is the tab's own copy from when it was
// built; every add and remove writes the whole list to its setting at once.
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

    FolderListEditor(FormGroup *group, Texts texts, QWidget *dialogParent);

    const std::vector<std::string> &folders() const { return folders_; }

private:
    void rebuild();
    void add();
    void remove(const std::string &folder);
    void store();

    FormGroup *group_;
    Texts texts_;
    QWidget *dialogParent_;
    std::vector<std::string> folders_;
};
