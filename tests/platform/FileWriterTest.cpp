// Replacing a file: the new bytes arrive whole, or the old file stays byte for byte
// as it was, whatever step fails; reading back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "FileWriter.h"
#include "TempDir.h"

using namespace travo;

namespace {

// A file that cannot be opened reads as "<missing>", so that case can be told apart from an empty
// file.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The folder goes through UTF-16 to keep non-ASCII names, and gets forward slashes so that
// "/config.ini" can be appended to it.
QString Folder(const test::TempDir& dir) {
    return QDir::fromNativeSeparators(QString::fromStdU16String(dir.Path().u16string()));
}

// The files of a folder: a failed write leaves no temporary behind.
QStringList Entries(const QString& folder) {
    // Hidden files are included so that a leftover dot-named temporary would show up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
    test::TempDir dir;
    const QString path = Folder(dir) + "/config.ini";
    EXPECT_EQ(ReplaceFile(path, "first"), WriteFault::None);
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(ReplaceFile(path, "second, longer"), WriteFault::None);
    EXPECT_EQ(Read(path), "second, longer");
    // Replacing with empty bytes gives an empty file, not a missing one.
    EXPECT_EQ(ReplaceFile(path, ""), WriteFault::None);
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(Entries(Folder(dir)), QStringList{"config.ini"});
}

TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFileWhole) {
    // The third argument is called for each step and fails the one it returns true for.
    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Commit}) {
        test::TempDir dir;
        const QString path = Folder(dir) + "/config.ini";
        ASSERT_EQ(ReplaceFile(path, "old bytes\r\n"), WriteFault::None);
        const WriteFault fault =
            ReplaceFile(path, QByteArray(4000, 'n'), [step](WriteStep s) { return s == step; });
        // Only a failed Create gives CannotCreate; a failed Write or Commit both give CannotWrite.
        EXPECT_EQ(fault,
                  step == WriteStep::Create ? WriteFault::CannotCreate : WriteFault::CannotWrite)
            << int(step);
        EXPECT_EQ(Read(path), "old bytes\r\n") << int(step);
        EXPECT_EQ(Entries(Folder(dir)), QStringList{"config.ini"}) << int(step);
    }
}

TEST(ReplaceFile, AReadOnlyTargetIsRefusedEvenForTheSuperUser) {
    test::TempDir dir;
    const QString path = Folder(dir) + "/config.ini";
    ASSERT_EQ(ReplaceFile(path, "old"), WriteFault::None);
    // The file is made read-only, and ReplaceFile must report ReadOnly rather than replace it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_EQ(ReplaceFile(path, "new"), WriteFault::ReadOnly);
    EXPECT_EQ(Read(path), "old");
    // Write access is given back so that the folder can be removed afterwards.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(ReplaceFile, AMissingFolderCannotTakeTheFile) {
    test::TempDir dir;
    // A missing parent folder fails at creation and reports CannotCreate.
    EXPECT_EQ(ReplaceFile(Folder(dir) + "/gone/config.ini", "x"), WriteFault::CannotCreate);
}

// The real thing where the machine lets a test mount a file system of its own: a
// disk too small for the new file.
TEST(ReplaceFile, AFullDiskLeavesTheOldFileWhole) {
    test::TempDir dir;
    const QString mountPoint = Folder(dir) + "/disk";
    QDir().mkpath(mountPoint);
#if !defined(__linux__)
    GTEST_SKIP() << "a file system of our own is mounted on Linux only";
#else
    // Mounting a file system needs root, so anywhere else the test is skipped.
    if (geteuid() != 0 ||
        mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no file system of our own can be mounted here";
    }
    const QString path = mountPoint + "/config.ini";
    const QByteArray old(30 * 1024, 'o');
    EXPECT_EQ(ReplaceFile(path, old), WriteFault::None);
    // The old 30 KiB stays on the disk while the new 50 KiB is written beside it, and 80 KiB does
    // not fit in 64 KiB, so the write fails.
    EXPECT_EQ(ReplaceFile(path, QByteArray(50 * 1024, 'n')), WriteFault::CannotWrite);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Entries(mountPoint), QStringList{"config.ini"});
    // The disk is unmounted so that the folder can be removed afterwards.
    umount(mountPoint.toLocal8Bit().constData());
#endif
}

TEST(CheckWritten, SameDiffersOrUnreadable) {
    test::TempDir dir;
    const QString path = Folder(dir) + "/config.ini";
    ASSERT_EQ(ReplaceFile(path, "abc"), WriteFault::None);
    EXPECT_EQ(CheckWritten(path, "abc"), ReadBack::Same);
    EXPECT_EQ(CheckWritten(path, "abd"), ReadBack::Differs);
    EXPECT_EQ(CheckWritten(path, "ab"), ReadBack::Differs); // more on the disk than written
    // Bytes that are fewer on the disk than expected also count as Differs.
    EXPECT_EQ(CheckWritten(path, "abcd"), ReadBack::Differs);
    // A file that does not exist is Unreadable, not Differs.
    EXPECT_EQ(CheckWritten(Folder(dir) + "/none.ini", "abc"), ReadBack::Unreadable);
}
