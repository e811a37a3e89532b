// print: the printed form as a PDF.
#include <cmath>

#include "Command.h"
#include "Input.h"
#include "crypto/CryptoAttempt.h"
#include "rules/TypeRules.h"

namespace travo::cli::commands {
namespace {

// A length of the form's layout (a tenth of its millimetre, 1/25 inch) in millimetres.
int Millimetres(double units) {
    // Rounds up, so a reported need is never smaller than the layout's. For example, 1000 units
    // gives 101.6 and is reported as 102 mm.
    return static_cast<int>(std::ceil(units * 0.1016));
}

// Reads a configuration, opening a protected one with the key. The PDF is built only through
// c.pdf, which main leaves null in a build without Qt, so such a build refuses with a usage error
// before reading anything.
int Run(const Args& args, Context& c) {
    if (!c.pdf) throw Exit{kExitUsage, "this build of travo4gsm-cli cannot print"};
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    ApplyUnloadRules(device); // what the editor prints after unloading its pages
    std::string pdf;
    FormNeeds needs;
    // Make fills pdf on success. On PageTooSmall it fills needs with the form's size and the
    // page's usable size, both in layout units.
    switch (c.pdf->Make(device, args.pageSize, args.codes, pdf, needs)) {
    case FormPdf::Result::Made: break;
    case FormPdf::Result::UnknownPageSize:
        throw Exit{kExitUsage,
                   "unknown page size '" + args.pageSize + "' (travo4gsm-cli --help lists them)",
                   true};
    // Both sizes are turned into whole millimetres by Millimetres, so the installer can compare
    // what the form needs with what the chosen page gives.
    case FormPdf::Result::PageTooSmall:
        throw Exit{kExitUsage,
                   "the page " + args.pageSize + " is too small for the form: it needs " +
                       std::to_string(Millimetres(needs.width)) + " x " +
                       std::to_string(Millimetres(needs.height)) + " mm inside the margins, " +
                       args.pageSize + " gives " + std::to_string(Millimetres(needs.pageWidth)) +
                       " x " + std::to_string(Millimetres(needs.pageHeight)) +
                       " mm: nothing printed"};
    }
    // Nothing is written until Make has succeeded, so a refused page size leaves any existing
    // output file as it was.
    if (args.output == kStdin) {
        Write(c.out, pdf);
    } else {
        ReplaceOutput(args.output, pdf);
    }
    return kExitOk;
}

} // namespace

extern const Command Print{"print",
                           "print FILE -o OUT.pdf [--page-size A4] [--codes] [--force]\n"
                           "                                [--key KEY | --key-file F]",
                           Files::One,
                           {{Option::Output, "-o OUT.pdf"},
                            {Option::PageSize},
                            {Option::Codes},
                            {Option::Force},
                            {Option::Key}},
                           &Run};

} // namespace travo::cli::commands
