#pragma once
// The commands of travo4gsm-cli, in the order the usage text lists them.
#include <vector>

#include "Command.h"

namespace travo::cli {

const std::vector<const Command*>& Commands();

// The usage text, built from every command's usage line.
std::string UsageText();

} // namespace travo::cli
