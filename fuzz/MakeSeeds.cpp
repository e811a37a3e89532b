// Writes the seed corpus into the folder given: MakeSeeds fuzz/corpus
#include <filesystem>
#include <fstream>
#include <string>

#include "CryptoWriter.h"
#include "FuzzCheck.h"
#include "RichConfig.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

std::filesystem::path root;

void Seed(const char* harness, const char* name, const std::string& bytes) {
    std::filesystem::create_directories(root / harness);
    std::ofstream(root / harness / name, std::ios::binary) << bytes;
}

std::string Protected(const std::string& payload) {
    test::CryptoFileRecipe recipe;
    recipe.payload = payload;
    recipe.keyText = kFuzzKey;
    recipe.alias = Cp1251FromUtf8("Склад 3   ");
    return test::MakeCryptoFile(recipe);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    root = argv[1];
    T_Command_DEVICE defaults;
    defaults.Reset();
    const std::string small = "Varnoth-Site 1\r\nst-30\r\nks1-k\r\nlm2-1.40\r\nrz1-5,2\r\n"
                              "ua3-*X.abc\r\nez-0\r\n";
    Seed("reader", "defaults.ini", WriteConfigText(defaults));
    Seed("reader", "rich.ini", WriteConfigText(test::RichConfig()));
    Seed("reader", "small.ini", small);
    Seed("reader", "loose.gsm", "Site 12 ; note\nST-30\rla2-\xC2\xF5\xEE\xE4\x98\r\nxo1-7");

    const std::string smallCry = Protected(small);
    Seed("crypto", "small.cry", smallCry);
    Seed("crypto", "rich.cry", Protected(WriteConfigText(test::RichConfig())));
    Seed("crypto", "keyed.bin", std::string(1, 10) + kFuzzKey + smallCry);

    Seed("header", "small.cry", smallCry.substr(0, 100));
    Seed("header", "plain.ini", small);

    // Every value present; numbers of one byte, texts and the folder after their lengths.
    static const char all[] = "\x07\x01\x01\x01\x00\x01\x01\x01\x02\x01\x03\x01\x04"
                              "\x04GSM4\x01_\x01_\x01_\x00\x05/tmp/\x05Alias\x0c"
                              "0123456789AB";
    Seed("settings", "all.bin", std::string(all, sizeof all - 1));
    Seed("settings", "none.bin", std::string(1, '\0'));
    return 0;
}
