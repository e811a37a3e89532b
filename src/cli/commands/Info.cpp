// info: the alias and identifier of a protected file's header, as the file list shows them.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoFile.h"
#include "files/FormatGroups.h"
#include "text/Cp1251.h"

namespace travo::cli::commands {
namespace {

constexpr std::size_t kHeaderBytes = 100; // what the file list reads of a file

int Run(const Args& args, Context& c) {
    const std::string first = ReadInput(args.file, kHeaderBytes).bytes;
    if (!AfterSignature(first))
        throw Exit{kExitNotConfig, Quoted(args.file) + " is not a protected configuration"};
    const CryptoHeader h = ReadCryptoHeader(first);
    c.out << Cp1251ToUtf8(h.alias) << '\t' << FormatIdentifier(h.ident) << '\n';
    return kExitOk;
}

} // namespace

extern const Command Info{"info", "info FILE", Files::One, {}, &Run};

} // namespace travo::cli::commands
