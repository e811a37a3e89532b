// check: every fault the editor's checks find, one line each.
#include "Command.h"
#include "Input.h"
#include "rules/TypeRules.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    T_Command_DEVICE device = ReadConfiguration(args, kExitNotConfig);
    ApplyUnloadRules(device);
    return PrintFaults(c.out, device) ? 1 : kExitOk;
}

} // namespace

extern const Command Check{
    "check", "check FILE [--key KEY | --key-file F]", Files::One, {{Option::Key}}, &Run};

} // namespace travo::cli::commands
