/*
 * Tests CompareConfigurations, which lists each differing setting as a Difference with page,
 * setting name, and before and after texts in CP1251. EveryChange builds one edit per setting,
 * each paired with the UTF-8 name the comparison should give it. Applied one at a time to a
 * default configuration, every edit must give exactly one difference, and together the edits must
 * touch every kind that holds a value. Other tests compare a device with its read-back, load raw
 * file texts through Stored, and match random file pairs against their written texts. The last
 * argument chooses whether key codes are shown or masked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RandomConfig.h"
#include "RichConfig.h"
#include "files/ConfigLoad.h"
#include "model/Shleif.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

using namespace travo;

namespace {

// The device is written as text lines and loaded back into a new device, so it should compare
// equal to the original.
T_Command_DEVICE ReadBack(const T_Command_DEVICE& d) {
    TextLines lines;
    WriteConfig(d, lines);
    T_Command_DEVICE back;
    LoadConfigText(back, JoinLines(lines));
    return back;
}

// Differences come back in CP1251, and this converts them for comparison with this file's UTF-8
// literals.
std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

// The setting name the comparison must report, and the single edit that should produce it.
struct Change {
    std::string setting; // UTF-8
    std::function<void(T_Command_DEVICE&)> apply;
};

// Each value must differ from DefaultConfig, or the edit would give no difference and fail the
// count of one.
std::vector<Change> EveryChange() {
    std::vector<Change> c = {
        {"Ключ шифрования конфигурации", [](auto& d) { d.SetCryptoKey("new key"); }},
        {"\"Старый\" ключ", [](auto& d) { d.SetCryptoKeyOld("old"); }},
        {"Пароль администратора", [](auto& d) { d.SetPassword("12345"); }},
        {"Версия устройства", [](auto& d) { d.SetVersion("v5"); }},
        {"Наименование прибора",
         [](auto& d) { d.Commands(kind::DeviceName)[0].SetText(1, "Office"); }},
        {"Кодировка SMS", [](auto& d) { d.Commands(kind::SmsCoding)[0].SetValue(1, 1); }},
        {"Сброс пожарных шлейфов и сирены при снятии", [](auto& d) { d.SetUnlockMode(false); }},
        {"Сообщение \"ВХОД\" при нарушении шлейфа с задержкой",
         [](auto& d) { d.SetEnterEnable(true); }},
        {"Запрет постановки на охрану при отсутствии связи с УТ",
         [](auto& d) { d.SetLockNoIP(false); }},
        {"Ведение LOG-файла", [](auto& d) { d.SetLogEnable(false); }},
        {"Датчик удара/наклона", [](auto& d) { d.SetAccel(0); }},
        {"Тип подключения входа \"резерв\"", [](auto& d) { d.SetPowerOffMode(1); }},
        {"Громкость встроенного зуммера", [](auto& d) { d.SetIntZummer(4); }},
        {"Время работы сирены", [](auto& d) { d.SetSirena(0); }},
        {"Привязка сирены к разделам",
         [](auto& d) {
             d.SetSirenaParts(PartSet{2, 3});
         }},
        {"Время работы выносного индикатора", [](auto& d) { d.SetExtIndic(5); }},
        {"Привязка выносного индикатора к разделу", [](auto& d) { d.SetIndicZone(0); }},
        {"Число повторов тревог по каждому шлейфу", [](auto& d) { d.SetAlarmRepeat(9); }},
        {"Активация реле при нарушении шлейфа КТС", [](auto& d) { d.SetActiveKTS(true); }},
        {"Активация реле при нарушении тампера", [](auto& d) { d.SetActiveTamper(false); }},
    };
    // Settings are generated for every zone, partition and relay 1..4, so a mistake in any one
    // instance shows up.
    for (int n = 1; n <= 4; ++n) {
        const std::string part = "Раздел " + std::to_string(n) + ": ";
        c.push_back({part + "задержка на выход", [n](auto& d) { d.SetPartDelay(n, 7); }});
        const std::string zone = "Шлейф " + std::to_string(n) + ": ";
        c.push_back({zone + "псевдоним", [n](auto& d) { d.SetShleifName(n, "Hall"); }});
        c.push_back({zone + "тип", [n](auto& d) { d.SetShleifType(n, 8); }});
        c.push_back({zone + "задержка", [n](auto& d) { d.SetShleifDelay(n, 33); }});
        c.push_back({zone + "раздел", [n](auto& d) { d.SetShleifPart(n, 3); }});
        const std::string rele = "Реле " + std::to_string(n) + ": ";
        c.push_back({rele + "тип", [n](auto& d) { d.SetReleType(n, 6); }});
        c.push_back({rele + "время работы", [n](auto& d) { d.SetReleDelay(n, 12); }});
        c.push_back({rele + "разделы", [n](auto& d) { d.SetReleParts(n, PartSet{4}); }});
    }
    // Users 1, 17 and 250 cover the first, a middle and the last user.
    for (int u : {1, 17, 250}) {
        const std::string user = "Пользователь " + std::to_string(u) + ": ";
        c.push_back({user + "псевдоним", [u](auto& d) { d.SetKeyName(u, "Ivan"); }});
        c.push_back({user + "режим", [u](auto& d) { d.SetKeyType(u, 2); }});
        c.push_back({user + "код", [u](auto& d) { d.SetKeyCode(u, "1A2B"); }});
        c.push_back({user + "разделы", [u](auto& d) { d.SetKeyParts(u, PartSet{2}); }});
    }
    return c;
}

} // namespace

// Each setting changed alone is exactly one difference, named as the editor names
// it; together the changes reach every kind of command the text holds.
TEST(ConfigDiff, EachSettingIsComparedExactlyOnce) {
    const T_Command_DEVICE base = test::DefaultConfig();
    std::set<int> reached;
    for (const Change& change : EveryChange()) {
        T_Command_DEVICE changed = base;
        change.apply(changed);
        // true shows codes in clear. The reversed call must also give one difference, so the count
        // does not depend on argument order.
        const auto diffs = CompareConfigurations(base, changed, true);
        ASSERT_EQ(diffs.size(), 1u) << change.setting;
        EXPECT_EQ(U(diffs[0].setting), change.setting);
        EXPECT_NE(diffs[0].before, diffs[0].after) << change.setting;
        EXPECT_EQ(CompareConfigurations(changed, base, true).size(), 1u) << change.setting;
        // Records each kind whose list the edit changed, for the coverage check after the loop.
        for (int k = 0; k < kCommandKinds; ++k)
            if (base.Commands(k) != changed.Commands(k)) reached.insert(k);
    }
    for (int k = 0; k < kCommandKinds; ++k) {
        const TParamImage& p = ParamImage(k);
        // Kinds with neither format must be left untouched by every edit, and every other kind
        // must be reached at least once.
        const bool holdsAValue = p.format1 != ValueFormat::None || p.format2 != ValueFormat::None;
        EXPECT_EQ(reached.count(k), holdsAValue ? 1u : 0u) << "kind " << p.mnemonic;
    }
}

TEST(ConfigDiff, NothingBetweenAConfigurationAndItsReadBack) {
    const T_Command_DEVICE rich = test::RichConfig();
    EXPECT_TRUE(CompareConfigurations(rich, ReadBack(rich), true).empty());
    EXPECT_TRUE(CompareConfigurations(test::DefaultConfig(), ReadBack(test::DefaultConfig()), true)
                    .empty());
    // A default configuration against the rich one must differ, so an empty result above means
    // something.
    EXPECT_FALSE(CompareConfigurations(test::DefaultConfig(), rich, true).empty());
}

TEST(ConfigDiff, TheEditorsWordsAndMaskedCodes) {
    const T_Command_DEVICE base = test::DefaultConfig();
    T_Command_DEVICE changed = base;
    changed.SetShleifType(2, 8);
    changed.SetKeyCode(17, "1A2B");
    changed.SetKeyCode(18, "1A2B");
    changed.SetIndicZone(0);
    T_Command_DEVICE recoded = changed;
    recoded.SetKeyCode(18, "FFFF");

    // Masked, the four differences come out ordered by page: the indicator, then zones, then keys;
    // user 18's code is the fourth.
    const auto masked = CompareConfigurations(base, changed, false);
    ASSERT_EQ(masked.size(), 4u);
    EXPECT_EQ(masked[0].page, Page::Indic); // in the order of the pages
    EXPECT_EQ(U(masked[0].before), "раздел 1");
    // Partition 0 reads as the words for "no partition".
    EXPECT_EQ(U(masked[0].after), "нет раздела");
    EXPECT_EQ(masked[1].page, Page::Shleifs);
    EXPECT_EQ(U(masked[1].setting), "Шлейф 2: тип");
    EXPECT_EQ(U(masked[1].before), U(std::string(ShortName(ShleifTypeName(7)))));
    EXPECT_EQ(U(masked[1].after), U(std::string(ShortName(ShleifTypeName(8)))));
    EXPECT_EQ(masked[2].page, Page::Keys);
    // An unset code reads "(пусто)", "(empty)", and a set one as twelve asterisks, the padded code
    // length.
    EXPECT_EQ(U(masked[2].before), "(пусто)");
    EXPECT_EQ(masked[2].after, "************");
    // Two masked codes look alike: the change is said in words.
    const auto recodedMasked = CompareConfigurations(changed, recoded, false);
    ASSERT_EQ(recodedMasked.size(), 1u);
    EXPECT_EQ(recodedMasked[0].before, "************");
    EXPECT_EQ(U(recodedMasked[0].after), "************ (код изменён)");
    // Shown in clear, both codes appear padded with '0' to twelve characters.
    const auto shown = CompareConfigurations(changed, recoded, true);
    EXPECT_EQ(shown[0].before, "1A2B00000000");
    EXPECT_EQ(shown[0].after, "FFFF00000000");
}

namespace {

// A file's text as the editor stores it after reading it.
T_Command_DEVICE Stored(const std::string& text) {
    T_Command_DEVICE d;
    LoadConfigText(d, text);
    ApplyUnloadRules(d);
    return d;
}

// One "setting | before | after" line per difference, in UTF-8, so each case's expected output is
// a plain list.
std::vector<std::string> Lines(const std::vector<Difference>& diffs) {
    std::vector<std::string> lines;
    for (const Difference& d : diffs)
        lines.push_back(U(d.setting) + " | " + U(d.before) + " | " + U(d.after));
    return lines;
}

} // namespace

// What the pages cannot show still differs in the panel's file: each is a line of
// its own, named plainly.
TEST(ConfigDiff, WhatThePagesCannotShowIsListedToo) {
    // Each case pairs two file texts and the exact lines expected. Settings seen only in the file
    // carry the suffix "(в файле)", "(in the file)".
    struct Case {
        const char* name;
        std::string a, b;
        std::vector<std::string> lines;
    } const cases[] = {
        {"a zone in two partitions",
         "lm1-1.30\r\nlm4-1.30\r\nzn1-1,4\r\nzn2-4\r\n",
         "lm1-1.30\r\nlm4-1.30\r\nzn1-1,4\r\nzn2-1\r\n",
         {"Шлейф 1: раздел | 1 | 1-2", "Шлейф 4: раздел | 1-2 | 1"}},
        {"a siren list beyond the partitions",
         "sz-9\r\n",
         "sz-\r\n",
         {"Привязка сирены к разделам (в файле) | 9 | (пусто)"}},
        {"a user's list beyond them",
         "uz1-1,5\r\n",
         "uz1-1\r\n",
         {"Пользователь 1: разделы (в файле) | 1,5 | 1"}},
        {"a partition's zone beyond the device's",
         "zn2-11\r\n",
         "zn2-\r\n",
         {"Раздел 2: шлейфы (в файле) | 11 | (пусто)"}},
        {"the same zones in another order",
         "lm1-1.30\r\nlm3-1.30\r\nzn1-1,3\r\n",
         "lm1-1.30\r\nlm3-1.30\r\nzn1-3,1\r\n",
         {"Раздел 1: шлейфы (в файле) | 1,3 | 3,1"}},
        {"a name longer than the page shows",
         "ua3-*Petrov12345\r\n",
         "ua3-*Petrov123\r\n",
         {"Пользователь 3: псевдоним (в файле) | Petrov12345 | Petrov123"}},
    };
    // In the first case, zn1-1,4 with zn2-4 puts zone 4 in partitions 1 and 2, shown as 1-2.
    // Switching zn2 to 1 moves the double listing to zone 1, so both zones differ.
    for (const Case& c : cases) {
        const T_Command_DEVICE a = Stored(c.a), b = Stored(c.b);
        // If the two texts wrote the same, an empty list would be right and the case would test
        // nothing.
        ASSERT_TRUE(WriteConfigText(a) != WriteConfigText(b)) << c.name;
        EXPECT_EQ(Lines(CompareConfigurations(a, b, true)), c.lines) << c.name;
    }
}

// Over random pairs of files: the list is empty exactly when the texts written to
// the panel are equal, and the settings alone explain every difference (no line of
// the last resort that lists raw lines).
TEST(ConfigDiff, EmptyExactlyWhenTheWrittenTextsAreEqual) {
    // Fixed seed, so a failure reproduces. A shared random prefix with short random tails on each
    // side makes equal pairs common enough to count.
    test::RandomConfig random(2026);
    int equal = 0, different = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string common = random.Text(random.Pick(0, 12));
        const std::string a = common + random.Text(random.Pick(0, 2));
        const std::string b = common + random.Text(random.Pick(0, 2));
        const T_Command_DEVICE x = Stored(a), y = Stored(b);
        // Equality is judged on the text written for the panel, not on the device objects.
        const bool same = WriteConfigText(x) == WriteConfigText(y);
        // Masked and shown codes must both agree with the texts. Masked codes still differ through
        // the "code changed" wording.
        for (const bool codes : {true, false}) {
            const auto diffs = CompareConfigurations(x, y, codes);
            ASSERT_EQ(diffs.empty(), same) << a << "\n---\n" << b;
            for (const Difference& d : diffs)
                ASSERT_NE(U(d.setting).rfind("Строка ", 0), 0u) << U(d.setting) << "\n"
                                                                << a << "\n---\n"
                                                                << b;
        }
        (same ? equal : different)++;
    }
    // Both outcomes must occur often enough for the match to mean something.
    EXPECT_GT(equal, 100);
    EXPECT_GT(different, 1000);
}
