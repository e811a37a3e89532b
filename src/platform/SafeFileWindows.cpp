// The safe writes on Windows.
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "SafeFile.h"
#include "SafeFileNames.h"

namespace travo {
namespace {

// Owns one Win32 handle and closes it when destroyed. It cannot be copied, so only one owner ever
// closes it; INVALID_HANDLE_VALUE marks it empty.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    // Gives true when there was nothing to close. The handle is marked empty either way, so it is
    // never closed twice.
    bool Close() {
        const bool ok = !Valid() || CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }
    void Reset(HANDLE h) {
        Close();
        h_ = h;
    }

private:
    HANDLE h_;
};

// Closes and removes the temporary file unless the write got through.
struct Temporary {
    // The handle is closed first because the temporary was opened with no sharing, and an open
    // file cannot be deleted.
    ~Temporary() {
        file.Close();
        if (!path.empty()) DeleteFileW(path.c_str());
    }
    Handle file;
    std::filesystem::path path;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so the bytes go in steps of at most 1 GiB (1 << 30). A 3
        // GiB string takes three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        // A failed call, or one that wrote nothing, ends the loop with false.
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::optional<std::uint64_t> VolumeOfHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
    // Both VolumeOf and the check in ReplaceFileBytes read the serial this way, so the two numbers
    // compare alike.
    return info.dwVolumeSerialNumber;
}

} // namespace

WriteFault ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                            const ReplaceOptions& options) {
    const auto resolved = ResolveLinks(path);
    if (!resolved) return WriteFault::NotRegular;
    const std::filesystem::path& target = *resolved;
    // Any failure to read the attributes counts as no file there. The directory and device bits
    // refuse a target that is no plain file.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool existing = attributes != INVALID_FILE_ATTRIBUTES;
    if (existing && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return WriteFault::NotRegular;
    if (existing && (attributes & FILE_ATTRIBUTE_READONLY)) return WriteFault::ReadOnly;

    const auto fails = [&options](WriteStep step) { return options.fail && options.fail(step); };
    if (fails(WriteStep::Create)) return WriteFault::CannotCreate;
    Temporary temporary;
    // CREATE_NEW fails with ERROR_FILE_EXISTS on a name in use, and only that error moves on to
    // another random name, up to 100 tries. Share mode 0 keeps anyone else from opening the
    // temporary in the meantime.
    for (int attempt = 0; attempt < 100 && !temporary.file.Valid(); ++attempt) {
        const std::filesystem::path candidate = TemporaryName(target);
        HANDLE h = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            temporary.file.Reset(h);
            temporary.path = candidate;
        } else if (GetLastError() != ERROR_FILE_EXISTS) {
            return WriteFault::CannotCreate;
        }
    }
    if (!temporary.file.Valid()) return WriteFault::CannotCreate;
    // An optional is compared with an optional: a serial that cannot be read is nothing, which
    // differs from any required volume and so also gives OtherVolume.
    if (options.volume && VolumeOfHandle(temporary.file.Get()) != options.volume)
        return WriteFault::OtherVolume;
    if (fails(WriteStep::Write)) {
        WriteAll(temporary.file.Get(), bytes.substr(0, bytes.size() / 2));
        return WriteFault::CannotWrite;
    }
    // FlushFileBuffers puts the bytes on the disk before the move, so the name never points at
    // unwritten data.
    if (!WriteAll(temporary.file.Get(), bytes) || !FlushFileBuffers(temporary.file.Get()))
        return WriteFault::CannotWrite;
    if (fails(WriteStep::Commit)) return WriteFault::CannotWrite;
    // The handle is closed before the move, since the file was opened without sharing. A failed
    // close counts as a failed write.
    if (!temporary.file.Close()) return WriteFault::CannotWrite;
    // REPLACE_EXISTING lets the move take the target's place. WRITE_THROUGH makes the call return
    // only once the move is on the disk, so no separate folder flush follows.
    if (!MoveFileExW(temporary.path.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return WriteFault::CannotWrite;
    // After the move the temporary name no longer exists; clearing it stops the destructor from
    // trying to delete it.
    temporary.path.clear();
    return WriteFault::None;
}

ReadBack ReadBackFromDevice(const std::filesystem::path& path, std::string_view expected) {
    // Unbuffered reads come from the device; they take whole sectors into a buffer
    // aligned to one, so the buffer is a page-aligned allocation read in 64 KiB steps.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr));
    if (!file.Valid()) return ReadBack::Unreadable;
    // Only a disk file is read back; a pipe or character device gives Unreadable.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return ReadBack::Unreadable;
    constexpr DWORD kStep = 64 * 1024;
    void* buffer = VirtualAlloc(nullptr, kStep, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!buffer) return ReadBack::Unreadable;
    std::string bytes;
    bool ok = true;
    // Reading goes on while no more than expected has arrived, so a longer file yields extra bytes
    // and Differs. With 100 bytes expected and a 100-byte file, the first read returns 100, which
    // is below kStep and ends the loop.
    while (bytes.size() <= expected.size()) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, kStep, &got, nullptr)) {
            ok = false;
            break;
        }
        bytes.append(static_cast<const char*>(buffer), got);
        // A read shorter than the step is the end of the file.
        if (got < kStep) break;
    }
    // The buffer is freed before any result is given, on the error path as well.
    VirtualFree(buffer, 0, MEM_RELEASE);
    if (!ok) return ReadBack::Unreadable;
    return bytes == expected ? ReadBack::Same : ReadBack::Differs;
}

std::optional<std::uint64_t> VolumeOf(const std::filesystem::path& path) {
    // Backup semantics let a folder, a drive's root included, be opened too.
    Handle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid()) return std::nullopt;
    return VolumeOfHandle(file.Get());
}

std::filesystem::path ProgramDataFolder() {
    // Without APPDATA, the folder is travo4gsm under the current working folder.
    const wchar_t* data = _wgetenv(L"APPDATA");
    return std::filesystem::path(data ? data : L".") / L"travo4gsm";
}

} // namespace travo
