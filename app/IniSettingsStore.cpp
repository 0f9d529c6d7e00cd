#include "app/IniSettingsStore.h"

#include "platform/Home.h"
#include "platform/StoredFile.h"

#include <QStringList>
#include <cstdlib>
#include <filesystem>

namespace {
QString keyString(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
} // namespace

IniSettingsStore::IniSettingsStore(const QString &filePath)
{
    // QSettings opens and reads the file itself, blocking on a pipe and reading a device for
    // ever, so the file is looked at first.
    constexpr std::size_t maximumBytes = 16 * 1024 * 1024;
    const std::filesystem::path location(filePath.toLocal8Bit().toStdString());
    if (StoredFile::check(location, maximumBytes) != StoredFile::State::unusable)
        settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

QString IniSettingsStore::defaultFilePath()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    QString base = (xdg && xdg[0] == '/') ? QString::fromLocal8Bit(xdg)
                                          : QString::fromLocal8Bit(Home::path().c_str()) + QStringLiteral("/.config");
    return base + QStringLiteral("/sorvane/sorvane.conf");
}

std::optional<SettingValue> IniSettingsStore::value(std::string_view key) const
{
    if (!usesFile())
        return memory_.value(key);
    std::lock_guard lock(mutex_);
    const QVariant stored = settings_->value(keyString(key));
    if (!stored.isValid())
        return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return SettingValue(stored.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return SettingValue(static_cast<std::int64_t>(stored.toLongLong()));
    case QMetaType::Double:
        return SettingValue(stored.toDouble());
    case QMetaType::QStringList: {
        std::vector<std::string> list;
        for (const QString &s : stored.toStringList())
            list.push_back(s.toStdString());
        return SettingValue(std::move(list));
    }
    default:
        if (stored.canConvert<QString>())
            return SettingValue(stored.toString().toStdString());
        return std::nullopt;
    }
}

void IniSettingsStore::setValue(std::string_view key, const SettingValue &value)
{
    if (!usesFile()) {
        memory_.setValue(key, value);
        return;
    }
    QVariant converted = std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                QStringList list;
                for (const std::string &s : v)
                    list << QString::fromStdString(s);
                return list;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return QVariant(static_cast<qlonglong>(v));
            } else {
                return QVariant(v);
            }
        },
        value);
    std::lock_guard lock(mutex_);
    settings_->setValue(keyString(key), converted);
    settings_->sync();
}

void IniSettingsStore::remove(std::string_view key)
{
    if (!usesFile()) {
        memory_.remove(key);
        return;
    }
    std::lock_guard lock(mutex_);
    settings_->remove(keyString(key));
    settings_->sync();
}
