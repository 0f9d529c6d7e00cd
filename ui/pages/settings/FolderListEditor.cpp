#include "ui/pages/settings/FolderListEditor.h"

#include "core/model/Preferences.h"
#include "platform/Home.h"
#include "ui/components/FileIcon.h"
#include "ui/components/PlainButton.h"
#include "ui/components/SymbolLabel.h"
#include "ui/logic/settings/FolderList.h"
#include "ui/pages/settings/ElidedLabel.h"
#include "ui/pages/settings/FormGroup.h"
#include "ui/services/DesktopServices.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>

namespace {
constexpr int folderIconSize = 20;
} // namespace

FolderListEditor::FolderListEditor(FormGroup *group, Texts texts, QWidget *dialogParent)
    : QObject(group)
    , group_(group)
    , texts_(std::move(texts))
    , dialogParent_(dialogParent)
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
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        const std::string folder = folders_[i];
        auto *path = new ElidedLabel(folderDisplayPath(folder));
        path->setObjectName(texts_.objectPrefix + QStringLiteral(".path.%1").arg(i));
        auto *removeButton = new PlainButton(QString(), "xmark.circle.fill", Tones::secondary());
        removeButton->setSymbolSize(16);
        removeButton->setObjectName(texts_.objectPrefix + QStringLiteral(".remove.%1").arg(i));
        connect(removeButton, &PlainButton::clicked, this, [this, folder] { remove(folder); });
        QWidget *row = group_->addRow({new FileIcon(folder, folderIconSize), path}, {removeButton});
        row->setObjectName(texts_.objectPrefix + QStringLiteral(".row.%1").arg(i));
    }
    auto *addButton = new PlainButton(texts_.addLabel, texts_.addSymbol, Tones::accent());
    addButton->setObjectName(texts_.objectPrefix + QStringLiteral(".add"));
    connect(addButton, &PlainButton::clicked, this, &FolderListEditor::add);
    group_->addRow({addButton}, {});
    group_->setUpdatesEnabled(true);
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
