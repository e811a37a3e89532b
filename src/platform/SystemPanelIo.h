#pragma once
// The panel write's side of the system: the drive list tells whether the disk is
// still there, the files are the real ones.
#include "Drives.h"
#include "PanelFiles.h"

namespace travo {

class SystemPanelIo : public PanelFiles {
public:
    explicit SystemPanelIo(DriveList& drives) : drives_(drives) {}

    // The disk as it is now: its root and the volume mounted there.
    static PanelDisk DiskAt(const Drive& drive);

    bool StillThere(const PanelDisk& disk) override;
    std::string DiskSerial(const PanelDisk& disk) override;

private:
    // The removable disk mounted at the root, if the list has one.
    std::optional<Drive> RemovableAt(const std::filesystem::path& root);
    DriveList& drives_;
};

} // namespace travo
