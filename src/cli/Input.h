#pragma once
// What the commands share: reading FILE as the editor opens it, replacing OUT as
// the editor writes, and the words for both.
#include <ostream>
#include <string>

#include "Command.h"
#include "files/FileBytes.h"
#include "files/WriteResult.h"
#include "model/Device.h"

namespace travo::cli {

inline constexpr const char* kStdin = "-";

// File contents exactly as bytes.
void Write(std::ostream& out, const std::string& bytes);

// 'PATH', or "standard input".
std::string Quoted(const std::string& path);

// What a protected file that cannot be read says of itself, readable text.
std::string CryptoFailureText(int code);

// FILE's bytes, at most limit of them; "-" is standard input. Too many bytes are
// kept (limit + 1) for the caller to judge. A file that cannot be read throws 66.
WholeRead ReadInput(const std::string& path, std::size_t limit);

// A plain configuration's bytes; one larger than any configuration is refused (65).
std::string ReadPlain(const std::string& path);

// The payload of args.file, which must be a protected file; result codes as exits.
std::string Decrypt(const Args& args, int notProtectedExit);

// What a file's text must be for the commands that act on a configuration: a file
// that sets nothing a configuration sets (a picture, a text of something else) is
// no configuration, unless --force says to read it as one.
enum class Holds { Anything, Configuration };

// Reads args.file the way the editor opens it. Standard input has no name to tell a
// protected file by, so its first line does.
T_Command_DEVICE ReadConfiguration(const Args& args, int notProtectedExit,
                                   Holds holds = Holds::Anything);

// The checks' faults, one line each: page, message, recommendation (UTF-8); true
// when there was any.
bool PrintFaults(std::ostream& out, const T_Command_DEVICE& device);

// A failed replace of OUT, said with its reason: 73.
[[noreturn]] void CannotWrite(const std::string& path, WriteFault fault);

// Replaces OUT as every write of the program does; a failure leaves what was there.
void ReplaceOutput(const std::string& path, const std::string& bytes);

} // namespace travo::cli
