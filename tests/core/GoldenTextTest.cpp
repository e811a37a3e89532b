// The text format by example: each folder of tests/data/text holds a file as a panel
// or a person may have written it (in.ini) and the text the writer makes of it
// (out.ini). A case is a folder; the cases are found from the source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/ConfigLoad.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"

using namespace travo;
namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(TRAVO_TEST_DATA) / "text";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Cases() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kCases))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// As the editor opens a file: its lines joined with CR LF, read into a configuration.
std::string Written(const std::string& file) {
    T_Command_DEVICE d;
    LoadConfigText(d, JoinLines(SplitLines(file)));
    return WriteConfigText(d);
}

class GoldenText : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(GoldenText, TheWriterMakesTheExpectedText) {
    const fs::path folder = kCases / GetParam();
    const std::string expected = Read(folder / "out.ini");
    ASSERT_FALSE(expected.empty()) << folder;
    EXPECT_EQ(Written(Read(folder / "in.ini")), expected) << folder;
    EXPECT_EQ(Written(expected), expected) << "the written text reads back to itself";
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenText, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(GoldenText, TheCasesAreThere) {
    EXPECT_GE(Cases().size(), 10u);
}
