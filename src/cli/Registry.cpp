/*
 * Lists every command once through an X-macro, parses a command line against the chosen command's
 * own table of files and options, and runs it. Run checks for help first; Parse then fills Args
 * and finds the Command. A usage failure from Parse, or an Exit thrown by the command's run,
 * becomes a message on err, the usage text when asked for, and the exit code. A key from --key or
 * --key-file is turned into Windows-1251 and must fit what the key prompt takes.
 */
#include "Registry.h"

#include <algorithm>

#include "Input.h"
#include "text/Cp1251.h"
#include "text/InputFilters.h"

// Every command, a line each: a command file defines commands::NAME.
#define TRAVO_CLI_COMMANDS(X)                                                                      \
    X(Defaults)                                                                                    \
    X(Normalize)                                                                                   \
    X(Decrypt)                                                                                     \
    X(Encrypt)                                                                                     \
    X(Info)                                                                                        \
    X(Check)                                                                                       \
    X(Diff)                                                                                        \
    X(UsersExport)                                                                                 \
    X(UsersImport)                                                                                 \
    X(Print)                                                                                       \
    X(Write)                                                                                       \
    X(Backups)                                                                                     \
    X(Disks)

namespace travo::cli {
namespace commands {
// Declares commands::NAME for each line of the list, so Commands() can take their addresses.
#define TRAVO_DECLARE(name) extern const Command name;
TRAVO_CLI_COMMANDS(TRAVO_DECLARE)
#undef TRAVO_DECLARE
} // namespace commands

namespace {

// Counted in Windows-1251 bytes, after conversion, so each character counts as one.
constexpr std::size_t kMaxKeyLength = 32;   // what the key prompt takes
// A key file over this limit is refused as too long.
constexpr std::size_t kKeyFileLimit = 4096; // a key file holds one short line

// The options as the command line spells them.
struct Spelling {
    Option option;
    const char* name;
    bool takesValue;
};
// Two spellings map to Option::Key; Take tells them apart by name.
constexpr Spelling kSpellings[] = {
    {Option::Key, "--key", true},      {Option::Key, "--key-file", true},
    {Option::Codes, "--codes", false}, {Option::Force, "--force", false},
    {Option::Output, "-o", true},      {Option::PageSize, "--page-size", true},
    {Option::To, "--to", true},        {Option::NoBackup, "--no-backup", false},
    {Option::Panel, "--panel", true},
};

// A key the key prompt could have typed: its characters, backspace aside. Anything
// else (a line break, a NUL, ";" or "$") would not read back from the key lines.
bool PromptCouldType(const std::string& key) {
    const CharSet& typed = FilterSet(FilterKind::TextSpace);
    return std::all_of(key.begin(), key.end(), [&](char c) {
        const auto code = static_cast<unsigned char>(c);
        // '\b' is refused on its own, whatever the filter set accepts.
        return code != '\b' && typed.Accepts(code);
    });
}

// Checks run in order: conversion, then length, then characters; for example, 33 ASCII letters
// convert but fail the length check.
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
    // Only one trailing LF and then one CR are dropped: "key\r\n" gives "key", while "key\n\n"
    // keeps a line break for the key checks to judge.
    std::string value = read.bytes;
    // The line break an editor or echo leaves at the end is no part of the key.
    if (!value.empty() && value.back() == '\n') value.pop_back();
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return KeyFromUtf8(value, args);
}

// Takes an option's value into args.
std::optional<Exit> Take(const Spelling& s, const std::string& value, Args& args) {
    switch (s.option) {
    case Option::Key:
        // A second key, in either spelling, is a usage error.
        if (args.key) return Exit{kExitUsage, "give the key once", true};
        return std::string(s.name) == "--key-file" ? KeyFromFile(value, args)
                                                   : KeyFromUtf8(value, args);
    case Option::Codes: args.codes = true; break;
    case Option::Force: args.force = true; break;
    case Option::Output: args.output = value; break;
    case Option::PageSize: args.pageSize = value; break;
    case Option::To: args.disk = value; break;
    case Option::NoBackup: args.backup = false; break;
    case Option::Panel: args.panel = value; break;
    }
    return std::nullopt;
}

// Flags and --page-size (which has a default) always count as given, so a required mark on them
// never fails.
bool Given(Option option, const Args& args) {
    switch (option) {
    case Option::Key: return args.key.has_value();
    case Option::Output: return !args.output.empty();
    case Option::To: return !args.disk.empty();
    case Option::Codes:
    case Option::Force:
    case Option::PageSize:
    case Option::NoBackup: break;
    case Option::Panel: return !args.panel.empty();
    }
    return true;
}

// Linear search in registry order; nullptr for an unknown name.
const Command* Find(const std::string& name) {
    for (const Command* c : Commands()) {
        if (name == c->name) return c;
    }
    return nullptr;
}

// The command line by the command's own table: its files, its options, what it needs.
std::optional<Exit> Parse(const std::vector<std::string>& raw, Args& args,
                          const Command*& command) {
    // No command at all: an empty message, so Run prints only the usage.
    if (raw.empty()) return Exit{kExitUsage, "", true};
    args.command = raw[0];
    command = Find(args.command);
    if (!command) return Exit{kExitUsage, "unknown command '" + args.command + "'", true};
    // A command with neither files nor options takes nothing after its name.
    if (command->files == Files::None && command->options.empty()) {
        if (raw.size() != 1) return Exit{kExitUsage, args.command + " takes no arguments", true};
        return std::nullopt;
    }
    const bool takesTwo = command->files == Files::Two;
    const auto takes = [command](Option o) {
        return std::any_of(command->options.begin(), command->options.end(),
                           [o](const OptionUse& use) { return use.option == o; });
    };
    bool haveFile = false;
    for (size_t i = 1; i < raw.size(); ++i) {
        const std::string& a = raw[i];
        // An option the command does not take is treated like any other argument: "--to" given to
        // a command without To starts with '-' and ends as an unexpected argument.
        const auto spelling = std::find_if(std::begin(kSpellings), std::end(kSpellings),
                                           [&](const Spelling& s) { return a == s.name; });
        // Three cases, in order: an option of this command; else a file slot, taking args.file
        // first and args.second only for Two, where "-" means standard input and an empty argument
        // is a file name; else an error.
        if (spelling != std::end(kSpellings) && takes(spelling->option)) {
            std::string value;
            if (spelling->takesValue) {
                // The value is always the next argument, even one starting with '-': "-o --codes"
                // writes to a file named --codes.
                if (i + 1 >= raw.size()) return Exit{kExitUsage, a + " needs a value", true};
                value = raw[++i];
            }
            // Take's first failure stops the parse; later arguments are not looked at.
            if (auto e = Take(*spelling, value, args)) return e;
        } else if (command->files != Files::None &&
                   (!haveFile || (takesTwo && args.second.empty())) &&
                   (a.empty() || a[0] != '-' || a == kStdin)) {
            (haveFile ? args.second : args.file) = a;
            haveFile = true;
        } else {
            return Exit{kExitUsage, "unexpected argument '" + a + "'", true};
        }
    }
    // Checked after the loop, so files and options may come in any order.
    if (!haveFile && command->files != Files::None)
        return Exit{kExitUsage, args.command + " needs a FILE", true};
    if (takesTwo && args.second.empty())
        return Exit{kExitUsage, args.command + " needs two files", true};
    // Standard input is one stream and can feed only one of the two files.
    if (takesTwo && args.file == kStdin && args.second == kStdin)
        return Exit{kExitUsage, "standard input can be only one of the two files", true};
    // Required options are checked last, in table order; the first missing one is reported.
    for (const OptionUse& use : command->options) {
        if (use.required && !Given(use.option, args))
            return Exit{kExitUsage, args.command + " needs " + use.required, true};
    }
    return std::nullopt;
}

} // namespace

// Built once, on the first call, in list order; lookup and usage text both follow that order.
const std::vector<const Command*>& Commands() {
#define TRAVO_ENTRY(name) &commands::name,
    static const std::vector<const Command*> all = {TRAVO_CLI_COMMANDS(TRAVO_ENTRY)};
#undef TRAVO_ENTRY
    return all;
}

std::string UsageText() {
    std::string usage;
    for (const Command* c : Commands())
        usage += (usage.empty() ? "usage: " : "       ") + std::string("travo4gsm-cli ") +
                 c->usage + "\n";
    return usage;
}

// The usage, and the papers print takes.
int Help(std::ostream& out, FormPdf* pdf) {
    out << UsageText();
    // Papers are listed only when a PDF maker exists, and they are measured against a reset
    // default configuration.
    if (pdf) {
        T_Command_DEVICE defaults;
        defaults.Reset();
        out << "\npapers for print --page-size (those that take the whole form; the names\n"
               "the print dialog shows are taken too):\n ";
        for (const std::string& paper : pdf->Papers(defaults)) out << ' ' << paper;
        out << '\n';
    }
    return kExitOk;
}

int Run(const std::vector<std::string>& raw, std::ostream& out, std::ostream& err, FormPdf* pdf,
        PanelSystem* panel) {
    // Help counts only as the sole argument; "info --help" goes to the parser and fails there.
    if (raw.size() == 1 && (raw[0] == "--help" || raw[0] == "-h" || raw[0] == "help"))
        return Help(out, pdf);
    Args args;
    const Command* command = nullptr;
    std::optional<Exit> failure = Parse(raw, args, command);
    if (!failure) {
        try {
            Context context{out, err, pdf, panel};
            // Commands report failure by throwing Exit; any other exception passes out of Run.
            return command->run(args, context);
        } catch (const Exit& e) {
            failure = e;
        }
    }
    // Reached only with failure set, either by Parse or by the catch.
    if (!failure->message.empty()) err << "travo4gsm-cli: " << failure->message << "\n";
    if (failure->usage) err << UsageText();
    return failure->code;
}

} // namespace travo::cli
