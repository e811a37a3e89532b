#pragma once
// Whole-file reads as bytes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace travo {

// Up to limit bytes of the file, or nothing when it cannot be opened or read. The
// path is the system's own: a name no code page holds still opens.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t limit = static_cast<std::size_t>(-1));

} // namespace travo
