#pragma once
// The file side of a panel write on the real file system; which disks there are is
// left to the system's drive list.
#include "files/PanelWrite.h"

namespace travo {

class PanelFiles : public PanelIo {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit) override;
    WriteFault Replace(const std::filesystem::path& path, const std::string& bytes,
                       std::optional<std::uint64_t> volume) override;
    ReadBack ReadBackFromDisk(const std::filesystem::path& path,
                              const std::string& expected) override;
    bool MakeFolder(const std::filesystem::path& folder) override;
    std::vector<std::string> FileNames(const std::filesystem::path& folder) override;
    void Remove(const std::filesystem::path& path) override;
};

} // namespace travo
