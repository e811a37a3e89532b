#include "files/FileBytes.h"

#include <fstream>

namespace travo {
namespace {

// Reads until the end or limit bytes; chunk is the first read's size.
std::optional<std::string> ReadUpTo(std::istream& in, std::size_t limit, std::size_t chunk) {
    std::string bytes;
    while (bytes.size() < limit) {
        const std::size_t have = bytes.size();
        const std::size_t want = std::min(chunk, limit - have);
        bytes.resize(have + want);
        in.read(bytes.data() + have, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.resize(have + got);
        if (got < want) break;
        chunk = std::size_t{1} << 16;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

WholeRead Judge(std::optional<std::string> bytes, std::size_t limit) {
    if (!bytes) return {};
    const ReadStatus status = bytes->size() > limit ? ReadStatus::TooLarge : ReadStatus::Read;
    return {status, std::move(*bytes)};
}

} // namespace

std::filesystem::path PathFromUtf8(const std::string& utf8) {
#if defined(_WIN32)
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(utf8); // the system's names are bytes: taken as they are
#endif
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit,
                                         Accept accept) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error); // through a link to its target
    // A folder opens as a stream on some systems and reads as nothing.
    if (std::filesystem::is_directory(status)) return std::nullopt;
    if (accept == Accept::RegularFiles && !std::filesystem::is_regular_file(status))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Sized from the file's length where it has one, so that a file is read in one go;
    // a file still growing, or one without a length, is read on until its end.
    std::size_t chunk = std::size_t{1} << 16;
    if (std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(path, error);
        if (!error) chunk = static_cast<std::size_t>(size) + 1;
    }
    return ReadUpTo(file, limit, chunk);
}

WholeRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit, Accept accept) {
    return Judge(ReadFileBytes(path, limit + 1, accept), limit);
}

WholeRead ReadWholeStream(std::istream& in, std::size_t limit) {
    return Judge(ReadUpTo(in, limit + 1, std::size_t{1} << 16), limit);
}

} // namespace travo
