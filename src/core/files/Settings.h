#pragma once
// The program's working settings and their load and save rules over a store.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace travo {

// Kinds of the four file-name mask elements.
enum MaskKind : std::uint8_t {
    MaskKindEmpty = 0,
    MaskKindPrefix = 1,
    MaskKindAlias = 2,
    MaskKindIdent = 3,
    MaskKindSuffix = 4
};

struct TParamWork {
    bool HideHint = false;
    std::int32_t PortTM = 0;
    // The program's folder with its trailing separator; never stored.
    std::filesystem::path ProgramPath;
    // The save folder when none is stored: the program's folder, or another where that
    // cannot be written (an installed program); never stored, empty for ProgramPath.
    std::filesystem::path DefaultSavePath;
    bool ListModeOpenSave = false;
    std::filesystem::path ListPathSave;
    bool MaskMode = true;
    std::string MaskPref = "GSM4";
    std::string MaskDelim1 = "_", MaskDelim2 = "_", MaskDelim3 = "_";
    std::string MaskSuff;
    std::array<std::uint8_t, 4> MaskIdent = {MaskKindPrefix, MaskKindAlias, MaskKindIdent,
                                             MaskKindSuffix};
};

// A key of named 32-bit numbers and texts (texts in Windows-1251).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Nothing when the value is absent or stored as another type.
    virtual std::optional<std::int32_t> ReadNumber(const std::string& name) = 0;
    virtual std::optional<std::string> ReadText(const std::string& name) = 0;
    // A folder, in the system's own encoding: a path may hold what no code page has.
    virtual std::optional<std::filesystem::path> ReadPath(const std::string& name) = 0;
    virtual void WriteNumber(const std::string& name, std::int32_t value) = 0;
    virtual void WriteText(const std::string& name, const std::string& value) = 0;
    virtual void WritePath(const std::string& name, const std::filesystem::path& value) = 0;
    // Makes the writes durable; false when the store cannot be written.
    virtual bool Commit() = 0;
};

// Fills every field but ProgramPath and DefaultSavePath from the store; absent values
// take their defaults (the save folder's is DefaultSavePath, or ProgramPath).
void LoadSettings(SettingsStore& store, TParamWork& settings);

// Writes every value; false when the store could not be written.
bool SaveSettings(SettingsStore& store, const TParamWork& settings);

} // namespace travo
