#include <gtest/gtest.h>

#include <sstream>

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
    EXPECT_FALSE(ReadFileBytes(dir.Path()));
}

TEST(ReadWhole, AnEndlessDeviceStopsAtTheLimit) {
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero here";
    const WholeRead r = ReadWholeFile("/dev/zero", kConfigReadLimit);
    EXPECT_EQ(r.status, ReadStatus::TooLarge);
    EXPECT_EQ(r.bytes.size(), kConfigReadLimit + 1);
}
