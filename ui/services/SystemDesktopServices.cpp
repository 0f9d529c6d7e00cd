#include "ui/services/SystemDesktopServices.h"

#include "ui/services/FileIconLookup.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>

namespace {

SystemDesktopServices::AccessExplainer &accessExplainer()
{
    static SystemDesktopServices::AccessExplainer explainer;
    return explainer;
}

// A file URL that keeps the path's bytes as they are, whatever their encoding.
QUrl fileUrl(const std::filesystem::path &path)
{
    const QByteArray bytes(path.native().data(), qsizetype(path.native().size()));
    return QUrl(QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(bytes, "/")), QUrl::StrictMode);
}

} // namespace

void SystemDesktopServices::revealInFileManager(const std::filesystem::path &path)
{
    const QUrl url = fileUrl(path);
    const QUrl parent = fileUrl(path.parent_path().empty() ? path : path.parent_path());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(parent);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(url.toEncoded())} << QString();
    // Asked without waiting; when no file manager answers, the parent folder opens instead.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [parent](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        if (done->isError())
            QDesktopServices::openUrl(parent);
    });
}

void SystemDesktopServices::copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<std::filesystem::path> SystemDesktopServices::chooseFolder(const std::filesystem::path &startPath,
                                                                         QWidget *parent)
{
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, QString(), QFile::decodeName(startPath.native().c_str()), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

void SystemDesktopServices::setAccessExplainer(AccessExplainer explainer)
{
    accessExplainer() = std::move(explainer);
}

void SystemDesktopServices::openAccessSettings(FolderAccess::Permission permission, Access::Topic topic,
                                               QWidget *parent)
{
    if (accessExplainer())
        accessExplainer()(permission, topic, parent);
    else
        qInfo().noquote() << QString::fromStdString(Access::permissionExplanation(permission, topic));
}

void SystemDesktopServices::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QIcon SystemDesktopServices::fileIcon(const std::filesystem::path &path)
{
    return FileIconLookup::iconFor(path);
}
