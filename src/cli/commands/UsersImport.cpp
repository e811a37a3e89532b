// users-import: the users of a table into a configuration, written to OUT; every
// refused row on stderr, and 1 when there was any.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "files/UsersCsv.h"
#include "text/ConfigWriter.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    const UsersImport read = ReadUsersCsv(ReadPlain(args.second), device);
    ApplyUsers(device, read.rows);
    ReplaceOutput(args.output, WriteConfigText(device));
    // Said in writes of some size: standard error is unbuffered, and a table may refuse
    // many rows.
    std::string said;
    for (const RowRefusal& r : read.refused) {
        said += "travo4gsm-cli: " + Quoted(args.second) + ", line " + std::to_string(r.line) +
                ": " + RowRefusalTextUtf8(r) + '\n';
        if (said.size() > 65536) {
            Write(c.err, said);
            said.clear();
        }
    }
    Write(c.err, said);
    // A refusal nobody can read is no refusal said: the run says it failed instead.
    if (!read.refused.empty() && !c.err.flush()) return kExitCannotWrite;
    return read.refused.empty() ? kExitOk : 1;
}

} // namespace

extern const Command UsersImport{
    "users-import",
    "users-import FILE CSV -o OUT.ini [--force] [--key KEY | --key-file F]",
    Files::Two,
    {{Option::Output, "-o OUT.ini"}, {Option::Force}, {Option::Key}},
    &Run};

} // namespace travo::cli::commands
