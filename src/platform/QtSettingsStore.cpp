/*
 * Reads settings from QSettings, taking the own place first, and queues writes in pending_ until
 * Commit stores them together. Text passes between the core's Windows-1251 bytes and Qt's Unicode
 * strings; paths pass through UTF-16. Commit tries the shared place and then the own one, and
 * clears the queue only on success, so after a failure the values stay queued for another try.
 */
#include "QtSettingsStore.h"

#include "text/Cp1251.h"

namespace travo {
namespace {

QString Key(const std::string& name) {
    return QString::fromStdString(name);
}

} // namespace

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> settings)
    : shared_(std::move(settings)) {}

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> shared, std::unique_ptr<QSettings> own)
    : shared_(std::move(shared)), own_(std::move(own)) {}

std::unique_ptr<QtSettingsStore> QtSettingsStore::OpenDefault() {
#if defined(Q_OS_WIN)
    return std::make_unique<QtSettingsStore>(
        std::make_unique<QSettings>(
            QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Quorin\\TRAVO418"),
            QSettings::NativeFormat),
        std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorin\\TRAVO418"),
                                    QSettings::NativeFormat));
#else
    return std::make_unique<QtSettingsStore>(
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Quorin"), QStringLiteral("TRAVO418")));
#endif
}

std::pair<const QSettings*, QVariant> QtSettingsStore::Value(const std::string& name) const {
    // The own place wins only when it holds the key; otherwise the shared place's value is
    // returned, which is an invalid QVariant when the key is absent.
    if (own_ && own_->contains(Key(name))) return {own_.get(), own_->value(Key(name))};
    return {shared_.get(), shared_->value(Key(name))};
}

std::optional<std::int32_t> QtSettingsStore::ReadNumber(const std::string& name) {
    const auto [from, v] = Value(name);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // A 32-bit registry number, whatever sign Qt reads it with.
        return static_cast<std::int32_t>(v.toLongLong());
    case QMetaType::QString: {
        // An INI file holds every value as text; the registry holds numbers as numbers.
        if (from->format() != QSettings::IniFormat) return std::nullopt;
        bool ok = false;
        // Text that is not a number, or that lies outside int's range, fails and gives nothing.
        const int n = v.toString().toInt(&ok);
        return ok ? std::optional<std::int32_t>(n) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> QtSettingsStore::ReadText(const std::string& name) {
    const QVariant v = Value(name).second;
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    // Texts the code page cannot hold were never written by this program.
    return Utf8ToCp1251(v.toString().toStdString());
}

std::optional<std::filesystem::path> QtSettingsStore::ReadPath(const std::string& name) {
    const QVariant v = Value(name).second;
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return std::filesystem::path(v.toString().toStdU16String());
}

void QtSettingsStore::WriteNumber(const std::string& name, std::int32_t value) {
    pending_.emplace_back(Key(name), value);
}

void QtSettingsStore::WriteText(const std::string& name, const std::string& value) {
    // Stored as Unicode, so the registry or INI file holds the letters themselves; ReadText
    // converts them back to Windows-1251.
    pending_.emplace_back(Key(name), QString::fromStdString(Cp1251ToUtf8(value)));
}

void QtSettingsStore::WritePath(const std::string& name, const std::filesystem::path& value) {
    pending_.emplace_back(Key(name), QString::fromStdU16String(value.u16string()));
}

bool QtSettingsStore::Store(QSettings& settings) const {
    // A place that cannot be written, such as a key without the needed rights, is refused before
    // any value is set.
    if (!settings.isWritable()) return false;
    for (const auto& [name, value] : pending_) settings.setValue(name, value);
    settings.sync();
    // sync() flushes the values, and its status tells whether they reached the store.
    return settings.status() == QSettings::NoError;
}

bool QtSettingsStore::Commit() {
    if (Store(*shared_)) {
        if (own_) {
            // Only this commit's keys are removed; other keys held in own still shadow their
            // shared values.
            for (const auto& entry : pending_) own_->remove(entry.first);
            own_->sync();
        }
    } else if (!own_ || !Store(*own_)) {
        return false;
    }
    pending_.clear();
    return true;
}

} // namespace travo
