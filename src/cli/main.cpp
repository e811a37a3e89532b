#include <iostream>

#include "Cli.h"
#include "Console.h"
#if defined(TRAVO_CLI_WITH_QT)
#include "QtFormPdf.h"
#include "QtPanelSystem.h"
#endif

int main(int argc, char** argv) {
    travo::cli::PrepareStandardStreams();
    const std::vector<std::string> args = travo::cli::CommandLineUtf8(argc, argv);
#if defined(TRAVO_CLI_WITH_QT)
    travo::cli::QtFormPdf pdf;
    travo::cli::QtPanelSystem panel;
    travo::cli::FormPdf* printer = &pdf;
    travo::cli::PanelSystem* disks = &panel;
#else
    // A build without Qt can neither print nor reach the disks.
    travo::cli::FormPdf* printer = nullptr;
    travo::cli::PanelSystem* disks = nullptr;
#endif
    const int code = travo::cli::Run(args, std::cout, std::cerr, printer, disks);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "travo4gsm-cli: cannot write the output\n";
        return travo::cli::kExitCannotWrite; // a failed write of the output is not a success
    }
    return code;
}
