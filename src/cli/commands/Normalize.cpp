// normalize: a file read as the editor opens it, written as the writer writes it.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "text/ConfigWriter.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    Write(c.out, WriteConfigText(ReadConfiguration(args, CryptoNotProtected)));
    return kExitOk;
}

} // namespace

extern const Command Normalize{
    "normalize", "normalize FILE [--key KEY | --key-file F]", Files::One, {{Option::Key}}, &Run};

} // namespace travo::cli::commands
