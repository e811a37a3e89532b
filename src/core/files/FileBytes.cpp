#include "files/FileBytes.h"

#include <fstream>

namespace travo {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes;
    // Sized from the file's length where it has one, so that a file is read in one go;
    // a file still growing, or one without a length, is read on until its end.
    std::size_t want = 1 << 16;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        const auto size = std::filesystem::file_size(path, error);
        if (!error) want = static_cast<std::size_t>(size) + 1;
    }
    while (bytes.size() < limit) {
        const std::size_t have = bytes.size();
        const std::size_t chunk = std::min(want, limit - have);
        bytes.resize(have + chunk);
        file.read(bytes.data() + have, static_cast<std::streamsize>(chunk));
        const auto got = static_cast<std::size_t>(file.gcount());
        bytes.resize(have + got);
        if (got < chunk) break;
        want = 1 << 16;
    }
    if (file.bad()) return std::nullopt;
    return bytes;
}

} // namespace travo
