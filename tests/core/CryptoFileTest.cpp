/*
 * Checks the reader of protected configuration files against files built by the tests' own writer,
 * MakeCryptoFile, from a recipe. Decode expands the key text the way the program does and runs
 * DecodeCryptoBytes. Spec fills a recipe with a payload and a key. The tests cover random filler
 * lengths, key shapes, variations of the signature line, every result code, the cut at
 * kCryptoReadLimit, reading from disk, and reading the header's alias and identifier without a
 * key.
 */
#include <gtest/gtest.h>

#include "CryptoWriter.h"
#include "TempDir.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "text/Cp1251.h"

using namespace travo;
using test::CryptoFileRecipe;
using test::MakeCryptoFile;

namespace {

const std::string kPayload = "Varnoth-X\r\nst-30\r\n";

CryptoResult Decode(const std::string& file, const std::string& keyText) {
    return DecodeCryptoBytes(file, ExpandKeyText(keyText));
}

CryptoFileRecipe Spec(std::string payload = kPayload, std::string key = "secret") {
    CryptoFileRecipe s;
    s.payload = std::move(payload);
    s.keyText = std::move(key);
    return s;
}

} // namespace

TEST(CryptoFile, ReadsWhatTheEncryptorWrote) {
    // Filler lengths from none up to 200 bytes all give back the same payload.
    for (int filler : {0, 1, 7, 40, 200}) {
        CryptoFileRecipe spec = Spec();
        spec.filler = filler;
        const CryptoResult r = Decode(MakeCryptoFile(spec), "secret");
        EXPECT_EQ(r.code, CryptoRead) << filler;
        EXPECT_EQ(r.payload, kPayload) << filler;
    }
}

TEST(CryptoFile, KeysOfEveryShape) {
    for (const std::string& key :
         {std::string("k"), std::string("abc"), std::string("0123456789abcdefghijklmnopqrstuv"),
          Cp1251FromUtf8("Ключ Иванова"), std::string("a b")}) {
        const std::string file = MakeCryptoFile(Spec(kPayload, key));
        EXPECT_EQ(Decode(file, key).code, CryptoRead) << key;
        // Blanks around the key text are dropped before use, so the padded form still opens the
        // file. A single extra leading letter is enough to fail the checksum.
        EXPECT_EQ(Decode(file, "  " + key + " \t").code, CryptoRead) << "blanks around " << key;
        EXPECT_EQ(Decode(file, "x" + key).code, CryptoBadChecksum) << key;
    }
}

TEST(CryptoFile, HeaderVariants) {
    struct Case {
        std::string signature, lineBreak;
    };
    // The signature is matched without regard to case, Cyrillic letters included. Blanks around it
    // are ignored, and any run of CR and LF bytes is taken as the line break.
    const Case cases[] = {
        {Cp1251FromUtf8("ТРАВО Варнот 18кГц 4"), "\r\n"},
        {Cp1251FromUtf8("ТРАВО Варнот 18кГц 4"), "\n"},
        {Cp1251FromUtf8("ТРАВО Варнот 18кГц 4"), "\r\n\r\n\n\r"},
        {Cp1251FromUtf8("траво варнот 18КГЦ 4"), "\r\n"},
        {Cp1251FromUtf8("  ТРАВО ВАРНОТ 18кгц 4 \t"), "\n"},
    };
    for (const auto& c : cases) {
        CryptoFileRecipe spec = Spec();
        spec.signatureLine = c.signature;
        spec.lineBreak = c.lineBreak;
        const CryptoResult r = Decode(MakeCryptoFile(spec), "secret");
        EXPECT_EQ(r.code, CryptoRead) << Cp1251ToUtf8(c.signature);
        EXPECT_EQ(r.payload, kPayload);
    }
}

TEST(CryptoFile, ResultCodes) {
    const std::string good = MakeCryptoFile(Spec());
    CryptoFileRecipe foreign = Spec();
    foreign.signatureLine = Cp1251FromUtf8("ТРАВО Варнот 18кГц 5");
    std::string damaged = good;
    // Flips the lowest bit of the byte nine from the end, inside the enciphered body.
    damaged[damaged.size() - 9] ^= 0x01;

    struct Case {
        const char* name;
        std::string bytes;
        std::string key;
        int code;
    };
    // The signature line plus exactly the 22 header bytes of alias and identifier, with no body
    // after them.
    const std::string header =
        Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\r\nALIAS-0001012345678912";
    const Case cases[] = {
        {"read", good, "secret", CryptoRead},
        {"foreign first line", MakeCryptoFile(foreign), "secret", CryptoNotProtected},
        {"empty file", "", "secret", CryptoNotProtected},
        {"plain configuration", "Varnoth-X\r\nst-30\r\n", "secret", CryptoNotProtected},
        {"body of 17 bytes", header + std::string(17, 'x'), "secret", CryptoBadSize},
        {"body of zero blocks", header, "secret", CryptoBadSize},
        {"cut inside alias", header.substr(0, header.size() - 15), "secret", CryptoBadSize},
        {"signature only", Cp1251FromUtf8("ТРАВО Варнот 18кГц 4"), "secret", CryptoBadSize},
        {"blank key", good, "   ", CryptoShortKey},
        {"empty key", good, "", CryptoShortKey},
        {"wrong key", good, "secreT", CryptoBadChecksum},
        {"damaged body", damaged, "secret", CryptoBadChecksum},
    };
    for (const auto& c : cases) {
        const CryptoResult r = Decode(c.bytes, c.key);
        EXPECT_EQ(r.code, c.code) << c.name;
        if (r.code != CryptoRead) {
            // Every failure leaves the payload empty.
            EXPECT_EQ(r.payload, "") << c.name;
        }
    }
}

TEST(CryptoFile, APayloadStartBeyondTheTrailerLeavesAnEmptyPayload) {
    // An empty payload whose start is set to 200 lies past the end of the body. With a crcFix of
    // 0xFFFF the reader returns CryptoRead and an empty payload; with 0xFF00 it returns
    // CryptoBadChecksum.
    CryptoFileRecipe spec = Spec("");
    spec.startOverride = 200;
    spec.crcFix = 0xFFFF;
    const CryptoResult accepted = Decode(MakeCryptoFile(spec), "secret");
    EXPECT_EQ(accepted.code, CryptoRead);
    EXPECT_EQ(accepted.payload, "");
    spec.crcFix = 0xFF00;
    EXPECT_EQ(Decode(MakeCryptoFile(spec), "secret").code, CryptoBadChecksum);
}

TEST(CryptoFile, OnlyTheFirst64001BytesAreJudged) {
    // Seven break bytes make a header of 49, so 64001 bytes hold whole blocks.
    CryptoFileRecipe spec = Spec(std::string(63949 - 3, 'p'));
    spec.lineBreak = "\r\n\r\n\r\n\n";
    spec.filler = 0;
    const std::string exact = MakeCryptoFile(spec);
    ASSERT_EQ(exact.size(), kCryptoReadLimit);
    test::TempDir dir;
    // Whatever follows a body that fills the limit is never read: a tail of any
    // length, even one that would make the whole file a multiple of 8 again.
    for (const std::string& tail : {std::string("x"), std::string(7, '\0'), std::string(8, 'y'),
                                    std::string(100000, '\xFF')}) {
        const CryptoResult r = Decode(exact + tail, "secret");
        EXPECT_EQ(r.code, CryptoRead) << tail.size();
        EXPECT_EQ(r.payload, spec.payload) << tail.size();
        // Loading from disk must also read no further than the limit, so the tail stored on disk
        // changes nothing.
        EXPECT_EQ(
            LoadCryptoFile(dir.Write("tail.cry", exact + tail), ExpandKeyText("secret")).payload,
            spec.payload)
            << tail.size();
        EXPECT_EQ(Decode(exact + tail, "other").code, CryptoBadChecksum) << tail.size();
    }
    // A longer body is judged cut at 64001: still whole blocks, so only its
    // checksum can tell, and it does not hold.
    spec.payload += std::string(8, 'p');
    EXPECT_EQ(Decode(MakeCryptoFile(spec), "secret").code, CryptoBadChecksum);
    // Behind a header of 44 bytes the cut leaves a partial block: a bad size, as it
    // has always been for the usual long file.
    EXPECT_EQ(Decode(MakeCryptoFile(Spec(std::string(70000, 'p'))), "secret").code, CryptoBadSize);
    // Anything long that is not protected stays "not protected".
    EXPECT_EQ(Decode(std::string(100000, 'x'), "secret").code, CryptoNotProtected);
}

TEST(CryptoFile, LoadsFromDisk) {
    test::TempDir dir;
    const std::string path = dir.Write("c.cry", MakeCryptoFile(Spec()));
    EXPECT_EQ(LoadCryptoFile(path, ExpandKeyText("secret")).payload, kPayload);
    EXPECT_EQ(LoadCryptoFile((dir.Path() / "none.cry").string(), ExpandKeyText("secret")).code,
              CryptoNotProtected);
    // LoadCryptoFile takes a key that is already expanded. The raw five-byte text "short" given in
    // its place is refused as a short key.
    EXPECT_EQ(LoadCryptoFile(path, "short").code, CryptoShortKey);
}

TEST(CryptoHeader, AliasAndIdentifierAsTheListReadsThem) {
    CryptoFileRecipe spec = Spec();
    spec.alias = Cp1251FromUtf8("Склад 3   ");
    spec.ident = "0123456789AB";
    const CryptoHeader h = ReadCryptoHeader(MakeCryptoFile(spec));
    // The alias keeps its trailing blanks, because the header fields come back as stored: 10 bytes
    // and 12 bytes.
    EXPECT_EQ(h.alias, Cp1251FromUtf8("Склад 3   "));
    EXPECT_EQ(h.ident, "0123456789AB");

    // Without the signature no header is read, even though 22 bytes follow the first line.
    const CryptoHeader foreign = ReadCryptoHeader("Varnoth-X\r\nALIAS-0001012345678912........");
    EXPECT_EQ(foreign.alias, "");
    EXPECT_EQ(foreign.ident, "");
    // Exactly the 22 header bytes and nothing after them is too short.
    const std::string header = Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\nALIAS-0001012345678912";
    EXPECT_EQ(ReadCryptoHeader(header).alias, "");
    EXPECT_EQ(ReadCryptoHeader(header + "x").alias, "ALIAS-0001");
    // A first break byte in the alias is swallowed by the line break.
    EXPECT_EQ(
        ReadCryptoHeader(Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\n\nLIAS-0001012345678912xx")
            .ident,
        "12345678912x");
}
