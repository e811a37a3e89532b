// diff: what differs between two configurations, one line a setting.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "text/Cp1251.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    Args second = args;
    second.file = args.second;
    T_Command_DEVICE a = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    T_Command_DEVICE b = ReadConfiguration(second, CryptoNotProtected, Holds::Configuration);
    // Compared as the editor stores them, as it does before writing to the panel.
    ApplyUnloadRules(a);
    ApplyUnloadRules(b);
    const auto differences = CompareConfigurations(a, b, true);
    for (const Difference& d : differences) {
        c.out << Cp1251ToUtf8(PageCaption(d.page)) << '\t' << Cp1251ToUtf8(d.setting) << '\t'
              << Cp1251ToUtf8(d.before) << '\t' << Cp1251ToUtf8(d.after) << '\n';
    }
    return differences.empty() ? kExitOk : 1;
}

} // namespace

extern const Command Diff{"diff",
                          "diff A B [--force] [--key KEY | --key-file F]",
                          Files::Two,
                          {{Option::Force}, {Option::Key}},
                          &Run};

} // namespace travo::cli::commands
