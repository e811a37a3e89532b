#include <csignal>

#include "Console.h"

namespace travo::cli {

std::vector<std::string> CommandLineUtf8(int argc, char** argv) {
    return {argv + 1, argv + argc}; // the system's arguments are bytes, UTF-8 by convention
}

void PrepareStandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace travo::cli
