/*
 * Path helpers for both systems' safe writes: following symbolic links to the file a path finally
 * names, and naming a random hidden temporary in the target's own folder.
 */
#include "SafeFileNames.h"

#include <cstdio>
#include <random>

namespace travo {

// At most 40 links are followed, so a longer chain counts as a loop. A path that is no link, or
// names nothing at all, comes back as it stands.
std::optional<std::filesystem::path> ResolveLinks(std::filesystem::path path) {
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return std::nullopt;
        // A relative target is read against the link's own folder: a link a/b holding ../c
        // continues as a/../c.
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    return std::nullopt;
}

std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char tag[24];
    // Sixteen hex digits of a 64-bit random number, zero-padded, so the tag takes 21 characters
    // plus the terminator, within the 24 of the buffer.
    std::snprintf(tag, sizeof tag, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    std::filesystem::path name = ".";
    name += target.filename();
    name += tag;
    return FolderOf(target) / name;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace travo
