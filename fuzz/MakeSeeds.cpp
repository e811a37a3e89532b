// Writes the seed corpus into the folder given: MakeSeeds fuzz/corpus
#include <filesystem>
#include <fstream>
#include <string>

#include "CryptoWriter.h"
#include "FuzzCheck.h"
#include "RichConfig.h"
#include "files/UsersCsv.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// This is set from argv in main before any Seed call.
std::filesystem::path root;

// Each harness gets its own subfolder, created on demand; an existing seed of the same name is
// overwritten.
void Seed(const char* harness, const char* name, const std::string& bytes) {
    std::filesystem::create_directories(root / harness);
    std::ofstream(root / harness / name, std::ios::binary) << bytes;
}

// kFuzzKey is the key CryptoFuzz deciphers with, so these seeds decode and reach the payload
// checks.
std::string Protected(const std::string& payload) {
    test::CryptoFileRecipe recipe;
    recipe.payload = payload;
    recipe.keyText = kFuzzKey;
    recipe.alias = Cp1251FromUtf8("Склад 3   ");
    return test::MakeCryptoFile(recipe);
}

} // namespace

int main(int argc, char** argv) {
    // 64 is the usage-error code of sysexits.h.
    if (argc != 2) return 64;
    root = argv[1];
    T_Command_DEVICE defaults;
    defaults.Reset();
    const std::string small = "Varnoth-Site 1\r\nst-30\r\nks1-k\r\nlm2-1.40\r\nrz1-5,2\r\n"
                              "ua3-*X.abc\r\nez-0\r\n";
    Seed("reader", "defaults.ini", WriteConfigText(defaults));
    Seed("reader", "rich.ini", WriteConfigText(test::RichConfig()));
    Seed("reader", "small.ini", small);
    // Line ends here mix LF, a lone CR and CR LF, with a comment after ';'.
    Seed("reader", "loose.gsm", "Site 12 ; note\nST-30\rla2-\xC2\xF5\xEE\xE4\x98\r\nxo1-7");

    const std::string smallCry = Protected(small);
    Seed("crypto", "small.cry", smallCry);
    Seed("crypto", "rich.cry", Protected(WriteConfigText(test::RichConfig())));
    // This follows CryptoFuzz's key layout: the first byte, 10, gives 10 % 40 = 10 key bytes,
    // which is the length of kFuzzKey, and the file follows.
    Seed("crypto", "keyed.bin", std::string(1, 10) + kFuzzKey + smallCry);

    // The header harness reads only the start of a file.
    Seed("header", "small.cry", smallCry.substr(0, 100));
    Seed("header", "plain.ini", small);

    // Every value present; numbers of one byte, texts and the folder after their lengths.
    static const char all[] = "\x07\x01\x01\x01\x00\x01\x01\x01\x02\x01\x03\x01\x04"
                              "\x04GSM4\x01_\x01_\x01_\x00\x05/tmp/\x05Alias\x0c"
                              "0123456789AB";
    // The length is sizeof minus 1, which drops the literal's closing NUL; the length form also
    // keeps the embedded zero bytes that a plain char* constructor would stop at.
    Seed("settings", "all.bin", std::string(all, sizeof all - 1));
    Seed("settings", "none.bin", std::string(1, '\0'));

    // The comparison: what the pages show and what only the file holds.
    Seed("diff", "zones.txt", "lm1-1.30\r\nlm4-1.30\r\nzn1-1,4\r\nzn2-4====zn2-1\r\n");
    Seed("diff", "lists.txt", "sz-9\r\nuz1-1,5\r\nzn2-11\r\n====sz-\r\nuz1-1\r\n");
    Seed("diff", "names.txt", "ua3-*Petrov12345.ab\r\n====ua3-*Petrov123.AB\r\n");
    Seed("diff", "rich.txt", WriteConfigText(test::RichConfig()) + "====st-30\r\n");

    // The users' table: the duplicate that once slipped through, each encoding.
    Seed("userscsv", "duplicate.csv", "1;Petrov;;FF0000000000;1\n2;Ivanov;;CBA987654321;1\n");
    // The writer's own CSV export gives a seed in the form the reader is meant to accept.
    Seed("userscsv", "export.csv", ExportUsersCsv(test::RichConfig(), true));
    Seed("userscsv", "mixed.csv",
         "\xEF\xBB\xBF"
         "1;\xD0\xA2\xD0\xB5;;1A;1\n2;\xFF;;2B;1-4\n3;x;*;\"=\"\"3C\"\"\";2\n");
    return 0;
}
