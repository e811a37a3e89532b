/*
 * Answers the panel write's questions from the live drive list. DiskAt records a drive's root and
 * volume; StillThere requires that a removable disk is still at that root and on the same volume;
 * DiskSerial gives that disk's serial, or its label when there is none, in CP1251.
 */
#include "SystemPanelIo.h"

#include "FileWriter.h"
#include "text/Cp1251.h"

namespace travo {

PanelDisk SystemPanelIo::DiskAt(const Drive& drive) {
    const std::filesystem::path root = PathFromQ(drive.root);
    // A volume that cannot be read is stored as 0.
    return {root, VolumeOf(root).value_or(0)};
}

std::optional<Drive> SystemPanelIo::RemovableAt(const std::filesystem::path& root) {
    for (Drive& d : drives_.RemovableDisks()) {
        if (PathFromQ(d.root) == root) return std::move(d);
    }
    return std::nullopt;
}

bool SystemPanelIo::StillThere(const PanelDisk& disk) {
    return RemovableAt(disk.root) && VolumeOf(disk.root) == disk.volume;
}

std::string SystemPanelIo::DiskSerial(const PanelDisk& disk) {
    const auto drive = RemovableAt(disk.root);
    if (!drive) return {};
    const QString serial = drive->serial.isEmpty() ? drive->label : drive->serial;
    return Utf8ToCp1251(serial.toStdString()).value_or(std::string()); // a foreign name: none
}

} // namespace travo
