#include <iostream>

#include "Cli.h"
#if defined(TRAVO_CLI_PRINTS)
#include "QtFormPdf.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#if defined(TRAVO_CLI_PRINTS)
    travo::cli::QtFormPdf pdf;
    travo::cli::FormPdf* printer = &pdf;
#else
    travo::cli::FormPdf* printer = nullptr; // a build without Qt cannot print
#endif
    const int code = travo::cli::Run(args, std::cout, std::cerr, printer);
    std::cout.flush();
    return std::cout ? code : 74; // a failed write of the output is not a success
}
