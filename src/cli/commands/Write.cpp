// write: the configuration, checked as the editor checks it, onto the panel's disk
// through the one guarded write; the path of the copy of the panel's old file on
// stdout.
#include "Command.h"
#include "Input.h"
#include "PanelAccess.h"
#include "crypto/CryptoAttempt.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"

namespace travo::cli::commands {
namespace {

// A disk named as the chooser names it, with or without a separator at the end; a
// drive letter in either case.
bool SameDisk(std::string given, std::string name) {
    // Strips trailing slashes and backslashes but keeps a lone character, so a root "/" survives.
    // On Windows it also upper-cases the name and turns slashes into backslashes, so "e:/" and
    // "E:\" both become "E:" and match.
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

// Copies the path's UTF-8 bytes into a plain string, so non-ASCII folder names print as UTF-8 on
// stdout and in messages.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// The order matters: the panel side must exist, the configuration must read and pass the editor's
// checks, and the named disk must be listed as removable. Only then is the guarded write
// attempted, so every refusal before it leaves the disk untouched.
int Run(const Args& args, Context& c) {
    PanelSystem& system = NeedPanel(c.panel);
    T_Command_DEVICE device = ReadConfiguration(args, CryptoNotProtected, Holds::Configuration);
    ApplyUnloadRules(device); // as the editor stores it before it writes
    // Each fault is listed on standard error before the run refuses, and the configuration is
    // checked only after the unload rules are applied.
    if (PrintFaults(c.err, device))
        throw Exit{kExitNotConfig, "the configuration has faults: nothing written"};
    std::optional<PanelDisk> disk;
    // Every listed disk is compared without stopping, so if several names match, the last one
    // wins.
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
    // An empty backup path means no copy was kept, and then nothing is printed.
    const std::string backup = Utf8(outcome.backup);
    // The backup path is printed before the result is judged, so stdout names the kept copy even
    // when a later step fails.
    if (!backup.empty()) c.out << backup << '\n';
    // The suffix is appended only to the two read-back failures, where the old file may already be
    // replaced.
    const std::string kept =
        backup.empty() ? "" : " (the previous one is kept in '" + backup + "')";
    switch (outcome.result) {
    case PanelWriteResult::Written: return kExitOk;
    case PanelWriteResult::ClockNotWritten:
        // This is reported as a failed write rather than success, although the configuration
        // itself was written and verified.
        throw Exit{kExitCannotWrite, "config.ini written and read back, clock.txt not written"};
    case PanelWriteResult::DiskGone:
        throw Exit{kExitUnavailable, "the disk '" + args.disk + "' is gone: nothing written"};
    case PanelWriteResult::Armed:
        throw Exit{kExitArmed, "the panel is armed (lock.txt on its disk): nothing written"};
    case PanelWriteResult::BackupFailed:
        throw Exit{kExitCannotCreate, "no copy of the panel's config.ini could be kept in '" +
                                          Utf8(request.backups) +
                                          "': nothing written (--no-backup writes without one)"};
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
    // Reached only for a result value outside the cases listed above.
    return kExitOk;
}

} // namespace

extern const Command Write{
    "write",
    "write FILE --to DISK [--no-backup] [--force]\n"
    "                                [--key KEY | --key-file F]",
    Files::One,
    {{Option::To, "--to DISK"}, {Option::NoBackup}, {Option::Force}, {Option::Key}},
    &Run};

} // namespace travo::cli::commands
