// The safe writes on a POSIX system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "SafeFile.h"
#include "SafeFileNames.h"

namespace travo {
namespace {

// Closes and removes the temporary file unless the write got through.
class Temporary {
public:
    // Runs on every early return of ReplaceFileBytes. The descriptor is closed while still open,
    // and the file is unlinked while path is set.
    ~Temporary() {
        if (fd >= 0) ::close(fd);
        if (!path.empty()) ::unlink(path.c_str());
    }
    int fd = -1;
    std::filesystem::path path;
};

// Loops because write may take only part of the bytes. An interrupted call is retried, and an
// error or a write of nothing gives false.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs the folder's list of entries so that the rename reaches the disk. A folder that cannot be
// opened is skipped, and the write still counts as done.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

WriteFault ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                            const ReplaceOptions& options) {
    const auto resolved = ResolveLinks(path);
    if (!resolved) return WriteFault::NotRegular; // a loop of links names no file
    const std::filesystem::path& target = *resolved;
    struct stat old {};
    // lstat rather than stat: ResolveLinks has already followed the links, so the target itself is
    // checked. A missing target (ENOENT) means a new file will be made; any other failure to look
    // is refused.
    const bool existing = ::lstat(target.c_str(), &old) == 0;
    if (!existing && errno != ENOENT) return WriteFault::CannotCreate;
    if (existing && !S_ISREG(old.st_mode)) return WriteFault::NotRegular;
    // Only the owner's write bit is looked at, so a file read-only to its owner is refused even
    // when the superuser runs the program.
    if (existing && !(old.st_mode & S_IWUSR)) return WriteFault::ReadOnly;

    const auto fails = [&options](WriteStep step) { return options.fail && options.fail(step); };
    if (fails(WriteStep::Create)) return WriteFault::CannotCreate;
    Temporary temporary;
    // Up to 100 random names are tried. O_EXCL makes a name in use fail with EEXIST rather than
    // open an existing file; any other error stops at once.
    for (int attempt = 0; attempt < 100 && temporary.fd < 0; ++attempt) {
        const std::filesystem::path candidate = TemporaryName(target);
        // The mode leaves the permissions of a new file to the user's umask.
        temporary.fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temporary.fd >= 0)
            temporary.path = candidate;
        else if (errno != EEXIST)
            return WriteFault::CannotCreate;
    }
    if (temporary.fd < 0) return WriteFault::CannotCreate;

    struct stat made {};
    if (::fstat(temporary.fd, &made) != 0) return WriteFault::CannotCreate;
    // The volume is taken from the new file itself, so a folder that now lies on a volume other
    // than the required one is caught before any bytes are written.
    if (options.volume && static_cast<std::uint64_t>(made.st_dev) != *options.volume)
        return WriteFault::OtherVolume;
    if (existing) {
        // The replaced file's permissions and owner stay; an owner that cannot be
        // given (an ordinary user) leaves the writer's.
        ::fchmod(temporary.fd, old.st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(temporary.fd, old.st_uid, old.st_gid);
    }
    // An injected write failure leaves part of the bytes in the temporary, which the guard then
    // removes, so the target keeps its old content.
    if (fails(WriteStep::Write)) {
        WriteAll(temporary.fd, bytes.substr(0, bytes.size() / 2)); // as far as a full disk lets it
        return WriteFault::CannotWrite;
    }
    // fsync comes before the rename, so the file that takes the target's name already has its
    // bytes on the disk.
    if (!WriteAll(temporary.fd, bytes) || ::fsync(temporary.fd) != 0)
        return WriteFault::CannotWrite;
    if (fails(WriteStep::Commit)) return WriteFault::CannotWrite;
    const int fd = temporary.fd;
    // The descriptor is taken out of the guard before close, so the destructor never closes it a
    // second time, even when close fails.
    temporary.fd = -1;
    if (::close(fd) != 0) return WriteFault::CannotWrite;
    // rename swaps the target in one step: a reader sees either the old file or the new one.
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) return WriteFault::CannotWrite;
    // The temporary name is gone with the rename; clearing it keeps the destructor from unlinking
    // anything.
    temporary.path.clear();
    FlushFolder(FolderOf(target));
    return WriteFault::None;
}

ReadBack ReadBackFromDevice(const std::filesystem::path& path, std::string_view expected) {
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO; the S_ISREG check below then
    // refuses such a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ReadBack::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadBack::Unreadable;
    }
    // Clean pages are dropped, so the read below comes from the disk itself.
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    // One byte more than expected is asked for, so a longer file reads back longer and compares as
    // Differs. For example, with 100 bytes expected and a 150-byte file, have stops at 101.
    std::string bytes(expected.size() + 1, '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return ReadBack::Unreadable;
        }
        // End of file: a shorter file leaves have below expected.size(), so the comparison fails.
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(have);
    return bytes == expected ? ReadBack::Same : ReadBack::Differs;
}

// stat follows links, so a link gives the volume of the file it points to.
std::optional<std::uint64_t> VolumeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_dev);
}

std::filesystem::path ProgramDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // Only an absolute XDG_DATA_HOME is used. An unset or relative one falls back to
    // $HOME/.local/share, or to /tmp/.local/share when HOME is unset.
    if (data && std::filesystem::path(data).is_absolute()) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : "/tmp") / ".local" / "share";
    }
    return base / "travo4gsm";
}

} // namespace travo
