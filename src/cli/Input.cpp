/*
 * Reads FILE from a path or standard input ("-") as the editor opens it. A ".cry" name, or
 * standard input whose first line carries the signature, is decrypted with --key; any other file
 * is read as plain under the configuration limit. The text's lines are re-joined before the
 * optional "holds a configuration" check and the load. Every failure is thrown as an Exit for Run
 * to report. The same file also replaces outputs, turning a failed write into exit 73, and prints
 * the checks' faults.
 */
#include "Input.h"

#include <filesystem>
#include <iostream>

#include "SafeFile.h"
#include "crypto/CryptoAttempt.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "files/ConfigLoad.h"
#include "rules/Validation.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

namespace travo::cli {
namespace {

// ".cry" in any case ("A.CRY", "b.Cry"); a name shorter than four characters cannot end so.
bool IsProtectedName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".cry";
}

// The payload of a protected file's bytes, or an Exit with the result code. The
// bytes are read once: a pipe or a FIFO cannot be read again.
std::string Decrypt(const Args& args, std::string bytes, int notProtectedExit) {
    // A missing key exits with the crypto short-key code, not a usage code.
    if (!args.key) throw Exit{CryptoShortKey, "a protected file needs --key or --key-file"};
    CryptoResult r = DecodeCryptoBytes(std::move(bytes), ExpandKeyText(*args.key));
    // Only CryptoNotProtected takes the caller's exit code, so each command decides what a plain
    // file means to it; every other failure exits with its own code.
    if (r.code != CryptoRead) {
        throw Exit{r.code == CryptoNotProtected ? notProtectedExit : r.code,
                   Quoted(args.file) + ": " + CryptoFailureText(r.code)};
    }
    return std::move(r.payload);
}

} // namespace

// Not-protected and bad-size give the crypto module's Windows-1251 message and recommendation as
// "message (recommendation)" in UTF-8; short-key has its own line, and every other code gets one
// fixed text.
std::string CryptoFailureText(int code) {
    switch (code) {
    case CryptoNotProtected:
    case CryptoBadSize: {
        const auto m = CryptoErrorMessage(code);
        return Cp1251ToUtf8(m.message) + " (" + Cp1251ToUtf8(m.recommendation) + ")";
    }
    case CryptoShortKey: return "the key is empty or blank";
    default: return Cp1251ToUtf8(Cp1251FromUtf8("(текущий ключ не верный)"));
    }
}

void Write(std::ostream& out, const std::string& bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Quoted(const std::string& path) {
    return path == kStdin ? std::string("standard input") : "'" + path + "'";
}

WholeRead ReadInput(const std::string& path, std::size_t limit) {
    // Standard input comes from std::cin; a path accepts streams, so a FIFO or a process
    // substitution named on the command line reads too.
    WholeRead read = path == kStdin ? ReadWholeStream(std::cin, limit)
                                    : ReadWholeFile(PathFromUtf8(path), limit, Accept::Streams);
    if (read.status == ReadStatus::CannotRead) {
        std::error_code error;
        // The folder test runs only after the read failed, to name the reason; its own error is
        // ignored.
        const bool folder =
            path != kStdin && std::filesystem::is_directory(PathFromUtf8(path), error);
        throw Exit{kExitNoInput, "cannot read file " + Quoted(path) + (folder ? ": a folder" : "")};
    }
    // TooLarge comes back to the caller rather than being thrown, because each caller judges it
    // with its own limit and exit code.
    return read;
}

std::string ReadPlain(const std::string& path) {
    WholeRead read = ReadInput(path, kConfigReadLimit);
    // An oversized plain file is refused as no configuration (65), not as unreadable (66).
    if (read.status == ReadStatus::TooLarge)
        throw Exit{kExitNotConfig, Quoted(path) + " is larger than 1 MiB: no configuration"};
    return std::move(read.bytes);
}

std::string Decrypt(const Args& args, int notProtectedExit) {
    return Decrypt(args, ReadInput(args.file, kCryptoReadLimit).bytes, notProtectedExit);
}

T_Command_DEVICE ReadConfiguration(const Args& args, int notProtectedExit, Holds holds) {
    std::string bytes;
    bool isProtected = IsProtectedName(args.file);
    // A ".cry" name is read under the crypto limit. Any other name is read as plain, and only
    // standard input can still turn out protected, by its first line; a named file without ".cry"
    // stays plain whatever it holds.
    if (isProtected) {
        bytes = ReadInput(args.file, kCryptoReadLimit).bytes;
    } else {
        bytes = ReadPlain(args.file);
        isProtected = args.file == kStdin && AfterSignature(bytes);
    }
    std::string text = isProtected ? Decrypt(args, std::move(bytes), notProtectedExit) : bytes;
    // Splitting and re-joining gives the check and the load one form of text, whether it came
    // plain or decrypted.
    text = JoinLines(SplitLines(text));
    // Holds::Anything and --force each skip the check.
    if (holds == Holds::Configuration && !args.force && !HoldsConfiguration(text)) {
        throw Exit{kExitNotConfig,
                   Quoted(args.file) + " holds no configuration (--force reads it as one)"};
    }
    T_Command_DEVICE device;
    LoadConfigText(device, std::move(text));
    // Here args.key is set whenever isProtected is true, because Decrypt throws without a key; a
    // plain file passes an empty key.
    ApplyKeyCarryOver(device, isProtected ? *args.key : std::string());
    return device;
}

bool PrintFaults(std::ostream& out, const T_Command_DEVICE& device) {
    const auto faults = AllFaults(device);
    // One tab-separated line per fault, each field turned from Windows-1251 to UTF-8.
    for (const Fault& f : faults) {
        out << Cp1251ToUtf8(PageCaption(f.page)) << '\t' << Cp1251ToUtf8(f.message) << '\t'
            << Cp1251ToUtf8(f.recommendation) << '\n';
    }
    return !faults.empty();
}

void CannotWrite(const std::string& path, WriteFault fault) {
    std::string reason;
    if (fault == WriteFault::NotRegular) reason = ": not a regular file";
    if (fault == WriteFault::ReadOnly) reason = ": read-only";
    // Always 73; a fault other than the two named adds no reason.
    throw Exit{kExitCannotCreate, "cannot write '" + path + "'" + reason};
}

void ReplaceOutput(const std::string& path, const std::string& bytes) {
    const WriteFault fault = ReplaceFileBytes(PathFromUtf8(path), bytes);
    // ReplaceFileBytes reports a WriteFault instead of throwing; anything but None ends the run.
    if (fault != WriteFault::None) CannotWrite(path, fault);
}

} // namespace travo::cli
