#include "files/PanelWrite.h"

#include <algorithm>

#include "files/FileBytes.h"

namespace travo {
namespace {

// Far above any configuration, so that whatever a panel holds is copied whole.
constexpr std::size_t kBackupReadLimit = std::size_t{16} << 20;

// A copy of the panel's file, read back; its path, or nothing when it was not kept.
std::optional<std::filesystem::path> KeepCopy(PanelIo& io, const PanelWriteRequest& request,
                                              const std::string& old) {
    if (request.backups.empty() || !io.MakeFolder(request.backups)) return std::nullopt;
    const PanelIdentity panel = IdentifyPanel(old, io.DiskSerial(request.disk));
    // The panel's first copy is named so while none of its copies is there.
    const std::string key = BackupPanelName(panel);
    const std::vector<std::string> names = io.FileNames(request.backups);
    const bool first = std::none_of(names.begin(), names.end(), [&key](const std::string& name) {
        const auto parsed = ParseBackupFileName(name);
        return parsed && parsed->panel == key;
    });
    // Never over an earlier copy: one made in the same second gets a number.
    std::filesystem::path copy;
    for (int n = 1; n == 1 || io.Exists(copy); ++n)
        copy = request.backups / PathFromUtf8(BackupFileName(panel, request.now, n, first));
    if (io.Replace(copy, old, std::nullopt) != WriteFault::None) return std::nullopt;
    if (io.ReadBackFromDisk(copy, old) != ReadBack::Same) {
        io.Remove(copy); // a copy that does not hold the panel's bytes is no copy
        return std::nullopt;
    }
    return copy;
}

void Prune(PanelIo& io, const std::filesystem::path& backups) {
    for (const std::string& name : BackupsToDelete(io.FileNames(backups)))
        io.Remove(backups / PathFromUtf8(name));
}

PanelWriteResult Replaced(WriteFault fault) {
    switch (fault) {
    case WriteFault::None: return PanelWriteResult::Written;
    case WriteFault::ReadOnly: return PanelWriteResult::ReadOnly;
    case WriteFault::OtherVolume: return PanelWriteResult::DiskGone;
    case WriteFault::NotRegular:
    case WriteFault::CannotCreate:
    case WriteFault::CannotWrite: return PanelWriteResult::CannotWrite;
    }
    return PanelWriteResult::CannotWrite;
}

} // namespace

PanelWriteResult CheckPanel(PanelIo& io, const PanelDisk& disk) {
    if (!io.StillThere(disk)) return PanelWriteResult::DiskGone;
    if (io.Exists(disk.root / "lock.txt")) return PanelWriteResult::Armed;
    return PanelWriteResult::Written;
}

PanelWriteOutcome WriteToPanel(PanelIo& io, const PanelWriteRequest& request) {
    PanelWriteOutcome outcome;
    outcome.result = CheckPanel(io, request.disk);
    if (outcome.result != PanelWriteResult::Written) return outcome;

    const std::filesystem::path config = request.disk.root / "config.ini";
    if (request.backup && io.Exists(config)) {
        std::optional<std::filesystem::path> copy;
        if (const auto old = io.Read(config, kBackupReadLimit)) copy = KeepCopy(io, request, *old);
        if (copy) {
            outcome.backup = *copy;
        } else if (!request.writeWithoutBackup || !request.writeWithoutBackup()) {
            outcome.result = PanelWriteResult::BackupFailed;
            return outcome;
        }
        if (!copy) {
            // The question may have stood on screen a long while.
            outcome.result = CheckPanel(io, request.disk);
            if (outcome.result != PanelWriteResult::Written) return outcome;
        }
    }

    outcome.result = Replaced(io.Replace(config, request.text, request.disk.volume));
    if (outcome.result != PanelWriteResult::Written) {
        // The panel still holds what the copy holds: a refused attempt leaves the
        // history as it found it, so that refusals never push real copies out.
        if (!outcome.backup.empty()) io.Remove(outcome.backup);
        outcome.backup.clear();
        return outcome;
    }
    if (!outcome.backup.empty()) Prune(io, request.backups);
    switch (io.ReadBackFromDisk(config, request.text)) {
    case ReadBack::Same: break;
    case ReadBack::Differs: outcome.result = PanelWriteResult::ReadBackDiffers; return outcome;
    case ReadBack::Unreadable:
        outcome.result = PanelWriteResult::ReadBackUnreadable;
        return outcome;
    }
    const bool clock = io.Replace(request.disk.root / "clock.txt", kClockFileText,
                                  request.disk.volume) == WriteFault::None;
    outcome.result = clock ? PanelWriteResult::Written : PanelWriteResult::ClockNotWritten;
    return outcome;
}

} // namespace travo
