#include "Cli.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "SafeFile.h"
#include "crypto/CryptoAttempt.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "files/ConfigLoad.h"
#include "files/FileBytes.h"
#include "files/FormatGroups.h"
#include "files/PanelWrite.h"
#include "files/UsersCsv.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "rules/Validation.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/InputFilters.h"
#include "text/TextLines.h"

namespace travo::cli {
namespace {

constexpr const char* kUsage =
    "usage: travo4gsm-cli defaults\n"
    "       travo4gsm-cli normalize FILE [--key KEY | --key-file F]\n"
    "       travo4gsm-cli decrypt FILE (--key KEY | --key-file F)\n"
    "       travo4gsm-cli info FILE\n"
    "       travo4gsm-cli check FILE [--key KEY | --key-file F]\n"
    "       travo4gsm-cli diff A B [--force] [--key KEY | --key-file F]\n"
    "       travo4gsm-cli users-export FILE [--codes] [--force] [--key KEY | --key-file F]\n"
    "       travo4gsm-cli users-import FILE CSV -o OUT.ini [--force] [--key KEY | --key-file F]\n"
    "       travo4gsm-cli print FILE -o OUT.pdf [--page-size A4] [--force]\n"
    "                                [--key KEY | --key-file F]\n"
    "       travo4gsm-cli write FILE --to DISK [--no-backup] [--force]\n"
    "                                [--key KEY | --key-file F]\n"
    "       travo4gsm-cli disks\n";

constexpr std::size_t kMaxKeyLength = 32;     // what the key prompt takes
constexpr std::size_t kKeyFileLimit = 4096;   // a key file holds one short line
constexpr std::size_t kInfoHeaderBytes = 100; // what the file list reads of a file
constexpr const char* kStdin = "-";

struct Args {
    std::string command;
    std::string file;
    std::string second;             // diff: the configuration compared with file
    std::optional<std::string> key; // Windows-1251, exactly as given
    std::string output;             // print, users-import
    std::string pageSize = "A4";    // print
    bool codes = false;             // users-export
    std::string disk;               // write: the panel's disk as the chooser names it
    bool backup = true;             // write
    bool force = false;             // read what holds no configuration as one
};

// A failure that ends the run with an exit code and a message for stderr.
struct Exit {
    int code;
    std::string message;
    bool usage = false;
};

void Write(std::ostream& out, const std::string& bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool IsProtectedName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".cry";
}

// A key the key prompt could have typed: its characters, backspace aside. Anything
// else (a line break, a NUL, ";" or "$") would not read back from the key lines.
bool PromptCouldType(const std::string& key) {
    const CharSet& typed = FilterSet(FilterKind::TextSpace);
    return std::all_of(key.begin(), key.end(), [&](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code != '\b' && typed.Accepts(code);
    });
}

std::optional<Exit> KeyFromUtf8(const std::string& utf8, Args& args) {
    auto key = Utf8ToCp1251(utf8);
    if (!key) return Exit{kExitUsage, "the key holds a character Windows-1251 lacks", true};
    if (key->size() > kMaxKeyLength)
        return Exit{kExitUsage, "the key is longer than 32 characters", true};
    if (!PromptCouldType(*key)) {
        return Exit{kExitUsage,
                    "the key holds a character the key prompt does not take "
                    "(letters, digits, blanks and [ \\ ] ^ _ ` only)",
                    true};
    }
    args.key = std::move(*key);
    return std::nullopt;
}

std::optional<Exit> KeyFromFile(const std::string& path, Args& args) {
    // A script may hand the key over a pipe: "--key-file <(pass show panel)".
    const WholeRead read = ReadWholeFile(PathFromUtf8(path), kKeyFileLimit, Accept::Streams);
    if (read.status == ReadStatus::CannotRead)
        return Exit{kExitNoInput, "cannot read key file '" + path + "'"};
    if (read.status == ReadStatus::TooLarge)
        return Exit{kExitUsage, "key file '" + path + "' is too long for a key", true};
    std::string value = read.bytes;
    // The line break an editor or echo leaves at the end is no part of the key.
    if (!value.empty() && value.back() == '\n') value.pop_back();
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return KeyFromUtf8(value, args);
}

std::optional<Exit> Parse(const std::vector<std::string>& raw, Args& args) {
    if (raw.empty()) return Exit{kExitUsage, "", true};
    args.command = raw[0];
    const bool takesFile =
        args.command == "normalize" || args.command == "decrypt" || args.command == "info" ||
        args.command == "check" || args.command == "print" || args.command == "diff" ||
        args.command == "users-export" || args.command == "users-import" || args.command == "write";
    const bool takesTwo = args.command == "diff" || args.command == "users-import";
    const bool takesKey = takesFile && args.command != "info";
    if (args.command == "defaults" || args.command == "disks") {
        if (raw.size() != 1) return Exit{kExitUsage, args.command + " takes no arguments", true};
        return std::nullopt;
    }
    if (!takesFile) return Exit{kExitUsage, "unknown command '" + args.command + "'", true};
    bool haveFile = false;
    for (size_t i = 1; i < raw.size(); ++i) {
        const std::string& a = raw[i];
        if (takesKey && (a == "--key" || a == "--key-file")) {
            if (args.key) return Exit{kExitUsage, "give the key once", true};
            if (i + 1 >= raw.size()) return Exit{kExitUsage, a + " needs a value", true};
            const std::string& value = raw[++i];
            if (auto e = a == "--key-file" ? KeyFromFile(value, args) : KeyFromUtf8(value, args))
                return e;
        } else if ((args.command == "print" && (a == "-o" || a == "--page-size")) ||
                   (args.command == "users-import" && a == "-o")) {
            if (i + 1 >= raw.size()) return Exit{kExitUsage, a + " needs a value", true};
            (a == "-o" ? args.output : args.pageSize) = raw[++i];
        } else if (args.command == "users-export" && a == "--codes") {
            args.codes = true;
        } else if (args.command == "write" && a == "--to") {
            if (i + 1 >= raw.size()) return Exit{kExitUsage, a + " needs a value", true};
            args.disk = raw[++i];
        } else if (args.command == "write" && a == "--no-backup") {
            args.backup = false;
        } else if (a == "--force" && (args.command == "diff" || args.command == "users-export" ||
                                      args.command == "users-import" || args.command == "print" ||
                                      args.command == "write")) {
            args.force = true;
        } else if ((!haveFile || (takesTwo && args.second.empty())) &&
                   (a.empty() || a[0] != '-' || a == "-")) {
            (haveFile ? args.second : args.file) = a;
            haveFile = true;
        } else {
            return Exit{kExitUsage, "unexpected argument '" + a + "'", true};
        }
    }
    if (!haveFile) return Exit{kExitUsage, args.command + " needs a FILE", true};
    if (takesTwo && args.second.empty())
        return Exit{kExitUsage, args.command + " needs two files", true};
    if (takesTwo && args.file == kStdin && args.second == kStdin)
        return Exit{kExitUsage, "standard input can be only one of the two files", true};
    if (args.command == "decrypt" && !args.key)
        return Exit{kExitUsage, "decrypt needs a key", true};
    if (args.command == "print" && args.output.empty())
        return Exit{kExitUsage, "print needs -o OUT.pdf", true};
    if (args.command == "users-import" && args.output.empty())
        return Exit{kExitUsage, "users-import needs -o OUT.ini", true};
    if (args.command == "write" && args.disk.empty())
        return Exit{kExitUsage, "write needs --to DISK", true};
    return std::nullopt;
}

std::string Quoted(const std::string& path) {
    return path == kStdin ? std::string("standard input") : "'" + path + "'";
}

// FILE's bytes, at most limit of them; "-" is standard input. Too many bytes are
// kept (limit + 1) for the caller to judge.
WholeRead ReadInput(const std::string& path, std::size_t limit) {
    WholeRead read = path == kStdin ? ReadWholeStream(std::cin, limit)
                                    : ReadWholeFile(PathFromUtf8(path), limit, Accept::Streams);
    if (read.status == ReadStatus::CannotRead) {
        std::error_code error;
        const bool folder =
            path != kStdin && std::filesystem::is_directory(PathFromUtf8(path), error);
        throw Exit{kExitNoInput, "cannot read file " + Quoted(path) + (folder ? ": a folder" : "")};
    }
    return read;
}

// A plain configuration's bytes; one larger than any configuration is refused.
std::string ReadPlain(const std::string& path) {
    WholeRead read = ReadInput(path, kConfigReadLimit);
    if (read.status == ReadStatus::TooLarge)
        throw Exit{kExitNotConfig, Quoted(path) + " is larger than 1 MiB: no configuration"};
    return std::move(read.bytes);
}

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

// The payload of a protected file's bytes, or an Exit with the result code. The
// bytes are read once: a pipe or a FIFO cannot be read again.
std::string Decrypt(const Args& args, std::string bytes, int notProtectedExit) {
    if (!args.key) throw Exit{CryptoShortKey, "a protected file needs --key or --key-file"};
    CryptoResult r = DecodeCryptoBytes(std::move(bytes), ExpandKeyText(*args.key));
    if (r.code != CryptoRead) {
        throw Exit{r.code == CryptoNotProtected ? notProtectedExit : r.code,
                   Quoted(args.file) + ": " + CryptoFailureText(r.code)};
    }
    return std::move(r.payload);
}

std::string Decrypt(const Args& args, int notProtectedExit) {
    // A longer file is a bad size; reading one byte past the limit tells.
    return Decrypt(args, ReadInput(args.file, kCryptoReadLimit).bytes, notProtectedExit);
}

// What a file's text must be for the commands that act on a configuration: a file
// that sets nothing a configuration sets (a picture, a text of something else) is no
// configuration, unless --force says to read it as one.
enum class Holds { Anything, Configuration };

// Reads a file the way the editor opens it. Standard input has no name to tell a
// protected file by, so its first line does.
T_Command_DEVICE ReadConfiguration(const Args& args, int notProtectedExit,
                                   Holds holds = Holds::Anything) {
    std::string bytes;
    bool isProtected = IsProtectedName(args.file);
    if (isProtected) {
        bytes = ReadInput(args.file, kCryptoReadLimit).bytes;
    } else {
        bytes = ReadPlain(args.file);
        isProtected = args.file == kStdin && AfterSignature(bytes);
    }
    std::string text = isProtected ? Decrypt(args, std::move(bytes), notProtectedExit) : bytes;
    text = JoinLines(SplitLines(text));
    if (holds == Holds::Configuration && !args.force && !HoldsConfiguration(text)) {
        throw Exit{kExitNotConfig,
                   Quoted(args.file) + " holds no configuration (--force reads it as one)"};
    }
    T_Command_DEVICE device;
    LoadConfigText(device, std::move(text));
    ApplyKeyCarryOver(device, isProtected ? *args.key : std::string());
    return device;
}

// A failed replace of OUT, said with its reason; 73.
[[noreturn]] void CannotWrite(const std::string& path, WriteFault fault) {
    std::string reason;
    if (fault == WriteFault::NotRegular) reason = ": not a regular file";
    if (fault == WriteFault::ReadOnly) reason = ": read-only";
    throw Exit{kExitCannotCreate, "cannot write '" + path + "'" + reason};
}

int Print(const Args& args, FormPdf* pdf) {
    if (!pdf) throw Exit{kExitUsage, "this build of travo4gsm-cli cannot print"};
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    ApplyUnloadRules(device); // what the editor prints after unloading its pages
    WriteFault fault = WriteFault::None;
    switch (pdf->Write(device, args.output, args.pageSize, fault)) {
    case FormPdf::Result::Written: return kExitOk;
    case FormPdf::Result::UnknownPageSize:
        throw Exit{kExitUsage, "unknown page size '" + args.pageSize + "'", true};
    case FormPdf::Result::PageTooSmall:
        throw Exit{kExitUsage, "the page " + args.pageSize +
                                   " is too small for the users' table: nothing printed"};
    case FormPdf::Result::CannotWrite: break;
    }
    CannotWrite(args.output, fault);
}

// One line a difference, page, setting, before and after; 1 when there is any.
int Diff(const Args& args, std::ostream& out) {
    Args second = args;
    second.file = args.second;
    T_Command_DEVICE a = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    T_Command_DEVICE b = ReadConfiguration(second, CryptoNotProtected, Holds::Configuration);
    // Compared as the editor stores them, as it does before writing to the panel.
    ApplyUnloadRules(a);
    ApplyUnloadRules(b);
    const auto differences = CompareConfigurations(a, b, true);
    for (const Difference& d : differences) {
        out << Cp1251ToUtf8(PageCaption(d.page)) << '\t' << Cp1251ToUtf8(d.setting) << '\t'
            << Cp1251ToUtf8(d.before) << '\t' << Cp1251ToUtf8(d.after) << '\n';
    }
    return differences.empty() ? kExitOk : 1;
}

// Replaces OUT as every write of the program does; a failure leaves what was there.
void ReplaceOutput(const std::string& path, const std::string& bytes) {
    const WriteFault fault = ReplaceFileBytes(PathFromUtf8(path), bytes);
    if (fault != WriteFault::None) CannotWrite(path, fault);
}

// The users of a configuration as a spreadsheet table, codes only when asked.
int UsersExport(const Args& args, std::ostream& out) {
    Write(out, ExportUsersCsv(ReadConfiguration(args, CryptoNotProtected, Holds::Configuration),
                              args.codes));
    return kExitOk;
}

// The users of a table into a configuration, written as plain text to OUT; every
// refused row on stderr, and 1 when there was any.
int UsersImportCommand(const Args& args, std::ostream& err) {
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    Args table = args;
    table.file = args.second;
    const UsersImport read = ReadUsersCsv(ReadPlain(table.file), device);
    ApplyUsers(device, read.rows);
    ReplaceOutput(args.output, WriteConfigText(device));
    // Said in writes of some size: standard error is unbuffered, and a table may refuse
    // many rows.
    std::string said;
    for (const RowRefusal& r : read.refused) {
        said += "travo4gsm-cli: " + Quoted(args.second) + ", line " + std::to_string(r.line) +
                ": " + RowRefusalTextUtf8(r) + '\n';
        if (said.size() > 65536) {
            Write(err, said);
            said.clear();
        }
    }
    Write(err, said);
    // A refusal nobody can read is no refusal said: the run says it failed instead.
    if (!read.refused.empty() && !err.flush()) return kExitCannotWrite;
    return read.refused.empty() ? kExitOk : 1;
}

PanelSystem& NeedPanel(PanelSystem* panel) {
    if (!panel) throw Exit{kExitUnavailable, "this build of travo4gsm-cli has no access to disks"};
    return *panel;
}

// The removable disks, one a line: name, label, kind.
int Disks(std::ostream& out, PanelSystem* panel) {
    for (const PanelSystem::Disk& d : NeedPanel(panel).RemovableDisks())
        out << d.name << '\t' << d.label << "\tremovable\n";
    return kExitOk;
}

// A disk named as the chooser names it, with or without a separator at the end; a
// drive letter in either case.
bool SameDisk(std::string given, std::string name) {
    const auto bare = [](std::string& s) {
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
#if defined(_WIN32)
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : s) c = c == '/' ? '\\' : c;
#endif
    };
    bare(given);
    bare(name);
    return given == name;
}

// The configuration, checked as the editor checks it, onto the panel's disk through
// the one guarded write; the copy's path on stdout.
int WriteToDisk(const Args& args, std::ostream& out, std::ostream& err, PanelSystem* panel) {
    PanelSystem& system = NeedPanel(panel);
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    ApplyUnloadRules(device); // as the editor stores it before it writes
    const auto faults = AllFaults(device);
    if (!faults.empty()) {
        for (const Fault& f : faults) {
            err << Cp1251ToUtf8(PageCaption(f.page)) << '\t' << Cp1251ToUtf8(f.message) << '\t'
                << Cp1251ToUtf8(f.recommendation) << '\n';
        }
        throw Exit{kExitNotConfig, "the configuration has faults: nothing written"};
    }
    std::optional<PanelDisk> disk;
    for (const PanelSystem::Disk& d : system.RemovableDisks()) {
        if (SameDisk(args.disk, d.name)) disk = d.disk;
    }
    if (!disk) {
        throw Exit{kExitUnavailable, "'" + args.disk +
                                         "' is no removable disk: nothing written "
                                         "(travo4gsm-cli disks lists them)"};
    }
    PanelWriteRequest request;
    request.disk = *disk;
    request.text = WriteConfigText(device);
    request.backup = args.backup;
    request.backups = system.BackupFolder();
    request.now = system.Now();
    const PanelWriteOutcome outcome = WriteToPanel(system.Io(), request);
    const std::u8string copy = outcome.backup.u8string();
    const std::string backup(copy.begin(), copy.end());
    if (!backup.empty()) out << backup << '\n';
    const std::string kept =
        backup.empty() ? "" : " (the previous one is kept in '" + backup + "')";
    switch (outcome.result) {
    case PanelWriteResult::Written: return kExitOk;
    case PanelWriteResult::ClockNotWritten:
        throw Exit{kExitCannotWrite, "config.ini written and read back, clock.txt not written"};
    case PanelWriteResult::DiskGone:
        throw Exit{kExitUnavailable, "the disk '" + args.disk + "' is gone: nothing written"};
    case PanelWriteResult::Armed:
        throw Exit{kExitArmed, "the panel is armed (lock.txt on its disk): nothing written"};
    case PanelWriteResult::BackupFailed: {
        const std::u8string folder = request.backups.u8string();
        throw Exit{kExitCannotCreate, "no copy of the panel's config.ini could be kept in '" +
                                          std::string(folder.begin(), folder.end()) +
                                          "': nothing written (--no-backup writes without one)"};
    }
    case PanelWriteResult::ReadOnly:
        throw Exit{kExitCannotCreate, "the panel's config.ini is read-only: nothing written"};
    case PanelWriteResult::CannotWrite:
        throw Exit{kExitCannotCreate,
                   "config.ini could not be written (no room on the disk?): the panel keeps "
                   "its configuration"};
    case PanelWriteResult::ReadBackDiffers:
        throw Exit{kExitCannotWrite, "config.ini on the disk differs from what was written" + kept};
    case PanelWriteResult::ReadBackUnreadable:
        throw Exit{kExitCannotWrite, "config.ini cannot be read back from the disk" + kept};
    }
    return kExitOk;
}

int Dispatch(const Args& args, std::ostream& out, std::ostream& err, FormPdf* pdf,
             PanelSystem* panel) {
    if (args.command == "write") return WriteToDisk(args, out, err, panel);
    if (args.command == "disks") return Disks(out, panel);
    if (args.command == "users-export") return UsersExport(args, out);
    if (args.command == "users-import") return UsersImportCommand(args, err);
    if (args.command == "print") return Print(args, pdf);
    if (args.command == "defaults") {
        T_Command_DEVICE device;
        device.Reset();
        Write(out, WriteConfigText(device));
        return kExitOk;
    }
    if (args.command == "normalize") {
        Write(out, WriteConfigText(ReadConfiguration(args, CryptoNotProtected)));
        return kExitOk;
    }
    if (args.command == "decrypt") {
        Write(out, Decrypt(args, CryptoNotProtected));
        return kExitOk;
    }
    if (args.command == "info") {
        const std::string first = ReadInput(args.file, kInfoHeaderBytes).bytes;
        if (!AfterSignature(first))
            throw Exit{kExitNotConfig, Quoted(args.file) + " is not a protected configuration"};
        const CryptoHeader h = ReadCryptoHeader(first);
        out << Cp1251ToUtf8(h.alias) << '\t' << FormatIdentifier(h.ident) << '\n';
        return kExitOk;
    }
    if (args.command == "diff") return Diff(args, out);
    // check
    T_Command_DEVICE device = ReadConfiguration(args, kExitNotConfig);
    ApplyUnloadRules(device);
    const auto faults = AllFaults(device);
    for (const Fault& f : faults) {
        out << Cp1251ToUtf8(PageCaption(f.page)) << '\t' << Cp1251ToUtf8(f.message) << '\t'
            << Cp1251ToUtf8(f.recommendation) << '\n';
    }
    return faults.empty() ? kExitOk : 1;
}

} // namespace

int Run(const std::vector<std::string>& raw, std::ostream& out, std::ostream& err, FormPdf* pdf,
        PanelSystem* panel) {
    Args args;
    std::optional<Exit> failure = Parse(raw, args);
    if (!failure) {
        try {
            return Dispatch(args, out, err, pdf, panel);
        } catch (const Exit& e) {
            failure = e;
        }
    }
    if (!failure->message.empty()) err << "travo4gsm-cli: " << failure->message << "\n";
    if (failure->usage) err << kUsage;
    return failure->code;
}

} // namespace travo::cli
