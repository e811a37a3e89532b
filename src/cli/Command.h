#pragma once
// One command of travo4gsm-cli: its name, its usage, what it takes and what it does.
// A new command is a file of commands/ that defines one of these, and its line in
// the registry (Registry.cpp).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Cli.h"

namespace travo::cli {

// What a command line gave, parsed from the command's own table.
struct Args {
    std::string command;
    std::string file;
    std::string second;             // the second file: diff's B, users-import's CSV
    std::optional<std::string> key; // Windows-1251, exactly as given
    std::string output;             // -o
    std::string pageSize = "A4";    // --page-size
    bool codes = false;             // --codes
    std::string disk;               // --to: the panel's disk as the chooser names it
    bool backup = true;             // not --no-backup
    bool force = false;             // --force: read what holds no configuration as one
    std::string panel;              // --panel: one panel's backups, by identifier or alias
};

// A failure that ends the run with an exit code and a message for stderr (UTF-8);
// with usage, the usage text follows.
struct Exit {
    int code;
    std::string message;
    bool usage = false;
};

// The options a command may take; each keeps its value in Args.
enum class Option { Key, Codes, Force, Output, PageSize, To, NoBackup, Panel };

struct OptionUse {
    Option option;
    // When the option must be given: what the command "needs" ("-o OUT.pdf").
    const char* required = nullptr;
};

// The files a command names before or among its options.
enum class Files { None, One, Two };

// Where a command writes, and what of the system it may reach (nothing in a build
// without Qt).
struct Context {
    std::ostream& out;
    std::ostream& err;
    FormPdf* pdf;
    PanelSystem* panel;
};

struct Command {
    const char* name;
    // As the usage text shows it after "travo4gsm-cli "; a line after the first
    // carries its own indent.
    const char* usage;
    Files files;
    std::vector<OptionUse> options;
    int (*run)(const Args& args, Context& context);
};

} // namespace travo::cli
