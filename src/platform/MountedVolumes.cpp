/*
 * Lists the drives of a system without drive letters. The root and the home folder come first,
 * then each mount from the mount source, classed by file system type and by the kernel's
 * block-device tree under sysRoot_. The source is the injected function or SystemMounts, which
 * joins QStorageInfo's volumes to UUIDs read from /dev/disk/by-uuid.
 */
#include "MountedVolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <algorithm>
#include <string_view>

namespace travo {
namespace {

QString WithSlash(QString path) {
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

QString WithoutSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

bool IsRemoteType(const QString& type) {
    static constexpr std::u16string_view remote[] = {u"nfs",        u"nfs4",  u"cifs", u"smbfs",
                                                     u"smb3",       u"sshfs", u"9p",   u"afs",
                                                     u"fuse.sshfs", u"davfs", u"ncpfs"};
    return std::find(std::begin(remote), std::end(remote), QStringView(type)) != std::end(remote);
}

QString ReadLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readLine()).trimmed();
}

} // namespace

MountedVolumes::MountedVolumes(QString sysRoot, MountSource mounts, QString home)
    : sysRoot_(std::move(sysRoot)), mounts_(std::move(mounts)), home_(std::move(home)) {
    // An empty std::function falls back to the real mount table, so the default MountSource{} that
    // SystemDrives passes reads the system.
    if (!mounts_) mounts_ = &MountedVolumes::SystemMounts;
}

std::vector<Mount> MountedVolumes::SystemMounts() {
    // The UUIDs by device, as the system's device manager links them.
    QHash<QString, QString> uuids;
    const QDir byUuid(QStringLiteral("/dev/disk/by-uuid"));
    for (const QFileInfo& link : byUuid.entryInfoList(QDir::System | QDir::Files))
        uuids.insert(link.canonicalFilePath(), link.fileName());
    std::vector<Mount> mounts;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid()) continue;
        const QString device = QString::fromLocal8Bit(v.device());
        mounts.push_back({v.rootPath(), device, QString::fromLatin1(v.fileSystemType()), v.name(),
                          uuids.value(QFileInfo(device).canonicalFilePath())});
    }
    return mounts;
}

DriveKind MountedVolumes::Classify(const Mount& mount) const {
    if (IsRemoteType(mount.type)) return DriveKind::Remote;
    if (mount.type == u"iso9660" || mount.type == u"udf") return DriveKind::CdRom;
    if (!mount.device.startsWith(u"/dev/")) return DriveKind::Other; // in memory and the like
    const QString device = QFileInfo(mount.device).canonicalFilePath();
    const QString name = QFileInfo(device.isEmpty() ? mount.device : device).fileName();
    // The name comes from the path after its symlinks are followed, so a link to an sr device also
    // counts as a CD.
    if (name.startsWith(u"sr")) return DriveKind::CdRom;
    // A partition's block device stands below its disk's in /sys.
    QString block = QFileInfo(sysRoot_ + u"/class/block/" + name).canonicalFilePath();
    if (block.isEmpty()) return DriveKind::Fixed;
    // For a partition such as sdb1, /sys/class/block/sdb1 resolves into its disk's folder, so the
    // parent folder holds the disk's removable flag.
    if (QFileInfo::exists(block + u"/partition")) block = QFileInfo(block).path();
    // A removable flag of 1, or a USB bus anywhere in the resolved path, makes the volume
    // removable; a disk that reports 0 but hangs on USB is caught by the path.
    if (ReadLine(block + u"/removable") == u"1" || block.contains(u"/usb"))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

std::vector<Drive> MountedVolumes::Drives() {
    std::vector<Drive> drives;
    // The root and the home folder stand for themselves, whatever is mounted there.
    std::size_t fixedPlaces = 0;
    auto add = [&](const QString& path, DriveKind kind, const Mount& mount) {
        const QString root = WithSlash(path);
        Drive drive{root, WithoutSlash(path), kind, mount.label, mount.serial};
        const auto at = std::find_if(drives.begin(), drives.end(),
                                     [&root](const Drive& d) { return d.root == root; });
        // A new root is appended. Entries below fixedPlaces are never replaced, so a volume
        // mounted on / or on the home folder keeps the Fixed kind and an empty label.
        if (at == drives.end()) {
            drives.push_back(std::move(drive));
        } else if (static_cast<std::size_t>(at - drives.begin()) >= fixedPlaces) {
            // Mounted over an earlier volume: the table lists the one that is seen there
            // last, and only it may be written to.
            *at = std::move(drive);
        }
    };
    add(QStringLiteral("/"), DriveKind::Fixed, {});
    if (!home_.isEmpty()) add(home_, DriveKind::Fixed, {});
    // A home folder of "/" matches the root entry and is not added again, which leaves this count
    // at 1.
    fixedPlaces = drives.size();
    for (const Mount& m : mounts_()) add(m.root, Classify(m), m);
    return drives;
}

} // namespace travo
