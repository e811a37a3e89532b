/*
 * Checks the bounded whole-file reader. It reads at most one byte beyond its limit, reports
 * whether the limit was passed, and refuses what it cannot read. ReadWholeStream must give the
 * same status and bytes as ReadWholeFile for the same content. Unless Accept::Streams is given,
 * only regular files and links to them are read, so devices and pipes are turned away before any
 * read.
 */
#include <gtest/gtest.h>

#include <sstream>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "TempDir.h"
#include "files/FileBytes.h"

using namespace travo;

TEST(ReadWhole, WithinTheLimitOverItOrUnreadable) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t limit;
        ReadStatus status;
        std::size_t kept;
    } const cases[] = {
        {"empty", "", 10, ReadStatus::Read, 0},
        {"exactly the limit", std::string(10, 'x'), 10, ReadStatus::Read, 10},
        {"one byte over", std::string(11, 'x'), 10, ReadStatus::TooLarge, 11},
        {"far over: only limit + 1 read", std::string(100000, 'x'), 10, ReadStatus::TooLarge, 11},
        {"binary bytes whole", std::string("\0\r\n\x98\xff", 5), 5, ReadStatus::Read, 5},
    };
    for (const Case& c : cases) {
        const WholeRead file = ReadWholeFile(dir.Write("f", c.bytes), c.limit);
        EXPECT_EQ(file.status, c.status) << c.name;
        EXPECT_EQ(file.bytes, c.bytes.substr(0, c.kept)) << c.name;
        std::istringstream in(c.bytes);
        const WholeRead stream = ReadWholeStream(in, c.limit);
        EXPECT_EQ(stream.status, c.status) << c.name;
        EXPECT_EQ(stream.bytes, file.bytes) << c.name;
    }
    EXPECT_EQ(ReadWholeFile(dir.Path() / "none", 10).status, ReadStatus::CannotRead);
    EXPECT_EQ(ReadWholeFile(dir.Path(), 10).status, ReadStatus::CannotRead); // a folder
    // ReadFileBytes signals its failure by testing false.
    EXPECT_FALSE(ReadFileBytes(dir.Path()));
}

TEST(ReadWhole, AnEndlessDeviceStopsAtTheLimit) {
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero here";
    const WholeRead r = ReadWholeFile("/dev/zero", kConfigReadLimit, Accept::Streams);
    EXPECT_EQ(r.status, ReadStatus::TooLarge);
    // Accept::Streams lets the device be read, and the limit + 1 rule still ends an endless
    // source.
    EXPECT_EQ(r.bytes.size(), kConfigReadLimit + 1);
}

// A device, a pipe or a link to one is no file the editor reads: refused at once,
// where opening a pipe would wait for a writer for good.
TEST(ReadWhole, OnlyRegularFilesUnlessStreamsAreAccepted) {
    test::TempDir dir;
    const auto file = std::filesystem::path(dir.Write("real.ini", "abc"));
    std::error_code noLinks;
    // The link is made with an error code, so a platform that refuses links skips this case
    // instead of failing.
    std::filesystem::create_symlink(file, dir.Path() / "link.ini", noLinks);
    if (!noLinks) { // a link to a file is one
        EXPECT_EQ(ReadWholeFile(dir.Path() / "link.ini", 10).bytes, "abc");
    }
#if !defined(_WIN32)
    const auto fifo = dir.Path() / "pipe.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(ReadWholeFile(fifo, 10).status, ReadStatus::CannotRead);
    EXPECT_FALSE(ReadFileBytes(fifo, 100));
    std::filesystem::create_symlink(fifo, dir.Path() / "to-pipe.ini");
    EXPECT_EQ(ReadWholeFile(dir.Path() / "to-pipe.ini", 10).status, ReadStatus::CannotRead);
    // Without Accept::Streams, /dev/zero is refused outright rather than read up to the limit.
    EXPECT_EQ(ReadWholeFile("/dev/zero", 10).status, ReadStatus::CannotRead);
#endif
}
