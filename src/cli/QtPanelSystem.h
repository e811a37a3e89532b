#pragma once
// The CLI's way to the removable disks and the panel write: the editor's drive list
// and file calls.
#include <memory>

#include "Cli.h"
#include "Drives.h"
#include "SystemPanelIo.h"

namespace travo::cli {

class QtPanelSystem : public PanelSystem {
public:
    QtPanelSystem();
    std::vector<Disk> RemovableDisks() override;
    PanelIo& Io() override { return io_; }
    std::filesystem::path BackupFolder() override;
    Stamp Now() override;

private:
    std::unique_ptr<DriveList> drives_;
    SystemPanelIo io_;
};

} // namespace travo::cli
