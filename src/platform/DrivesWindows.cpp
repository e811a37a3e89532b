// The drive list of Windows: the drive letters and their types.
#include <windows.h>

#include "Drives.h"

namespace travo {
namespace {

// The volume's label and serial ("1A2B-3C4D"), as Explorer shows them; a drive with
// no medium in it has neither.
void VolumeNames(const QString& root, Drive& drive) {
    wchar_t label[MAX_PATH + 1] = {};
    DWORD serial = 0;
    // An empty card reader answers with an error, not with the system's "no disk" box.
    DWORD previous = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous);
    const bool read = GetVolumeInformationW(reinterpret_cast<LPCWSTR>(root.utf16()), label,
                                            MAX_PATH + 1, &serial, nullptr, nullptr, nullptr, 0);
    SetThreadErrorMode(previous, nullptr);
    if (!read) return;
    drive.label = QString::fromWCharArray(label);
    drive.serial = QStringLiteral("%1-%2")
                       .arg(serial >> 16, 4, 16, QLatin1Char('0'))
                       .arg(serial & 0xFFFF, 4, 16, QLatin1Char('0'))
                       .toUpper();
}

class DriveLetters : public DriveList {
public:
    std::vector<Drive> Drives() override {
        std::vector<Drive> drives;
        const DWORD present = GetLogicalDrives();
        for (int i = 0; i < 26; ++i) {
            if (!(present & (1u << i))) continue;
            const QString name = QString(QChar(u'A' + i)) + u':';
            const QString root = name + u'\\';
            DriveKind kind = DriveKind::Other;
            switch (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16()))) {
            case DRIVE_NO_ROOT_DIR: continue;
            case DRIVE_REMOVABLE: kind = DriveKind::Removable; break;
            case DRIVE_FIXED: kind = DriveKind::Fixed; break;
            case DRIVE_REMOTE: kind = DriveKind::Remote; break;
            case DRIVE_CDROM: kind = DriveKind::CdRom; break;
            default: kind = DriveKind::Other; break; // unknown, RAM disk
            }
            drives.push_back({root, name, kind, {}, {}});
            // Only the panel's kind: a network drive may take seconds to answer.
            if (kind == DriveKind::Removable) VolumeNames(root, drives.back());
        }
        return drives;
    }
};

} // namespace

std::unique_ptr<DriveList> SystemDrives() {
    return std::make_unique<DriveLetters>();
}

} // namespace travo
