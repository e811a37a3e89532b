// The drives of a system without drive letters, over a /sys tree and a mount table
// of the test's own: which volumes are removable, fixed, remote, CDs or in memory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "MountedVolumes.h"
#include "TempDir.h"

using namespace travo;

namespace {

// A /sys with the disks the cases name: block devices under their buses, and the
// class/block links to them, as the kernel lays them out.
class FakeSys {
public:
    FakeSys() { root_ = QString::fromStdString(dir_.Path().string()); }
    // A disk and its first partition; removable is the disk's flag.
    void Disk(const QString& bus, const QString& name, bool removable, bool partition = true) {
        const QString disk = root_ + "/devices/" + bus + "/block/" + name;
        QDir().mkpath(disk);
        Write(disk + "/removable", removable ? "1\n" : "0\n");
        Link(disk, name);
        if (partition) {
            QDir().mkpath(disk + "/" + name + "1");
            Write(disk + "/" + name + "1/partition", "1\n");
            Link(disk + "/" + name + "1", name + "1");
        }
    }
    const QString& Root() const { return root_; }

private:
    void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    void Link(const QString& target, const QString& name) {
        QDir().mkpath(root_ + "/class/block");
        QFile::link(target, root_ + "/class/block/" + name);
    }
    test::TempDir dir_;
    QString root_;
};

// Windows has drive letters instead; its list is tested under wine on a drive of its own.
class MountedVolumesTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(_WIN32)
        GTEST_SKIP() << "mounted volumes are the drives of systems without drive letters";
#endif
    }
};

} // namespace

TEST_F(MountedVolumesTest, KindsByWhatTheKernelSays) {
    FakeSys sys;
    sys.Disk("pci0000:00/0000:00:1f.2/ata1", "sda", false);
    sys.Disk("pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host6", "sdb", false); // a USB disk
    sys.Disk("pci0000:00/0000:00:1d.0/mmc_host/mmc0", "mmcblk0", true, false);
    // A card reader's card with a partition: the flag is its disk's, the partition has none.
    sys.Disk("pci0000:00/0000:00:1d.0/mmc_host/mmc1", "mmcblk1", true, true);
    // A fixed disk whose partition says nothing either: fixed by its disk.
    sys.Disk("pci0000:00/0000:00:1f.2/ata2", "sdd", false, true);
    MountedVolumes volumes(sys.Root(), {}, QString());
    struct Case {
        Mount mount;
        DriveKind kind;
    } const cases[] = {
        {{"/", "/dev/sda1", "ext4"}, DriveKind::Fixed},
        {{"/media/stick", "/dev/sdb1", "vfat"}, DriveKind::Removable},
        {{"/media/card", "/dev/mmcblk0", "exfat"}, DriveKind::Removable},
        {{"/media/card1", "/dev/mmcblk11", "vfat"}, DriveKind::Removable},
        {{"/data", "/dev/sdd1", "ext4"}, DriveKind::Fixed},
        {{"/mnt/share", "server:/export", "nfs4"}, DriveKind::Remote},
        {{"/mnt/win", "//pc/share", "cifs"}, DriveKind::Remote},
        {{"/media/cd", "/dev/sr0", "iso9660"}, DriveKind::CdRom},
        {{"/media/dvd", "/dev/sr1", "udf"}, DriveKind::CdRom},
        {{"/run/ram", "tmpfs", "tmpfs"}, DriveKind::Other},
        {{"/mnt/unknown", "/dev/nvme9n1p1", "ext4"}, DriveKind::Fixed}, // not in /sys
    };
    for (const Case& c : cases)
        EXPECT_EQ(volumes.Classify(c.mount), c.kind) << c.mount.root.toStdString();
}

TEST_F(MountedVolumesTest, TheRootTheHomeAndEveryVolumeOnce) {
    FakeSys sys;
    sys.Disk("pci0000:00/usb2/2-1", "sdc", false);
    MountedVolumes volumes(
        sys.Root(),
        [] {
            return std::vector<Mount>{{"/", "/dev/sda1", "ext4"},
                                      {"/media/user/PANEL", "/dev/sdc1", "vfat"},
                                      {"/home/user", "/dev/sda2", "ext4"}};
        },
        "/home/user");
    const std::vector<Drive> expected = {
        {"/", "/", DriveKind::Fixed},
        {"/home/user/", "/home/user", DriveKind::Fixed},
        {"/media/user/PANEL/", "/media/user/PANEL", DriveKind::Removable},
    };
    EXPECT_EQ(volumes.Drives(), expected);
    EXPECT_EQ(
        volumes.RemovableDisks(),
        (std::vector<Drive>{{"/media/user/PANEL/", "/media/user/PANEL", DriveKind::Removable}}));
}

// A volume mounted over another at the same place hides it: the one seen there is
// the one listed, so that a fixed volume over the panel's is never taken for it, and a
// panel mounted over a folder's volume is found.
TEST_F(MountedVolumesTest, TheVolumeMountedLastAtAPlaceIsTheOneThere) {
    FakeSys sys;
    sys.Disk("pci0000:00/usb2/2-1", "sdc", false);
    const Mount panel{"/media/PANEL", "/dev/sdc1", "vfat", "PANEL", "1A2B-3C4D"};
    const Mount memory{"/media/PANEL", "tmpfs", "tmpfs"};
    struct Case {
        const char* name;
        std::vector<Mount> table;
        DriveKind kind;
    } const cases[] = {
        {"memory over the panel", {panel, memory}, DriveKind::Other},
        {"the panel over memory", {memory, panel}, DriveKind::Removable},
    };
    for (const Case& c : cases) {
        MountedVolumes volumes(
            sys.Root(), [&c] { return c.table; }, QString());
        const std::vector<Drive> drives = volumes.Drives();
        ASSERT_EQ(drives.size(), 2u) << c.name;
        EXPECT_EQ(drives[1].root, "/media/PANEL/") << c.name;
        EXPECT_EQ(drives[1].kind, c.kind) << c.name;
    }
    // The root stays the workstation's own, whatever the table says of it.
    MountedVolumes volumes(
        sys.Root(),
        [] {
            return std::vector<Mount>{{"/", "/dev/sdc1", "vfat"}};
        },
        QString());
    EXPECT_EQ(volumes.Drives(), (std::vector<Drive>{{"/", "/", DriveKind::Fixed}}));
}

TEST_F(MountedVolumesTest, TheSystemsOwnTableReads) {
    // Whatever this machine has mounted: the root at least, every entry once.
    const auto drives = SystemDrives()->Drives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front().root, QString("/"));
    for (size_t i = 0; i < drives.size(); ++i) {
        EXPECT_TRUE(drives[i].root.endsWith('/'));
        for (size_t j = i + 1; j < drives.size(); ++j) EXPECT_NE(drives[i].root, drives[j].root);
    }
}
