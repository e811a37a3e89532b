/*
 * Checks the writer of protected configurations. What it writes must open with its key, read back
 * as the same configuration, match the layout that an independent decipherment expects, and vary
 * only through the random source it is given. RandomKey draws keys an installer could type, and
 * Seeded turns a seed into a repeatable RandomBits source. PayloadOffset deciphers a written body
 * to find where its payload starts. The later tests pin how header fields are cut and filled, the
 * refusal of blank keys and oversized texts, and that the largest allowed text still fits the read
 * limit.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "CryptoWriter.h"
#include "RandomConfig.h"
#include "crypto/CryptoFile.h"
#include "crypto/CryptoWrite.h"
#include "crypto/FileCipher.h"
#include "files/ConfigLoad.h"
#include "files/ProtectedSave.h"
#include "model/Device.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

using namespace travo;

namespace {

// What the key prompt lets an installer type: blank, digits, Latin letters and the
// signs between them, Cyrillic letters.
std::string RandomKey(std::mt19937& random) {
    std::string alphabet = " 0123456789";
    for (int c = 65; c <= 122; ++c) alphabet += static_cast<char>(c);
    for (int c = 192; c <= 255; ++c) alphabet += static_cast<char>(c);
    std::string key;
    const int length = std::uniform_int_distribution<int>(1, 32)(random);
    for (int i = 0; i < length; ++i)
        key += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    // A key made only of blanks would be refused as no key, so such a draw gets a letter added.
    if (TrimBlanks(key).empty()) key += 'k';
    return key;
}

RandomBits Seeded(unsigned seed) {
    // The generator sits behind a shared pointer, so copies of the returned callable draw from one
    // sequence instead of each repeating it.
    return [random = std::make_shared<std::mt19937>(seed)] { return (*random)(); };
}

// The deciphered, still chained body's last byte is the payload offset.
std::size_t PayloadOffset(const std::string& file, const std::string& keyText) {
    // The body begins after the signature line, the 10-byte alias and the 12-byte identifier.
    // AfterSignature is dereferenced directly, so the file must carry a signature.
    std::string body = file.substr(*AfterSignature(file) + kAliasLength + kIdentLength);
    FileCipher cipher;
    cipher.SetCipherKey(ExpandKeyText(keyText));
    auto* b = reinterpret_cast<std::uint8_t*>(body.data());
    // Only whole 8-byte blocks are deciphered, and the bytes stay chained afterwards.
    cipher.DecipherBlocks(b, body.size() / 8);
    const std::size_t L = body.size();
    const std::uint8_t last = b[L - 1];
    // Un-chains only the last byte: rotate it right by one bit within 8 bits, then XOR it with the
    // still-chained byte before it. For example, a last byte of 0x03 gives 0x03 >> 1 = 0x01 and
    // 0x03 << 7 = 0x180. Their OR is 0x181, and the final cast keeps 0x81 XOR the previous byte.
    return static_cast<std::uint8_t>(((last >> 1) | (last << 7)) ^ b[L - 2]);
}

} // namespace

// Whatever the configuration and the key, what is saved protected opens with that
// key and gives the same configuration; another key does not open it.
TEST(CryptoWrite, SavedConfigurationsOpenAgainWithTheirKey) {
    std::mt19937 random(2026);
    for (unsigned seed = 0; seed < 300; ++seed) {
        test::RandomConfig config(seed);
        T_Command_DEVICE device;
        LoadConfigText(device, JoinLines(SplitLines(config.Text(config.Pick(0, 80)))));
        const std::string key = RandomKey(random);
        const ProtectedFile saved = ProtectConfiguration(device, key, Seeded(seed));
        ASSERT_EQ(saved.fault, ProtectFault::None) << seed;

        const CryptoResult read = DecodeCryptoBytes(saved.bytes, ExpandKeyText(key));
        ASSERT_EQ(read.code, CryptoRead) << seed << " key '" << key << "'";
        EXPECT_EQ(read.payload, WriteConfigText(device)) << seed;
        T_Command_DEVICE again;
        LoadConfigText(again, JoinLines(SplitLines(read.payload)));
        EXPECT_EQ(WriteConfigText(again), WriteConfigText(device)) << seed;
        std::string other = key;
        // The first non-blank byte is changed because blanks at the ends are trimmed from the key,
        // and RandomKey guarantees that one exists. 'k' becomes 'q' and anything else becomes 'k',
        // so the key always differs.
        char& first = other[other.find_first_not_of(' ')];
        first = first == 'k' ? 'q' : 'k';
        EXPECT_EQ(DecodeCryptoBytes(saved.bytes, ExpandKeyText(other)).code, CryptoBadChecksum)
            << seed;
        // The header as the file list reads it.
        const std::string alias = device.Commands(kind::DeviceName)[0].GetText(1);
        // The alias in the header is the first 10 bytes of the device name. The comparison ignores
        // blanks at the ends because the writer pads the alias.
        EXPECT_EQ(TrimBlanks(ReadCryptoHeader(saved.bytes).alias),
                  TrimBlanks(alias.substr(0, std::min<std::size_t>(alias.size(), 10))))
            << seed;
    }
}

// The independent writer of the tests' support deciphers what the product wrote
// the same way: the product's enciphering is the standard cycle, not merely the
// inverse of its own deciphering.
TEST(CryptoWrite, LaidOutAsTheReaderTakesIt) {
    const std::string payload = "Varnoth-X\r\noa-Склад\r\n";
    CryptoHeader header{Cp1251FromUtf8("Склад"), "0123456789AB"};
    const ProtectedFile f = EncodeCryptoBytes(payload, header, "ключ", Seeded(1));
    ASSERT_EQ(f.fault, ProtectFault::None);
    // The alias "Склад" is 5 bytes in the code page and is padded with five blanks to reach 10.
    const std::string head =
        CryptoSignature() + "\r\n" + Cp1251FromUtf8("Склад     ") + "0123456789AB";
    ASSERT_EQ(f.bytes.substr(0, head.size()), head);
    const std::size_t L = f.bytes.size() - head.size();
    ASSERT_EQ(L % 8, 0u);
    std::string body = f.bytes.substr(head.size());
    const auto words = test::KeyWords(ExpandKeyText("ключ"));
    // Deciphers with the tests' own block routine and key words, not with FileCipher.
    for (std::size_t i = 0; i < L; i += 8)
        test::PlainDecipherBlock(reinterpret_cast<std::uint8_t*>(&body[i]), words);
    // Un-chained as the format says, from the last byte down.
    for (std::size_t i = L - 1; i > 0; --i) {
        const auto b = static_cast<std::uint8_t>(body[i]);
        body[i] = static_cast<char>(((b >> 1) | (b << 7)) ^ static_cast<std::uint8_t>(body[i - 1]));
    }
    const auto s = static_cast<std::uint8_t>(body[L - 1]);
    EXPECT_GE(s, 1); // the payload never starts at byte 0
    // After un-chaining, the last byte gives the start s. The payload runs from s up to three
    // bytes before the end.
    EXPECT_EQ(body.substr(s, L - 3 - s), payload);
}

TEST(CryptoWrite, FillerOfRandomLengthAndBytes) {
    std::set<std::size_t> sizes, offsets;
    std::set<std::string> files;
    for (unsigned seed = 0; seed < 64; ++seed) {
        const ProtectedFile f = EncodeCryptoBytes("st-3\r\n", {}, "k", Seeded(seed));
        ASSERT_EQ(f.fault, ProtectFault::None);
        sizes.insert(f.bytes.size());
        files.insert(f.bytes);
        const std::size_t s = PayloadOffset(f.bytes, "k");
        EXPECT_GE(s, 1u);
        EXPECT_LE(s, 255u);
        offsets.insert(s);
        EXPECT_EQ(DecodeCryptoBytes(f.bytes, ExpandKeyText("k")).payload, "st-3\r\n");
    }
    // Over 64 seeds, more than ten distinct sizes and offsets, plus 64 distinct files, show that
    // the filler length, the payload start and the bytes all depend on the random source.
    EXPECT_GT(sizes.size(), 10u);
    EXPECT_GT(offsets.size(), 10u);
    EXPECT_EQ(files.size(), 64u);
    // The same text twice with one seed: the same file, so the randomness is all
    // that differs.
    EXPECT_EQ(EncodeCryptoBytes("st-3\r\n", {}, "k", Seeded(5)).bytes,
              EncodeCryptoBytes("st-3\r\n", {}, "k", Seeded(5)).bytes);
}

TEST(CryptoWrite, HeaderFieldsAreCutFilledAndFreeOfLineBreaks) {
    struct Case {
        std::string alias, ident, expectAlias, expectIdent;
    };
    // An empty alias becomes ten blanks, and an empty identifier becomes twelve '0'. Longer values
    // are cut to 10 and 12 bytes. CR and LF become blanks before padding, so "12\n" turns into "12
    // " and is then filled with '0' to give "12 000000000".
    const Case cases[] = {
        {"", "", "          ", "000000000000"},
        {"Longer than ten", "0123456789ABCDEF", "Longer tha", "0123456789AB"},
        {"\r\nStart", "12\n", "  Start   ", "12 000000000"},
    };
    for (const Case& c : cases) {
        const ProtectedFile f = EncodeCryptoBytes("st-3\r\n", {c.alias, c.ident}, "k", Seeded(3));
        const CryptoHeader read = ReadCryptoHeader(f.bytes);
        EXPECT_EQ(read.alias, c.expectAlias) << c.alias;
        EXPECT_EQ(read.ident, c.expectIdent) << c.ident;
        EXPECT_EQ(DecodeCryptoBytes(f.bytes, ExpandKeyText("k")).payload, "st-3\r\n") << c.alias;
    }
}

TEST(CryptoWrite, RefusesNoKeyAndTooLargeATextAndFillsTheLimitExactly) {
    for (const std::string key : {"", " ", "   \t "})
        EXPECT_EQ(EncodeCryptoBytes("st-3\r\n", {}, key, Seeded(1)).fault, ProtectFault::NoKey);
    const std::size_t most = MaxProtectedPayload();
    for (unsigned seed = 0; seed < 16; ++seed) {
        // Sizes just under and at MaxProtectedPayload are each tried with 16 random sources. All
        // must fit within kCryptoReadLimit and read back at full length.
        for (std::size_t size : {most - 9, most - 8, most - 1, most}) {
            const ProtectedFile f =
                EncodeCryptoBytes(std::string(size, 'p'), {}, "k", Seeded(seed));
            ASSERT_EQ(f.fault, ProtectFault::None) << size;
            EXPECT_LE(f.bytes.size(), kCryptoReadLimit) << size;
            EXPECT_EQ(DecodeCryptoBytes(f.bytes, ExpandKeyText("k")).payload.size(), size);
        }
    }
    EXPECT_EQ(EncodeCryptoBytes(std::string(most + 1, 'p'), {}, "k", Seeded(1)).fault,
              ProtectFault::TooLarge);
}
