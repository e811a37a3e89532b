#include <csignal>
#include <iostream>

#include "Cli.h"
#if defined(TRAVO_CLI_PRINTS)
#include "QtFormPdf.h"
#endif

int main(int argc, char** argv) {
#if defined(SIGPIPE)
    // A reader that went away (| head -c1) is a failed write to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
#if defined(TRAVO_CLI_PRINTS)
    travo::cli::QtFormPdf pdf;
    travo::cli::FormPdf* printer = &pdf;
#else
    travo::cli::FormPdf* printer = nullptr; // a build without Qt cannot print
#endif
    const int code = travo::cli::Run(args, std::cout, std::cerr, printer);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "travo4gsm-cli: cannot write the output\n";
        return travo::cli::kExitCannotWrite; // a failed write of the output is not a success
    }
    return code;
}
