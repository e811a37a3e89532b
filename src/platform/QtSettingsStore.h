#pragma once
// The settings store on QSettings: the registry key on Windows, an INI file in the
// user's configuration folder elsewhere.
#include <QSettings>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "files/Settings.h"

namespace travo {

class QtSettingsStore : public SettingsStore {
public:
    // One place, read and written.
    explicit QtSettingsStore(std::unique_ptr<QSettings> settings);
    // The same settings in two places: `shared`, where they belong and every user of the
    // machine finds them, and `own`, which takes a save that `shared` refuses (a key
    // under HKEY_LOCAL_MACHINE needs administrator rights). A value `own` holds is read
    // first; a save that `shared` takes removes it from `own`, so it shadows nothing.
    QtSettingsStore(std::unique_ptr<QSettings> shared, std::unique_ptr<QSettings> own);

    // HKEY_LOCAL_MACHINE\Software\Quorin\TRAVO418, else the same key under
    // HKEY_CURRENT_USER; or Quorin/TRAVO418.ini.
    static std::unique_ptr<QtSettingsStore> OpenDefault();

    std::optional<std::int32_t> ReadNumber(const std::string& name) override;
    std::optional<std::string> ReadText(const std::string& name) override;
    std::optional<std::filesystem::path> ReadPath(const std::string& name) override;
    void WriteNumber(const std::string& name, std::int32_t value) override;
    void WriteText(const std::string& name, const std::string& value) override;
    void WritePath(const std::string& name, const std::filesystem::path& value) override;
    // Writes into `shared`, else into `own`; false when neither takes the values.
    bool Commit() override;

private:
    // The place a value is read from, and the value.
    std::pair<const QSettings*, QVariant> Value(const std::string& name) const;
    bool Store(QSettings& settings) const;

    std::unique_ptr<QSettings> shared_;
    std::unique_ptr<QSettings> own_;
    std::vector<std::pair<QString, QVariant>> pending_;
};

} // namespace travo
