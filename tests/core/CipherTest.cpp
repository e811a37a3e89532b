/*
 * Tests the configuration file cipher and checksum against simple reference code. ExpandKeyText
 * turns a key phrase into at least 32 bytes, and FileCipher takes that key and enciphers or
 * deciphers 8-byte blocks. The test:: helpers supply the key words and a block-by-block reference
 * cycle to compare against. Data comes from linear congruential generators with fixed seeds, so a
 * failure repeats. Crc16Swapped takes inclusive first and last indices and is checked against a
 * bit-by-bit register.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CryptoWriter.h"
#include "crypto/FileCipher.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// Upper-case hex, two digits per byte, so blocks compare as strings that read well in failure
// messages.
std::string Hex(const std::uint8_t* b, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[b[i] >> 4];
        s += digits[b[i] & 15];
    }
    return s;
}

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

} // namespace

TEST(ExpandKeyText, RepeatsTheTrimmedTextToAtLeast32) {
    // Text is doubled until it reaches 32 bytes. "Ключ" is 4 bytes in CP1251, so it doubles 4, 8,
    // 16, 32, giving 8 copies.
    EXPECT_EQ(ExpandKeyText("x"), std::string(32, 'x'));
    EXPECT_EQ(ExpandKeyText("abc"), Repeat("abc", 16)); // 3, 6, 12, 24, 48
    const std::string k32 = "0123456789abcdefghijklmnopqrstuv";
    EXPECT_EQ(ExpandKeyText(k32), k32);
    EXPECT_EQ(ExpandKeyText(k32 + "w"), k32 + "w");
    // Only leading and trailing blanks, tabs and line ends are trimmed.
    EXPECT_EQ(ExpandKeyText(" \t abc\r\n"), ExpandKeyText("abc"));
    EXPECT_EQ(ExpandKeyText("a b"), Repeat("a b", 16)); // inner blanks stay
    EXPECT_EQ(ExpandKeyText(Cp1251FromUtf8("Ключ")), Repeat(Cp1251FromUtf8("Ключ"), 8));
    // Text that is empty after trimming stays empty instead of being expanded.
    EXPECT_EQ(ExpandKeyText(""), "");
    EXPECT_EQ(ExpandKeyText("  \t "), "");
}

TEST(FileCipher, KeyWordsAreLittleEndianBytes) {
    // A key of distinct bytes must decipher like the plain cycle keyed by those words.
    std::string key;
    // Bytes 0xA0..0xBF are all distinct, so a wrong byte order or word order would change some key
    // word.
    for (int i = 0; i < 32; ++i) key += static_cast<char>(0xA0 + i);
    FileCipher cipher;
    cipher.SetCipherKey(key);
    const auto words = test::KeyWords(key);
    // Little-endian: the bytes A0 A1 A2 A3 form the word 0xA3A2A1A0.
    EXPECT_EQ(words[0], 0xA3A2A1A0u);
    std::uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8];
    std::copy(a, a + 8, b);
    cipher.DecipherBlock(a);
    test::PlainDecipherBlock(b, words);
    EXPECT_EQ(Hex(a, 8), Hex(b, 8));
}

TEST(FileCipher, UndoesTheEncryptionCycle) {
    for (const std::string& keyText :
         {std::string("k"), std::string("abc"), Cp1251FromUtf8("Ключ шифрования"),
          std::string("0123456789abcdefghijklmnopqrstuv")}) {
        const std::string key = ExpandKeyText(keyText);
        FileCipher cipher;
        cipher.SetCipherKey(key);
        // Linear congruential step whose top 8 bits are each data byte. The fixed seed of 7 keeps
        // the 64 blocks the same on each run.
        unsigned state = 7;
        for (int n = 0; n < 64; ++n) {
            std::uint8_t block[8], original[8];
            for (auto& b : block)
                b = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
            std::copy(block, block + 8, original);
            test::EncipherBlock(block, test::KeyWords(key));
            // This shows the reference cycle changed the block, so a DecipherBlock that did
            // nothing could not pass.
            EXPECT_NE(Hex(block, 8), Hex(original, 8));
            cipher.DecipherBlock(block);
            ASSERT_EQ(Hex(block, 8), Hex(original, 8)) << keyText;
        }
    }
}

// The product's enciphering against the plain cycle written from the standard, over
// every group size the product takes blocks in (four side by side, then one by one).
TEST(FileCipher, EnciphersAsTheStandardCycle) {
    unsigned state = 11;
    auto next = [&] {
        return static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    };
    for (int trial = 0; trial < 20; ++trial) {
        std::string key(32, '\0');
        for (char& c : key) c = static_cast<char>(next());
        FileCipher cipher;
        cipher.SetCipherKey(key);
        // 1 and 3 blocks use only the one-by-one path and 4 only the four-wide path, while 5 and 9
        // mix both.
        for (std::size_t blocks : {1u, 3u, 4u, 5u, 9u}) {
            std::vector<std::uint8_t> data(8 * blocks), expected;
            for (auto& b : data) b = next();
            expected = data;
            for (std::size_t i = 0; i < blocks; ++i)
                test::EncipherBlock(&expected[8 * i], test::KeyWords(key));
            const std::vector<std::uint8_t> original = data;
            cipher.EncipherBlocks(data.data(), blocks);
            ASSERT_EQ(Hex(data.data(), data.size()), Hex(expected.data(), expected.size()));
            cipher.DecipherBlocks(data.data(), blocks);
            ASSERT_EQ(Hex(data.data(), data.size()), Hex(original.data(), original.size()));
        }
    }
}

TEST(FileCipher, FrozenVector) {
    // Computed once with this table and frozen: a change of table, key order or
    // byte order shows here.
    FileCipher cipher;
    // The 32-character key is used as is, without ExpandKeyText.
    cipher.SetCipherKey("0123456789abcdefghijklmnopqrstuv");
    std::uint8_t block[8] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    cipher.DecipherBlock(block);
    EXPECT_EQ(Hex(block, 8), "4EB06780BB6906FD");
}

// Two phrases expand to different keys, so deciphering the same block must give different bytes.
TEST(FileCipher, AWrongKeyGivesOtherBytes) {
    FileCipher right, wrong;
    right.SetCipherKey(ExpandKeyText("right"));
    wrong.SetCipherKey(ExpandKeyText("wrong"));
    std::uint8_t a[8] = {9, 8, 7, 6, 5, 4, 3, 2}, b[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    right.DecipherBlock(a);
    wrong.DecipherBlock(b);
    EXPECT_NE(Hex(a, 8), Hex(b, 8));
}

TEST(Crc16Swapped, PublishedCheckValueAndEmptyRange) {
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc16Swapped(digits, 0, 8), 0x374B); // CRC-16/MODBUS check 0x4B37, swapped
    // A last index before the first is an empty range, which returns the initial register 0xFFFF.
    EXPECT_EQ(Crc16Swapped(digits, 5, 4), 0xFFFF);
    // Indices count into the buffer given: one byte at index 1 equals a one-byte range at 0..0 of
    // the buffer shifted by one.
    EXPECT_EQ(Crc16Swapped(digits, 1, 1), Crc16Swapped(digits + 1, 0, 0));
}

TEST(Crc16Swapped, AgreesWithTheBitwiseDefinitionAtEveryLengthAndOffset) {
    // The register shifted bit by bit, as CRC-16/MODBUS is defined.
    auto bitwise = [](const std::uint8_t* p, std::size_t n) {
        // Initial value 0xFFFF and reflected polynomial 0xA001, shifted low bit first. The two
        // result bytes are swapped at the end to match Crc16Swapped.
        std::uint16_t c = 0xFFFF;
        for (std::size_t i = 0; i < n; ++i) {
            c ^= p[i];
            for (int bit = 0; bit < 8; ++bit)
                c = static_cast<std::uint16_t>((c & 1) ? (c >> 1) ^ 0xA001 : c >> 1);
        }
        return static_cast<std::uint16_t>((c << 8) | (c >> 8));
    };
    std::vector<std::uint8_t> data(300);
    std::uint32_t x = 12345;
    for (auto& b : data) b = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 16);
    // Odd start offsets and lengths from 1 to 200 check that the result holds wherever a range
    // begins and however long it is.
    for (std::ptrdiff_t from : {0, 1, 3, 7}) {
        for (std::ptrdiff_t n = 1; n <= 200; ++n) {
            // The last index is inclusive, so n bytes starting at from end at from+n-1.
            ASSERT_EQ(Crc16Swapped(data.data(), from, from + n - 1),
                      bitwise(data.data() + from, static_cast<std::size_t>(n)))
                << "from " << from << " length " << n;
        }
    }
}
