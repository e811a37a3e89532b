/*
 * Serves PanelSystem from the editor's drive list: the removable disks with their PanelDisk, the
 * backups folder under the program's data, and the local time as a Stamp.
 */
#include "QtPanelSystem.h"

#include <QDateTime>

#include "SafeFile.h"

namespace travo::cli {

// drives_ is declared before io_, so it is built first and io_ can take a reference to it.
QtPanelSystem::QtPanelSystem() : drives_(SystemDrives()), io_(*drives_) {}

std::vector<PanelSystem::Disk> QtPanelSystem::RemovableDisks() {
    std::vector<Disk> disks;
    for (const Drive& d : drives_->RemovableDisks())
        disks.push_back({d.name.toStdString(), d.label.toStdString(), SystemPanelIo::DiskAt(d)});
    return disks;
}

std::filesystem::path QtPanelSystem::BackupFolder() {
    return ProgramDataFolder() / "backups"; // where the editor keeps them too
}

Stamp QtPanelSystem::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

} // namespace travo::cli
