// The drive list of Windows: the drive letters and their types.
#include <windows.h>

#include "Drives.h"

namespace travo {
namespace {

class DriveLetters : public DriveList {
public:
    std::vector<Drive> Drives() override {
        std::vector<Drive> drives;
        const DWORD present = GetLogicalDrives();
        for (int i = 0; i < 26; ++i) {
            if (!(present & (1u << i))) continue;
            const QString name = QString(QChar('A' + i)) + ':';
            const QString root = name + '\\';
            DriveKind kind = DriveKind::Other;
            switch (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16()))) {
            case DRIVE_NO_ROOT_DIR: continue;
            case DRIVE_REMOVABLE: kind = DriveKind::Removable; break;
            case DRIVE_FIXED: kind = DriveKind::Fixed; break;
            case DRIVE_REMOTE: kind = DriveKind::Remote; break;
            case DRIVE_CDROM: kind = DriveKind::CdRom; break;
            default: kind = DriveKind::Other; break; // unknown, RAM disk
            }
            drives.push_back({root, name, kind});
        }
        return drives;
    }
};

} // namespace

std::unique_ptr<DriveList> SystemDrives() {
    return std::make_unique<DriveLetters>();
}

} // namespace travo
