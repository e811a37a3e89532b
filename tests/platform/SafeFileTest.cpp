// The one writer under every replacing write: what a path names is written or
// refused, never replaced by something else, and a failure leaves it as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SafeFile.h"
#include "TempDir.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace travo;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SafeFile, ALinkIsFollowedAndItsTargetWritten) {
    test::TempDir dir;
    const fs::path target = dir.Path() / "real.ini";
    dir.Write("real.ini", "old");
    std::error_code unsupported;
    fs::create_symlink("real.ini", dir.Path() / "link.ini",
                       unsupported); // relative, as a user makes it
    if (unsupported) GTEST_SKIP() << "no symbolic link can be made here: " << unsupported.message();
    fs::create_symlink(dir.Path() / "link.ini", dir.Path() / "chain.ini");
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "chain.ini", "new"), WriteFault::None);
    EXPECT_EQ(Read(target), "new");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.ini"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "chain.ini"));

    // A link to a file not yet there makes that file.
    fs::create_symlink("made.ini", dir.Path() / "dangling.ini");
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "dangling.ini", "made"), WriteFault::None);
    EXPECT_EQ(Read(dir.Path() / "made.ini"), "made");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.ini"));

    // Links in a ring name no file.
    fs::create_symlink("ring2", dir.Path() / "ring1");
    fs::create_symlink("ring1", dir.Path() / "ring2");
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "ring1", "x"), WriteFault::NotRegular);
}

TEST(SafeFile, WhatIsNoRegularFileIsRefusedAndLeft) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "folder.ini");
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "folder.ini", "x"), WriteFault::NotRegular);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "folder.ini"));
#if !defined(_WIN32)
    const fs::path fifo = dir.Path() / "pipe.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(ReplaceFileBytes(fifo, "x"), WriteFault::NotRegular);
    EXPECT_TRUE(fs::is_fifo(fifo));
    // A link to a device is refused as the device is: /dev/null stays what it is.
    fs::create_symlink("/dev/null", dir.Path() / "null.ini");
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "null.ini", "x"), WriteFault::NotRegular);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    if (geteuid() == 0) {
        const fs::path node = dir.Path() / "node";
        if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            EXPECT_EQ(ReplaceFileBytes(node, "x"), WriteFault::NotRegular);
            EXPECT_TRUE(fs::is_character_file(node));
        }
    }
#endif
    // Nothing was left behind by the refusals.
    for (const std::string& name : Entries(dir.Path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST(SafeFile, NoFixedTemporaryNameIsTouched) {
    test::TempDir dir;
    // Names a writer with a fixed suffix would take over.
    for (const char* name : {"out.ini.travo-new", ".out.ini.tmp", "out.ini.tmp", ".out.ini"})
        dir.Write(name, name);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(ReplaceFileBytes(dir.Path() / "out.ini", std::to_string(i)), WriteFault::None);
    EXPECT_EQ(Read(dir.Path() / "out.ini"), "49");
    for (const char* name : {"out.ini.travo-new", ".out.ini.tmp", "out.ini.tmp", ".out.ini"})
        EXPECT_EQ(Read(dir.Path() / name), name);
    EXPECT_EQ(Entries(dir.Path()).size(), 5u);
}

TEST(SafeFile, AnotherVolumeThanAskedIsRefused) {
    test::TempDir dir;
    dir.Write("config.ini", "old");
    const auto volume = VolumeOf(dir.Path());
    ASSERT_TRUE(volume);
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "config.ini", "new", {*volume + 1, {}}),
              WriteFault::OtherVolume);
    EXPECT_EQ(Read(dir.Path() / "config.ini"), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"config.ini"});
    EXPECT_EQ(ReplaceFileBytes(dir.Path() / "config.ini", "new", {*volume, {}}), WriteFault::None);
    EXPECT_EQ(Read(dir.Path() / "config.ini"), "new");
    EXPECT_EQ(VolumeOf(dir.Path() / "missing"), std::nullopt);
}

TEST(SafeFile, ReadBackComparesWhatIsOnTheDisk) {
    test::TempDir dir;
    dir.Write("config.ini", "abc");
    EXPECT_EQ(ReadBackFromDevice(dir.Path() / "config.ini", "abc"), ReadBack::Same);
    EXPECT_EQ(ReadBackFromDevice(dir.Path() / "config.ini", "abd"), ReadBack::Differs);
    EXPECT_EQ(ReadBackFromDevice(dir.Path() / "config.ini", "ab"), ReadBack::Differs);
    EXPECT_EQ(ReadBackFromDevice(dir.Path() / "config.ini", "abcd"), ReadBack::Differs);
    EXPECT_EQ(ReadBackFromDevice(dir.Path() / "none.ini", "abc"), ReadBack::Unreadable);
    EXPECT_EQ(ReadBackFromDevice(dir.Path(), ""), ReadBack::Unreadable);
#if !defined(_WIN32)
    const fs::path fifo = dir.Path() / "pipe.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(ReadBackFromDevice(fifo, ""), ReadBack::Unreadable); // and does not wait
#endif
}

#if !defined(_WIN32)
TEST(SafeFile, TheReplacedFileKeepsItsPermissions) {
    test::TempDir dir;
    const fs::path path = dir.Path() / "config.ini";
    dir.Write("config.ini", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(ReplaceFileBytes(path, "new"), WriteFault::None);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A new file gets what the user's mask leaves, as any program's new file does.
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_EQ(ReplaceFileBytes(dir.Path() / "new.ini", "x"), WriteFault::None);
    EXPECT_EQ(static_cast<mode_t>(fs::status(dir.Path() / "new.ini").permissions()), 0666 & ~mask);
}

// A user who may write the file but not its folder: the writer fails rather than
// writing over the file in place, where a failure would leave half a file.
TEST(SafeFile, NeverWritesInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::TempDir dir;
    const fs::path folder = dir.Path() / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "config.ini";
    std::ofstream(path) << "old";
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0); // root's: no new file for anyone else
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(90);
        if (access(path.c_str(), W_OK) != 0) _exit(91); // the file itself is writable
        _exit(static_cast<int>(ReplaceFileBytes(path, "new bytes")));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_LT(WEXITSTATUS(status), 90) << "the test could not act as another user";
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WriteFault::CannotCreate));
    EXPECT_EQ(Read(path), "old");
}
#endif
