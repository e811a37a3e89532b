// print: the printed form as a PDF.
#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "rules/TypeRules.h"

namespace travo::cli::commands {
namespace {

int Run(const Args& args, Context& c) {
    if (!c.pdf) throw Exit{kExitUsage, "this build of travo4gsm-cli cannot print"};
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    ApplyUnloadRules(device); // what the editor prints after unloading its pages
    WriteFault fault = WriteFault::None;
    switch (c.pdf->Write(device, args.output, args.pageSize, fault)) {
    case FormPdf::Result::Written: return kExitOk;
    case FormPdf::Result::UnknownPageSize:
        throw Exit{kExitUsage, "unknown page size '" + args.pageSize + "'", true};
    case FormPdf::Result::PageTooSmall:
        throw Exit{kExitUsage, "the page " + args.pageSize +
                                   " is too small for the users' table: nothing printed"};
    case FormPdf::Result::CannotWrite: break;
    }
    CannotWrite(args.output, fault);
}

} // namespace

extern const Command Print{
    "print",
    "print FILE -o OUT.pdf [--page-size A4] [--force]\n"
    "                                [--key KEY | --key-file F]",
    Files::One,
    {{Option::Output, "-o OUT.pdf"}, {Option::PageSize}, {Option::Force}, {Option::Key}},
    &Run};

} // namespace travo::cli::commands
