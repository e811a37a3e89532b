/*
 * Checks the Windows-1251 conversions against an outside reference and against themselves. Each
 * byte from 1 to 255 is decoded and compared with what the system's iconv makes of it, and the
 * comparison is skipped where no iconv runs. The whole 256-byte range must come back unchanged
 * after a trip through UTF-8, and UTF-8 the page cannot hold must be refused. The last test covers
 * upper-casing of Cyrillic bytes and the trimming of blanks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "text/Cp1251.h"

using namespace travo;

namespace {

// What glibc's iconv makes of one Windows-1251 byte, as UTF-8; nothing when it refuses.
std::optional<std::string> IconvDecode(unsigned char byte) {
    char command[128];
    // The byte goes to the shell's printf as a three-digit octal escape, so any byte value,
    // control bytes included, reaches iconv raw. iconv's own error text is dropped, so only its
    // exit status tells a refusal.
    std::snprintf(command, sizeof command, "printf '\\%03o' | iconv -f CP1251 -t UTF-8 2>/dev/null",
                  byte);
    FILE* pipe = popen(command, "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buf[16];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // pclose gives the pipeline's status, which is iconv's. A non-zero status becomes nullopt, and
    // so does the shell's status when iconv is missing.
    const int status = pclose(pipe);
    if (status != 0) return std::nullopt;
    return out;
}

} // namespace

TEST(Cp1251, EveryByteDecodesAsIconvDoes) {
    // The probe is a plain letter that iconv decodes, so a failure here means there is no usable
    // iconv rather than a refused byte.
    if (!IconvDecode('A')) GTEST_SKIP() << "no iconv here to compare with (a Windows build)";
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::string ours = Cp1251ToUtf8(std::string(1, static_cast<char>(byte)));
        const auto theirs = IconvDecode(byte);
        if (b == 0x98) {
            // The one code the page leaves undefined: iconv refuses it, we keep it as U+0098.
            EXPECT_FALSE(theirs.has_value());
            EXPECT_EQ(ours, "\xC2\x98");
        } else {
            ASSERT_TRUE(theirs.has_value()) << "byte " << b;
            EXPECT_EQ(ours, *theirs) << "byte " << b;
        }
    }
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Byte 0 and 0x98 are included here, so the converters must also carry those two bytes both
    // ways.
    const auto back = Utf8ToCp1251(Cp1251ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1251, RefusesWhatItCannotHold) {
    EXPECT_FALSE(Utf8ToCp1251("\xE4\xB8\xAD").has_value()); // a CJK character
    EXPECT_FALSE(Utf8ToCp1251("\xC4\x85").has_value());     // Latin a with ogonek
    EXPECT_FALSE(Utf8ToCp1251("\xFF").has_value());         // not UTF-8 at all
    EXPECT_FALSE(Utf8ToCp1251("\xD0").has_value());         // cut sequence
    EXPECT_FALSE(Utf8ToCp1251("\xC0\x80").has_value());     // overlong NUL
    EXPECT_EQ(Utf8ToCp1251("Ёё №"), std::optional<std::string>("\xA8\xB8 \xB9"));
}

TEST(Cp1251, UpperCaseCoversCyrillic) {
    EXPECT_EQ(UpperCp1251(Cp1251FromUtf8("траво варнот 18кгц 4 ёжик")),
              Cp1251FromUtf8("ТРАВО ВАРНОТ 18КГЦ 4 ЁЖИК"));
    EXPECT_EQ(UpperCp1251(Cp1251FromUtf8("ўєіїґђѓљњќћџјѕ")), Cp1251FromUtf8("ЎЄІЇҐЂЃЉЊЌЋЏЈЅ"));
    EXPECT_EQ(UpperCp1251(Cp1251FromUtf8("ABC №«»")), Cp1251FromUtf8("ABC №«»"));
    // The trailing 0x01 is removed along with the blank after it, so control bytes count as blanks
    // at the ends. The inner space stays.
    EXPECT_EQ(TrimBlanks(" \t\r\nab c\x01 "), "ab c");
}
