#pragma once
// Copies of what a panel held before a write replaced it: named by the panel and
// the time, kept per panel.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace travo {

// Which panel a copy came from, in Windows-1251.
struct PanelIdentity {
    std::string alias;
    std::string identifier;
};

// A local time to the second.
struct Stamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The panel as its old file and its disk tell it: a protected file's header gives
// alias and identifier; a plain one gives its device name as the alias; where the
// file carries no identifier, the disk's serial stands for it.
PanelIdentity IdentifyPanel(const std::string& oldBytes, const std::string& diskSerial);

// "<alias>_<identifier>_<YYYY-MM-DD_HHMMSS>.ini" in UTF-8 (as paths are named),
// with every character a file name cannot hold replaced. A copy made in the same
// second as another carries "-2", "-3", ... after the time; the first copy ever made
// of a panel carries "_первая": its name, not its time, keeps it, so that a clock set
// back (a change of time zone, summer time ending) cannot make a later copy the first.
std::string BackupFileName(const PanelIdentity& panel, const Stamp& when, int copy = 1,
                           bool first = false);
// "<alias>_<identifier>", the part of the name every copy of the panel shares.
std::string BackupPanelName(const PanelIdentity& panel);

struct BackupName {
    std::string panel; // "<alias>_<identifier>": the copies of one panel share it
    std::string alias, identifier;
    std::string stamp;  // "YYYY-MM-DD_HHMMSS", which sorts as the time does
    int copy = 1;       // the second copy made in the same second is 2, and so on
    bool first = false; // named the panel's first copy
};
// What a backup's file name says; nothing for a name that is no backup's.
std::optional<BackupName> ParseBackupFileName(std::string_view name);

// The copies of one panel, newest first by their names' times.
struct PanelCopies {
    std::string panel, alias, identifier; // as the names say them, UTF-8
    struct Copy {
        std::string name; // the file's
        BackupName parsed;
        // The panel's first copy, kept for good: the one named so, or where no copy is
        // (a folder of copies named otherwise), the oldest.
        bool first = false;
    };
    std::vector<Copy> copies;
};
// The backups among a folder's file names, by panel; the panel with the newest copy
// first. Other names are left out.
std::vector<PanelCopies> ListBackups(const std::vector<std::string>& names);
// "2026-12-11_190542" as "2026-12-11 19:05:42".
std::string StampText(std::string_view stamp);

inline constexpr std::size_t kBackupsKept = 20;
// Of the file names in a backups folder, those to delete so that each panel keeps
// its first copy and the newest `keep` of the others. Other names are never chosen.
std::vector<std::string> BackupsToDelete(const std::vector<std::string>& names,
                                         std::size_t keep = kBackupsKept);

} // namespace travo
