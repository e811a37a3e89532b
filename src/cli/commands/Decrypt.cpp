// decrypt: a protected file's payload, byte for byte.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    Write(c.out, cli::Decrypt(args, CryptoNotProtected));
    return kExitOk;
}

} // namespace

extern const Command Decrypt{"decrypt",
                             "decrypt FILE (--key KEY | --key-file F)",
                             Files::One,
                             {{Option::Key, "a key"}},
                             &Run};

} // namespace travo::cli::commands
