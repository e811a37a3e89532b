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
    const WholeRead read = ReadInput(args.file, kHeaderBytes);
    const std::string& first = read.bytes;
    const auto start = AfterSignature(first);
    if (!start) throw Exit{kExitNotConfig, Quoted(args.file) + " is not a protected configuration"};
    // A file that ends inside its header, or right after it, has no body: decrypt
    // calls that a bad size, and so does this.
    if (read.status == ReadStatus::Read && *start + kAliasLength + kIdentLength >= first.size()) {
        throw Exit{CryptoBadSize, Quoted(args.file) + ": " + CryptoFailureText(CryptoBadSize)};
    }
    const CryptoHeader h = ReadCryptoHeader(first);
    c.out << Cp1251ToUtf8(h.alias) << '\t' << FormatIdentifier(h.ident) << '\n';
    return kExitOk;
}

} // namespace

extern const Command Info{"info", "info FILE", Files::One, {}, &Run};

} // namespace travo::cli::commands
