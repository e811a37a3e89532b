#include <iostream>

#include "Cli.h"
#include "Console.h"
#if defined(TRAVO_CLI_PRINTS)
#include "QtFormPdf.h"
#endif

int main(int argc, char** argv) {
    travo::cli::PrepareStandardStreams();
    const std::vector<std::string> args = travo::cli::CommandLineUtf8(argc, argv);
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
