// encrypt: a configuration saved as a protected file under the key given, as the
// editor saves one.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "crypto/CryptoWrite.h"
#include "files/ProtectedSave.h"
#include "text/ConfigWriter.h"

namespace travo::cli::commands {
namespace {

// Reads the file as a configuration, opening a protected one with the key, then protects it again
// under the given key. Output goes to standard output only when args.output equals kStdin;
// otherwise the output file is replaced.
int Run(const Args& args, Context& c) {
    const T_Command_DEVICE device =
        ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    // SystemRandomBits draws from std::random_device, and the filler's length and bytes come from
    // it, so two runs on the same input give different bytes.
    const ProtectedFile file = ProtectConfiguration(device, *args.key, SystemRandomBits());
    switch (file.fault) {
    case ProtectFault::None: break;
    // A missing key is a usage error; a text too large to protect is reported as a file that is
    // not a configuration.
    case ProtectFault::NoKey: throw Exit{kExitUsage, "the key is empty or blank", true};
    case ProtectFault::TooLarge:
        throw Exit{kExitNotConfig, Quoted(args.file) + " is too large for a protected file"};
    }
    if (args.output == kStdin)
        Write(c.out, file.bytes);
    else
        ReplaceOutput(args.output, file.bytes);
    return kExitOk;
}

} // namespace

// The command takes one file, and its key and output options are required.
extern const Command Encrypt{
    "encrypt",
    "encrypt FILE (--key KEY | --key-file F) -o OUT.cry [--force]",
    Files::One,
    {{Option::Key, "a key"}, {Option::Output, "-o OUT.cry"}, {Option::Force}},
    &Run};

} // namespace travo::cli::commands
