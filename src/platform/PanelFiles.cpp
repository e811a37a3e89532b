/*
 * Carries out the panel write's file operations on std::filesystem and hands replacement and
 * read-back to the safe-file routines. Errors are caught through error_code and turn into false,
 * empty or ignored results; nothing here throws them.
 */
#include "PanelFiles.h"

#include "SafeFile.h"
#include "files/FileBytes.h"

namespace travo {

bool PanelFiles::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as existing; on an
    // error the status reports no file.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::string> PanelFiles::Read(const std::filesystem::path& path, std::size_t limit) {
    WholeRead read = ReadWholeFile(path, limit);
    if (read.status != ReadStatus::Read) return std::nullopt;
    return std::move(read.bytes);
}

WriteFault PanelFiles::Replace(const std::filesystem::path& path, const std::string& bytes,
                               std::optional<std::uint64_t> volume) {
    return ReplaceFileBytes(path, bytes, ReplaceOptions{volume, {}});
}

ReadBack PanelFiles::ReadBackFromDisk(const std::filesystem::path& path,
                                      const std::string& expected) {
    return ReadBackFromDevice(path, expected);
}

bool PanelFiles::MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success is judged by a directory being there afterwards, so a folder that already existed
    // also gives true.
    return std::filesystem::is_directory(folder, error);
}

std::vector<std::string> PanelFiles::FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Only regular files are listed. A folder that cannot be opened gives an empty list,
        // because the iterator starts at its end.
        if (!entry.is_regular_file(error)) continue;
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

void PanelFiles::Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace travo
