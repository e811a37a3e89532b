#pragma once
// What both systems' safe writes share: following links and naming the temporary.
#include <filesystem>
#include <optional>

namespace travo {

// The file a path finally names, its links followed (a dangling link names its
// target); nothing for a loop of links.
std::optional<std::filesystem::path> ResolveLinks(std::filesystem::path path);

// A fresh hidden name beside the target that no pattern of configuration files
// matches: ".config.ini.3f9c2a7b1e.tmp".
std::filesystem::path TemporaryName(const std::filesystem::path& target);

// The folder a file is in; "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

} // namespace travo
