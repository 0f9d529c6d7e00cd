#include "ui/pages/settings/FolderListEditor.h"

#include "core/model/Preferences.h"
#include "platform/Home.h"
#include "ui/components/FileIcon.h"
#include "ui/components/PlainButton.h"
#include "ui/components/RemovingControl.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/settings/ElidedLabel.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
constexpr int folderIconSize = 20;
} // namespace

FolderListEditor::FolderListEditor(FormGroup *group, Texts texts, QWidget *dialogParent, NotesOf notesOf)
    : QObject(group)
    , group_(group)
    , texts_(std::move(texts))
    , dialogParent_(dialogParent)
    , notesOf_(std::move(notesOf))
    , folders_(Preferences::stringList(texts_.key))
{
    rebuild();
}

void FolderListEditor::rebuild()
{
    group_->setUpdatesEnabled(false);
    group_->clearRows();
    if (folders_.empty()) {
        auto *placeholder = new SymbolLabel(texts_.placeholderSymbol, texts_.placeholder, Type::font(TextStyle::body),
                                            Tones::secondary());
        placeholder->setObjectName(texts_.objectPrefix + QStringLiteral(".placeholder"));
        group_->addRow(placeholder);
    }
    notes_.clear();
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        const std::string folder = folders_[i];
        // The path, and under it the folder's note once it is known.
        auto *texts = new QWidget;
        texts->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *lines = new QVBoxLayout(texts);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(1);
        auto *path = new ElidedLabel(folderDisplayPath(folder), texts);
        path->setObjectName(texts_.objectPrefix + QStringLiteral(".path.%1").arg(i));
        lines->addWidget(path);
        auto *note = new TextLabel(QString(), Type::font(TextStyle::caption), Tones::secondary(), texts);
        note->setObjectName(texts_.objectPrefix + QStringLiteral(".note.%1").arg(i));
        note->setElideMode(Qt::ElideRight);
        note->hide();
        lines->addWidget(note);
        notes_.push_back(note);
        auto *removeButton = new PlainButton(QString(), "xmark.circle.fill", Tones::secondary());
        removeButton->setSymbolSize(16);
        removeButton->setObjectName(texts_.objectPrefix + QStringLiteral(".remove.%1").arg(i));
        RemovingControl::mark(removeButton);
        connect(removeButton, &PlainButton::clicked, this, [this, folder] { remove(folder); });
        QWidget *row = group_->addRow({new FileIcon(folder, folderIconSize), texts}, {removeButton});
        row->setObjectName(texts_.objectPrefix + QStringLiteral(".row.%1").arg(i));
    }
    auto *addButton = new PlainButton(texts_.addLabel, texts_.addSymbol, Tones::accent());
    addButton->setObjectName(texts_.objectPrefix + QStringLiteral(".add"));
    connect(addButton, &PlainButton::clicked, this, &FolderListEditor::add);
    group_->addRow({addButton}, {});
    group_->setUpdatesEnabled(true);
    requestNotes();
}

void FolderListEditor::requestNotes()
{
    ++build_;
    if (!notesOf_ || folders_.empty())
        return;
    QPointer<FolderListEditor> self(this);
    QThreadPool::globalInstance()->start([self, build = build_, folders = folders_, notesOf = notesOf_] {
        std::vector<FolderNote> notes = notesOf(folders);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, build, notes = std::move(notes)] {
                // The editor went, or its rows were built again for another list since.
                if (self && self->build_ == build)
                    self->showNotes(notes);
            },
            Qt::QueuedConnection);
    });
}

void FolderListEditor::showNotes(const std::vector<FolderNote> &notes)
{
    for (std::size_t i = 0; i < notes_.size() && i < notes.size(); ++i) {
        TextLabel *label = notes_[i];
        label->setTone(notes[i].nothingOffered ? Tones::orange() : Tones::secondary());
        label->setFullText(notes[i].text);
        label->setVisible(!notes[i].text.isEmpty());
    }
}

void FolderListEditor::add()
{
    const auto chosen = DesktopServices::current().chooseFolder(Home::path(), dialogParent_);
    if (!chosen || chosen->empty())
        return;
    folders_ = withFolderAdded(std::move(folders_), chosen->native());
    store();
    rebuild();
}

void FolderListEditor::remove(const std::string &folder)
{
    folders_ = withFolderRemoved(std::move(folders_), folder);
    store();
    rebuild();
}

void FolderListEditor::store()
{
    Preferences::set(texts_.key, folders_);
}
