// backups: the copies a panel write kept of what each panel held, newest first.
#include <algorithm>
#include <filesystem>

#include "Command.h"
#include "Input.h"
#include "SafeFile.h"
#include "files/FileBytes.h"
#include "files/PanelBackups.h"

namespace travo::cli::commands {
namespace {

// An identifier as typed: any letter case, with or without its dashes.
std::string Plain(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

int Run(const Args& args, Context& c) {
    // Where write keeps them; the same folder in a build without the panel's side.
    const std::filesystem::path folder =
        c.panel ? c.panel->BackupFolder() : ProgramDataFolder() / "backups";
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(Utf8Of(entry.path().filename()));
    }
    for (const PanelCopies& panel : ListBackups(names)) {
        if (!args.panel.empty() && Plain(args.panel) != Plain(panel.identifier) &&
            args.panel != panel.alias)
            continue;
        for (const PanelCopies::Copy& copy : panel.copies) {
            c.out << panel.alias << '\t' << panel.identifier << '\t' << StampText(copy.parsed.stamp)
                  << '\t' << (copy.first ? "first" : "") << '\t'
                  << Utf8Of(folder / PathFromUtf8(copy.name)) << '\n';
        }
    }
    return kExitOk;
}

} // namespace

extern const Command Backups{
    "backups", "backups [--panel ID]", Files::None, {{Option::Panel}}, &Run};

} // namespace travo::cli::commands
