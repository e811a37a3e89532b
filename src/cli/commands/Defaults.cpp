// defaults: the default configuration's text.
#include "Command.h"
#include "Input.h"
#include "text/ConfigWriter.h"

namespace travo::cli::commands {
namespace {

int Run(const Args&, Context& c) {
    T_Command_DEVICE device;
    device.Reset();
    Write(c.out, WriteConfigText(device));
    return kExitOk;
}

} // namespace

extern const Command Defaults{"defaults", "defaults", Files::None, {}, &Run};

} // namespace travo::cli::commands
