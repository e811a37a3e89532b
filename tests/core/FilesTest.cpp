/*
 * Checks the settings store and the file-name and list helpers of the file dialogs. Settings are
 * loaded from and saved to a MemoryStore, with defaults, range checks on the mask kinds, and a
 * fixed write order. MakeMaskFileName joins up to four elements, chosen by kind, with the
 * delimiters between them. FormatIdentifier and FormatGroups lay text out in groups,
 * CompareListTexts orders list texts, and HoldsConfiguration tells a configuration text from other
 * text.
 */
#include <gtest/gtest.h>

#include "MemoryStore.h"
#include "files/ConfigLoad.h"
#include "files/FormatGroups.h"
#include "files/ListOrder.h"
#include "files/MaskFileName.h"
#include "files/Settings.h"
#include "text/Cp1251.h"

using namespace travo;

using test::MemoryStore;

TEST(Settings, AFreshStoreGivesTheDefaults) {
    MemoryStore store;
    TParamWork s;
    s.ProgramPath = "/opt/travo/";
    LoadSettings(store, s);
    EXPECT_FALSE(s.HideHint);
    EXPECT_FALSE(s.ListModeOpenSave);
    // With nothing stored, the save folder falls back to the program's path.
    EXPECT_EQ(s.ListPathSave, "/opt/travo/");
    EXPECT_TRUE(s.MaskMode);
    EXPECT_EQ(s.MaskPref, "GSM4");
    EXPECT_EQ(s.MaskDelim1 + s.MaskDelim2 + s.MaskDelim3, "___");
    EXPECT_EQ(s.MaskSuff, "");
    EXPECT_EQ(s.MaskIdent, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.PortTM, 0);
    // Where the program's folder cannot be written, the caller names another.
    s.DefaultSavePath = "/home/user/Documents/";
    LoadSettings(store, s);
    EXPECT_EQ(s.ListPathSave, "/home/user/Documents/");
    store.paths["ListPathSave"] = "/srv/objects/";
    LoadSettings(store, s);
    EXPECT_EQ(s.ListPathSave, "/srv/objects/");
}

TEST(Settings, MaskKindsOutsideTheirRangeTakeTheElementDefault) {
    // Element j keeps 0..4 (its own default included) and turns anything else into j.
    for (int j = 0; j < 4; ++j) {
        for (int stored : {-1, 0, 1, 2, 3, 4, 5, 7, 255}) {
            MemoryStore store;
            store.numbers["MaskIdent" + std::to_string(j + 1)] = stored;
            TParamWork s;
            LoadSettings(store, s);
            // For example, MaskIdent2 stored as 7 reads back as 2, its own default, while a stored
            // 4 is kept.
            const int expected = (stored >= 0 && stored <= 4) ? stored : j + 1;
            EXPECT_EQ(s.MaskIdent[static_cast<size_t>(j)], expected) << j << " " << stored;
        }
    }
}

TEST(Settings, BooleansAreNonZeroAndSaveWritesEveryValueInOrder) {
    MemoryStore store;
    store.numbers["HideHint"] = 5;
    TParamWork s;
    LoadSettings(store, s);
    EXPECT_TRUE(s.HideHint);
    s.MaskPref = Cp1251FromUtf8("Склад");
    EXPECT_TRUE(SaveSettings(store, s));
    // Any non-zero number loads as true and is written back as 1.
    EXPECT_EQ(store.numbers["HideHint"], 1);
    EXPECT_EQ(store.order, (std::vector<std::string>{
                               "HideHint", "PortTM", "ListPathSave", "ListModeOpenSave", "MaskMode",
                               "MaskPref", "MaskDelim1", "MaskDelim2", "MaskDelim3", "MaskSuff",
                               "MaskIdent1", "MaskIdent2", "MaskIdent3", "MaskIdent4"}));
    TParamWork back;
    LoadSettings(store, back);
    EXPECT_EQ(back.MaskPref, Cp1251FromUtf8("Склад"));
    // A store that cannot be written makes SaveSettings report failure.
    store.writable = false;
    EXPECT_FALSE(SaveSettings(store, s));
}

TEST(MaskFileName, Examples) {
    const std::string alias = Cp1251FromUtf8("ПСЕВДОНИМN"), ident = "AAAABBBBCCCC";
    struct Case {
        std::array<int, 4> kinds;
        std::string suffix;
        std::string expected;
    };
    // Each kind picks an element: 1 the prefix, 2 the alias, 3 the identifier, 4 the suffix, and 0
    // nothing. Between two non-empty elements goes the delimiter of the earlier element's slot. So
    // with {1,0,3,4} and no suffix, the prefix and the identifier are joined by delimiter 1. Empty
    // elements add no delimiter, and ".ini" ends each name. Out-of-range kinds take their slot's
    // default, so {9,-1,3,77} reads as {1,2,3,4}.
    const Case cases[] = {
        {{1, 2, 3, 4}, "", "GSM4-" + alias + "+AAAABBBBCCCC.ini"},
        {{1, 0, 3, 4}, "", "GSM4-AAAABBBBCCCC.ini"},     // delimiter no. 1
        {{0, 2, 3, 4}, "", alias + "+AAAABBBBCCCC.ini"}, // delimiter no. 2
        {{0, 2, 0, 4}, "end", alias + "+end.ini"},       // no. 3 unused: element 3 empty
        {{0, 0, 0, 0}, "end", ".ini"},
        {{4, 3, 2, 1}, "S", "S-AAAABBBBCCCC+" + alias + "=GSM4.ini"},
        {{9, -1, 3, 77}, "X", "GSM4-" + alias + "+AAAABBBBCCCC=X.ini"}, // out of range: defaults
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeMaskFileName(c.kinds[0], "GSM4", "-", c.kinds[1], alias, "+", c.kinds[2],
                                   ident, "=", c.kinds[3], c.suffix),
                  c.expected);
    }
    TParamWork defaults;
    // The defaults are kinds 1 to 4 with '_' between them and no suffix. With the alias and
    // identifier empty, only the prefix remains, with no delimiters.
    EXPECT_EQ(MakeMaskFileName(defaults, alias, ident), "GSM4_" + alias + "_AAAABBBBCCCC.ini");
    EXPECT_EQ(MakeMaskFileName(defaults, "", ""), "GSM4.ini");
}

TEST(FormatGroups, IdentifiersAsTheListShowsThem) {
    // Identifiers are shown as three groups of four. A byte outside the hex digits closes a group,
    // and each group is filled with '0' on the right: "12 34" gives "1200", "3400" and an empty
    // third group. Digits beyond twelve are dropped, and letter case is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789AB", "0123-4567-89AB"},
        {"0123456789ab", "0123-4567-89ab"},
        {"", "0000-0000-0000"},
        {"1234-5678-90", "1234-5678-9000"},
        {"12 34", "1200-3400-0000"},
        {"G123", "0000-1230-0000"},
        {"0123456789ABCDEF", "0123-4567-89AB"},
        {"\xC0\xC1", "0000-0000-0000"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(FormatIdentifier(raw), shown) << raw;
}

TEST(FormatGroups, OtherArguments) {
    // In the first call, '-' splits the input into "1" and "22", each filled with '0' on the left
    // to three digits and joined without a delimiter because the flag is false. The second call,
    // with the flag set, writes ':' between groups of two, filled on the left to six digits. The
    // third leaves a seven-digit text as it is.
    EXPECT_EQ(FormatGroups("1-22", "0123456789", ":", false, -6, 3, '0'), "001022");
    EXPECT_EQ(FormatGroups("12", "0123456789", ":", true, -6, 2, '0'), "00:00:12");
    EXPECT_EQ(FormatGroups("1234567", "0123456789", ":", false, 4, 2, '#'), "1234567");
}

TEST(ListOrder, UpperCaseThenTheCodePagesOrder) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } const cases[] = {
        {"abc", "ABC", 0},     {"abc", "abd", -1},  {"ab", "abc", -1}, {"", "", 0},
        {"Склад", "СКЛАД", 0}, {"ёлка", "ЁЛКА", 0}, {"Я", "а", 1}, // Я (223) after А (192)
        {"z", "а", -1}, // Latin before Cyrillic in the code page
        {"0123", "A", -1},
    };
    for (const Case& c : cases) {
        const int r = CompareListTexts(Cp1251FromUtf8(c.a), Cp1251FromUtf8(c.b));
        // Both orders are compared and only the sign is checked, so swapping the arguments must
        // flip the result. Case folding covers Cyrillic letters, Ё included.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
        const int back = CompareListTexts(Cp1251FromUtf8(c.b), Cp1251FromUtf8(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.a << " " << c.b;
    }
}

TEST(HoldsConfiguration, APanelsFileOrSomethingElse) {
    struct Case {
        const char* name;
        std::string text;
        bool holds;
    } const cases[] = {
        {"the version line alone", "Varnoth-GSM\r\n", true},
        {"a setting without a version line", "st-30\r\n", true},
        {"the version line in capitals", "VARNOTH-x\r\n", true},
        {"words", "the panel's own\r\n", false},
        {"empty", "", false},
        {"a setting at its default only", "st-90\r\n", false},
    };
    // Only a version line, in any case, or a setting away from its default makes a configuration.
    // "st-90" alone sits at its default and does not count.
    for (const Case& c : cases) EXPECT_EQ(HoldsConfiguration(c.text), c.holds) << c.name;
}
