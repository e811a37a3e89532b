#pragma once
// The hint table: one help text per help context, searched in table order.
#include <cstdint>
#include <span>
#include <string_view>

namespace travo {

struct R_HELP_Type {
    std::int32_t context;
    std::string_view text; // UTF-8; lines break with CR
};

// The contexts the program's controls look up (the table holds more).
namespace help {
enum Context : std::int32_t {
    KeyPrompt = 1,
    OpenButton = 10,
    PrintButton = 11,
    ToDeviceButton = 12,
    SaveButton = 13,
    DefaultButton = 14,
    ConfigButton = 15,
    FileList = 16,
    CommonPage = 100,
    CryptoKey = 101,
    CryptoKeyOld = 102,
    Password = 103,
    ModePage = 200,
    GuardDeviceGroup = 220,
    UnlockMode = 221,
    EnterEnable = 222,
    LockNoIP = 224,
    CommonModesGroup = 230,
    LogEnable = 231,
    Accel = 232,
    PowerOffMode = 234,
    IndicPage = 300,
    ExtIndic = 321,
    IndicZone = 322,
    IntZummer = 333,
    SirenaParts = 335,
    Sirena = 336,
    PartsPage = 400,
    PartDelay = 410,
    ShleifsPage = 500,
    ShleifsGrid = 510,
    ShleifType = 511,
    ShleifDelay = 512,
    ShleifName = 513,
    ShleifPart = 514,
    AlarmRepeat = 520,
    RelePage = 600,
    ReleGrid = 610,
    ReleType = 611,
    ReleTime = 612,
    ReleParts = 613,
    ActiveKTS = 621,
    ActiveTamper = 622,
    KeysPage = 700,
    KeysGrid = 710,
    KeyName = 711,
    KeyMode = 712,
    KeyCode = 713,
    KeyParts = 714,
    SettingsDialog = 2000,
    HideHint = 2001,
    OpenMode = 2002,
    OpenNormal = 2003,
    OpenList = 2004,
    SavePath = 2005,
    SavePathButton = 2006,
    SaveMask = 2007,
    MaskGroup = 2100,
    MaskPrefix = 2110,
    MaskSuffix = 2111,
    MaskDelimiter1 = 2112, // 2113 and 2114 for the next two
    MaskElement = 2120,
    MaskKindEmpty = 2121, // 2122 .. 2125 for the next kinds, in their order
    MaskExample = 2130,
};
} // namespace help

std::span<const R_HELP_Type> HelpTable();

// The text of the first record with this context, or nothing.
const R_HELP_Type* FindHelp(std::int32_t context);

} // namespace travo
