#pragma once
// What differs between systems at the command line, one implementation each.
#include <string>
#include <vector>

namespace travo::cli {

// The arguments after the program's name, in UTF-8 on every system: Windows hands
// them over as wide strings, which the narrow argv would give in the ANSI code page.
std::vector<std::string> CommandLineUtf8(int argc, char** argv);

// Standard input and output carry exact bytes (no CR LF translation), and a reader
// that went away is a failed write to report, not a silent death.
void PrepareStandardStreams();

} // namespace travo::cli
