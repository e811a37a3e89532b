#pragma once
// The drives of a system without drive letters: the root, the home folder and the
// mounted volumes, each classed by what the kernel says of its device.
#include <QStringList>
#include <functional>

#include "Drives.h"

namespace travo {

struct Mount {
    QString root;   // the mount point
    QString device; // "/dev/sdb1", or a name for volumes without one ("tmpfs")
    QString type;   // the file system: "vfat", "nfs4", "iso9660", ...
    QString label = {};
    QString serial = {}; // the file system's UUID, where the system names it
};

class MountedVolumes : public DriveList {
public:
    using MountSource = std::function<std::vector<Mount>()>;
    // sysRoot: where the kernel's /sys is (a test gives a tree of its own); mounts:
    // the mount table (QStorageInfo's when none is given); home: the user's folder.
    MountedVolumes(QString sysRoot, MountSource mounts, QString home);
    std::vector<Drive> Drives() override;

    // The kind of a volume: remote by its file system, a CD by its file system or
    // device, removable when its block device is marked so or hangs on USB.
    DriveKind Classify(const Mount& mount) const;

    static std::vector<Mount> SystemMounts();

private:
    QString sysRoot_;
    MountSource mounts_;
    QString home_;
};

} // namespace travo
