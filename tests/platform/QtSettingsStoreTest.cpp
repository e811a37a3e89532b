#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <filesystem>

#include "QtSettingsStore.h"
#include "TempDir.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

std::unique_ptr<QtSettingsStore> StoreAt(const std::filesystem::path& file) {
    return std::make_unique<QtSettingsStore>(
        std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat));
}

} // namespace

TEST(QtSettingsStore, AMissingFileGivesTheDefaults) {
    test::TempDir dir;
    auto store = StoreAt(dir.Path() / "none.ini");
    TParamWork s;
    s.ProgramPath = "/opt/travo/";
    LoadSettings(*store, s);
    EXPECT_FALSE(s.HideHint);
    EXPECT_TRUE(s.MaskMode);
    EXPECT_EQ(s.ListPathSave, "/opt/travo/");
    EXPECT_EQ(s.MaskIdent, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(QtSettingsStore, SurvivesASaveAndALoad) {
    test::TempDir dir;
    TParamWork s;
    s.HideHint = true;
    s.PortTM = 123;
    s.ListModeOpenSave = true;
    s.ListPathSave =
        std::filesystem::path(u8"/home/монтажник/Объекты 物件/"); // no code page has it all
    s.MaskMode = false;
    s.MaskPref = Cp1251FromUtf8("Склад");
    s.MaskDelim1 = "-";
    s.MaskDelim2 = "";
    s.MaskDelim3 = "+";
    s.MaskSuff = "v2";
    s.MaskIdent = {0, 3, 2, 4};
    ASSERT_TRUE(SaveSettings(*StoreAt(dir.Path() / "s.ini"), s));

    TParamWork back;
    back.ProgramPath = "/elsewhere/";
    LoadSettings(*StoreAt(dir.Path() / "s.ini"), back);
    EXPECT_TRUE(back.HideHint);
    EXPECT_EQ(back.PortTM, 123);
    EXPECT_TRUE(back.ListModeOpenSave);
    EXPECT_EQ(back.ListPathSave, s.ListPathSave);
    EXPECT_FALSE(back.MaskMode);
    EXPECT_EQ(back.MaskPref, s.MaskPref);
    EXPECT_EQ(back.MaskDelim1, "-");
    EXPECT_EQ(back.MaskDelim2, "");
    EXPECT_EQ(back.MaskDelim3, "+");
    EXPECT_EQ(back.MaskSuff, "v2");
    EXPECT_EQ(back.MaskIdent, s.MaskIdent);
}

TEST(QtSettingsStore, ReadRulesAndWrongTypedValues) {
    test::TempDir dir;
    const auto file = dir.Path() / "w.ini";
    dir.Write("w.ini",
              "[General]\n"
              "HideHint=1\n"
              "MaskIdent1=1\n"
              "MaskIdent2=7\n"
              "MaskIdent3=three\n"                              // not a number: absent
              "MaskMode=yes\n"                                  // not a number: absent, so on
              "ListPathSave=a, b\n"                             // a list, not a text: absent
              "MaskPref=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n" // a number, not a text
              "PortTM=-4\n");
    TParamWork s;
    s.ProgramPath = "/opt/travo/";
    LoadSettings(*StoreAt(file), s);
    EXPECT_TRUE(s.HideHint);
    EXPECT_EQ(s.MaskIdent[0], 1);
    EXPECT_EQ(s.MaskIdent[1], 2);
    EXPECT_EQ(s.MaskIdent[2], 3);
    EXPECT_TRUE(s.MaskMode);
    EXPECT_EQ(s.ListPathSave, "/opt/travo/");
    EXPECT_EQ(s.MaskPref, "GSM4");
    EXPECT_EQ(s.PortTM, -4);
}

TEST(QtSettingsStore, AStoreThatCannotBeWrittenSaysSo) {
    test::TempDir dir;
    dir.Write("blocker", "a file where a folder should be");
    auto store = StoreAt(dir.Path() / "blocker" / "s.ini");
    EXPECT_FALSE(SaveSettings(*store, TParamWork{}));
}

// The machine's key and the user's, as INI files here: the user's is read first,
// the machine's takes a save when it can, the user's when it cannot.
namespace {

std::unique_ptr<QSettings> At(const std::filesystem::path& file) {
    return std::make_unique<QSettings>(QString::fromStdU16String(file.u16string()),
                                       QSettings::IniFormat);
}

std::unique_ptr<QtSettingsStore> TwoPlaces(const test::TempDir& dir, const std::string& shared,
                                           const std::string& own) {
    return std::make_unique<QtSettingsStore>(At(dir.Path() / shared), At(dir.Path() / own));
}

} // namespace

TEST(QtSettingsStore, TheUsersValueIsReadFirstTheMachinesFillsTheRest) {
    test::TempDir dir;
    dir.Write("machine.ini", "[General]\nMaskPref=Machine\nHideHint=1\nMaskIdent1=3\n");
    dir.Write("user.ini", "[General]\nMaskPref=User\nMaskIdent1=oops\n");
    TParamWork s;
    LoadSettings(*TwoPlaces(dir, "machine.ini", "user.ini"), s);
    EXPECT_EQ(s.MaskPref, "User");
    EXPECT_TRUE(s.HideHint);
    EXPECT_EQ(s.MaskIdent[0], 1); // the user's faulty value, not the machine's 3
    EXPECT_EQ(s.MaskSuff, "");    // in neither
}

TEST(QtSettingsStore, ASaveGoesWhereItCanAndReadsBack) {
    struct Case {
        const char* name;
        bool machineWritable;
        bool userWritable;
        bool saved;
        const char* landsIn; // the file that holds MaskPref after the save
    } const cases[] = {
        {"the machine's key", true, true, true, "machine.ini"},
        {"the user's key when the machine's refuses", false, true, true, "user.ini"},
        {"nowhere", false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.Write("user.ini", "[General]\nMaskPref=Stale\nPortTM=9\n");
        // A file where a folder should be refuses every write below it.
        dir.Write("blocker", "x");
        const std::string machine = c.machineWritable ? "machine.ini" : "blocker/machine.ini";
        const std::string user = c.userWritable ? "user.ini" : "blocker/user.ini";

        TParamWork s;
        s.MaskPref = "Saved";
        s.HideHint = true;
        EXPECT_EQ(SaveSettings(*TwoPlaces(dir, machine, user), s), c.saved);
        TParamWork back;
        LoadSettings(*TwoPlaces(dir, machine, user), back);
        if (!c.saved) {
            EXPECT_EQ(back.MaskPref, "GSM4");
            continue;
        }
        EXPECT_EQ(back.MaskPref, "Saved");
        EXPECT_TRUE(back.HideHint);
        EXPECT_EQ(back.PortTM, 0); // saved too: the stale 9 shadows nothing
        EXPECT_EQ(At(dir.Path() / c.landsIn)->value("MaskPref").toString(), "Saved");
        if (c.machineWritable) {
            EXPECT_FALSE(At(dir.Path() / user)->contains("MaskPref"));
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / "machine.ini"));
        }
    }
}

// The program's own registry keys: only in a throwaway wine prefix, which
// scripts/test-windows.sh makes and names in TRAVO_REGISTRY_TEST; it then reads the
// machine's key with `wine reg query`.
TEST(QtSettingsStore, TheRegistryKeys) {
#if !defined(_WIN32)
    GTEST_SKIP() << "the registry is Windows's";
#else
    if (!std::getenv("TRAVO_REGISTRY_TEST"))
        GTEST_SKIP() << "it writes the program's own keys: set TRAVO_REGISTRY_TEST in a "
                        "throwaway wine prefix";
    TParamWork s;
    s.PortTM = 4;
    s.MaskPref = Cp1251FromUtf8("Реестр");
    s.ListPathSave = std::filesystem::path(u8"C:\\Объекты 物件\\");
    ASSERT_TRUE(SaveSettings(*QtSettingsStore::OpenDefault(), s));
    QSettings machine("HKEY_LOCAL_MACHINE\\Software\\Quorin\\TRAVO418", QSettings::NativeFormat);
    EXPECT_EQ(machine.value("PortTM").typeId(), QMetaType::Int); // a 32-bit number
    EXPECT_EQ(machine.value("MaskPref").toString(), QString::fromUtf8("Реестр"));

    // A value in the user's key comes first.
    QSettings user("HKEY_CURRENT_USER\\Software\\Quorin\\TRAVO418", QSettings::NativeFormat);
    user.setValue("MaskSuff", "mine");
    user.sync();
    TParamWork back;
    LoadSettings(*QtSettingsStore::OpenDefault(), back);
    EXPECT_EQ(back.PortTM, 4);
    EXPECT_EQ(back.MaskPref, s.MaskPref);
    EXPECT_EQ(back.ListPathSave, s.ListPathSave);
    EXPECT_EQ(back.MaskSuff, "mine");
    // A save the machine's key takes leaves the user's nothing to shadow it with.
    ASSERT_TRUE(SaveSettings(*QtSettingsStore::OpenDefault(), s));
    user.sync();
    EXPECT_FALSE(user.contains("MaskSuff"));
#endif
}
