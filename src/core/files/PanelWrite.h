#pragma once
// Writing a configuration onto the panel's disk: one routine for the editor and the
// CLI, that decides every step; the system's side of each step is behind PanelIo.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/PanelBackups.h"
#include "files/WriteResult.h"

namespace travo {

// The disk chosen for the panel: where it is mounted and which volume was there
// when it was chosen (a device number or a volume serial).
struct PanelDisk {
    std::filesystem::path root;
    std::uint64_t volume = 0;
};

// What the routine needs of the system.
class PanelIo {
public:
    virtual ~PanelIo() = default;
    // The disk is still mounted at its root, the same volume, and still a removable disk.
    virtual bool StillThere(const PanelDisk& disk) = 0;
    // Something of that name exists (of any kind).
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // A plain file's bytes, at most limit of them; nothing when it cannot be read whole.
    virtual std::optional<std::string> Read(const std::filesystem::path& path,
                                            std::size_t limit) = 0;
    // Replaces a file safely; with a volume, only on that volume.
    virtual WriteFault Replace(const std::filesystem::path& path, const std::string& bytes,
                               std::optional<std::uint64_t> volume) = 0;
    // Reads a written file again from the device itself and compares it.
    virtual ReadBack ReadBackFromDisk(const std::filesystem::path& path,
                                      const std::string& expected) = 0;
    // The folder exists afterwards.
    virtual bool MakeFolder(const std::filesystem::path& folder) = 0;
    // The names (UTF-8) of a folder's plain files.
    virtual std::vector<std::string> FileNames(const std::filesystem::path& folder) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
    // The volume's serial or UUID as text, empty when the system has none.
    virtual std::string DiskSerial(const PanelDisk& disk) = 0;
};

inline constexpr const char* kClockFileText = "TRAVO 4GSM clock file";

struct PanelWriteRequest {
    PanelDisk disk;
    std::string text;              // the configuration text, as the writer made it
    bool backup = true;            // keep a copy of the panel's config.ini first
    std::filesystem::path backups; // where copies are kept
    Stamp now;                     // names the copy
    // Asked when no copy could be kept; true writes without one. None: never.
    std::function<bool()> writeWithoutBackup;
};

enum class PanelWriteResult {
    Written,            // config.ini written and read back the same, clock.txt written
    ClockNotWritten,    // config.ini written and read back the same; clock.txt not
    DiskGone,           // not there any more, another disk there, or no longer removable
    Armed,              // lock.txt on the disk: the panel is armed
    BackupFailed,       // no copy of the panel's config.ini could be kept, and none wanted
    ReadOnly,           // config.ini may not be written
    CannotWrite,        // config.ini could not be replaced: no room, no access, not a file
    ReadBackDiffers,    // what the disk holds now is not what was written
    ReadBackUnreadable, // what was written cannot be read back
};

struct PanelWriteOutcome {
    PanelWriteResult result = PanelWriteResult::DiskGone;
    std::filesystem::path backup; // the copy kept, if one was
};

// The checks that need no write: the disk still there, the panel not armed. Written
// when both hold.
PanelWriteResult CheckPanel(PanelIo& io, const PanelDisk& disk);

// In this order, stopping at the first failure with the panel's files as they were:
// the disk is checked again, lock.txt refuses, the panel's config.ini is copied and
// the copy read back, config.ini is replaced and read back from the device, then
// clock.txt is written. Once config.ini is replaced, copies beyond what is kept per
// panel are deleted; when it cannot be, the copy made for it is removed again.
PanelWriteOutcome WriteToPanel(PanelIo& io, const PanelWriteRequest& request);

} // namespace travo
