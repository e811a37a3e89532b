#pragma once
// Whole-file reads as bytes.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace travo {

// Far above any configuration (545 lines of 45 characters), so that a device or an
// endless stream given as a configuration is refused instead of filling memory.
inline constexpr std::size_t kConfigReadLimit = std::size_t{1} << 20;

// A path named in UTF-8, as a command line gives it on every system; on Windows the
// narrow path would be taken in the ANSI code page instead.
std::filesystem::path PathFromUtf8(const std::string& utf8);

// What a read opens. A pipe or a device would stop a window until something writes
// to it, so the editor reads plain files only; a script may hand the CLI a pipe.
enum class Accept { RegularFiles, Streams };

// Up to limit bytes of the file, or nothing when it cannot be opened or read (or is
// no plain file, unless streams are accepted). The path is the system's own: a name
// no code page holds still opens.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t limit = static_cast<std::size_t>(-1),
                                         Accept accept = Accept::RegularFiles);

enum class ReadStatus {
    Read,
    CannotRead, // missing, a folder, no permission, a read error, or no file accepted
    TooLarge,   // more than the limit; bytes holds the first limit + 1
};

struct WholeRead {
    ReadStatus status = ReadStatus::CannotRead;
    std::string bytes;
};

// A whole file that must fit within limit bytes; reads at most limit + 1 of them.
WholeRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit,
                        Accept accept = Accept::RegularFiles);
// The same for a stream that is already open, such as standard input.
WholeRead ReadWholeStream(std::istream& in, std::size_t limit);

} // namespace travo
