// users-export: the users of a configuration as a spreadsheet table.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "files/UsersCsv.h"

namespace travo::cli::commands {
namespace {

// Reads the file as a configuration, opening a protected one with the key, and writes the users
// table to standard output; --codes is passed straight to the exporter.
int Run(const Args& args, Context& c) {
    Write(c.out, ExportUsersCsv(ReadConfiguration(args, CryptoNotProtected, Holds::Configuration),
                                args.codes));
    return kExitOk;
}

} // namespace

// The command has no output option, so the table always goes to standard output.
extern const Command UsersExport{"users-export",
                                 "users-export FILE [--codes] [--force] [--key KEY | --key-file F]",
                                 Files::One,
                                 {{Option::Codes}, {Option::Force}, {Option::Key}},
                                 &Run};

} // namespace travo::cli::commands
