#pragma once
// The system calls under every write of the program: replacing a file so that a
// failure never loses the old one, reading back from the device rather than the
// cache, and telling volumes apart. Plain C++ and the system's own interface, so
// that the CLI has them in every build.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "files/WriteResult.h"

namespace travo {

// The steps of a write, where a test can make it fail as the system would.
enum class WriteStep { Create, Write, Commit };
using WriteFaultInjector = std::function<bool(WriteStep)>;

struct ReplaceOptions {
    std::optional<std::uint64_t> volume; // the file must land on this volume
    WriteFaultInjector fail;
};

// Replaces the file's bytes, or leaves the file as it was and says why. A symbolic
// link is followed and its target written. A target that exists and is no regular
// file is refused, and so is a read-only one whoever runs the program (the superuser
// could write it, and a rename would replace it regardless). The bytes go into a new
// file of a unique name beside the target, flushed to the disk and renamed over the
// target; then the folder is flushed, so that the rename survives a power cut.
WriteFault ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                            const ReplaceOptions& options = {});

// Reads the file again from the device, past the system's cache (a stick that lost
// the write would otherwise still show it), and compares it with what was written.
ReadBack ReadBackFromDevice(const std::filesystem::path& path, std::string_view expected);

// The volume a path lies on: its device number, or its volume serial on Windows.
std::optional<std::uint64_t> VolumeOf(const std::filesystem::path& path);

// The program's own data folder: $XDG_DATA_HOME/travo4gsm (~/.local/share/travo4gsm),
// or %APPDATA%\travo4gsm on Windows.
std::filesystem::path ProgramDataFolder();

} // namespace travo
