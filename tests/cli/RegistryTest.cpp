// The commands' table drives parsing, the usage text and dispatch: every command
// is reached by its own name and by no other, and a name no command has is a usage
// error, never a command run by default.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Registry.h"

using namespace travo::cli;

TEST(Registry, EveryCommandHasItsNameItsUsageAndNoDouble) {
    std::set<std::string> names;
    const std::string usage = UsageText();
    for (const Command* c : Commands()) {
        EXPECT_TRUE(names.insert(c->name).second) << c->name;
        // Its usage line starts with its name, and the usage text shows it.
        EXPECT_EQ(std::string(c->usage).rfind(
                      std::string(c->name) + (c->files == Files::None ? "" : " "), 0),
                  0u)
            << c->name;
        EXPECT_NE(usage.find("travo4gsm-cli " + std::string(c->usage) + "\n"), std::string::npos)
            << c->name;
        EXPECT_NE(c->run, nullptr) << c->name;
    }
    EXPECT_EQ(usage.rfind("usage: travo4gsm-cli ", 0), 0u);
}

TEST(Registry, ANameNoCommandHasIsAUsageError) {
    for (const char* name : {"chek", "", "--version", "DEFAULTS", "write2"}) {
        std::ostringstream out, err;
        EXPECT_EQ(travo::cli::Run({name}, out, err), kExitUsage) << name;
        EXPECT_EQ(out.str(), "") << name;
        EXPECT_NE(err.str().find("unknown command"), std::string::npos) << name;
    }
}

// Each command, given nothing after its name, runs or asks for what it needs in its
// own words: the table reached it, not another command's.
TEST(Registry, EachNameReachesItsOwnCommand) {
    for (const Command* c : Commands()) {
        std::ostringstream out, err;
        const int code = travo::cli::Run({c->name}, out, err);
        if (c->files == Files::None) {
            EXPECT_NE(code, kExitUsage) << c->name << ": " << err.str();
        } else {
            EXPECT_EQ(code, kExitUsage) << c->name;
            EXPECT_EQ(err.str().rfind("travo4gsm-cli: " + std::string(c->name) + " needs", 0), 0u)
                << err.str();
        }
    }
}

// --help shows the usage on standard output and ends well.
TEST(Registry, HelpIsNoError) {
    for (const char* asked : {"--help", "-h", "help"}) {
        std::ostringstream out, err;
        EXPECT_EQ(travo::cli::Run({asked}, out, err), kExitOk) << asked;
        EXPECT_EQ(out.str(), UsageText()) << asked; // no papers without a printer
        EXPECT_EQ(err.str(), "");
    }
}
