#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RichConfig.h"
#include "files/ConfigLoad.h"
#include "model/Shleif.h"
#include "rules/ConfigDiff.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

using namespace travo;

namespace {

T_Command_DEVICE ReadBack(const T_Command_DEVICE& d) {
    TextLines lines;
    WriteConfig(d, lines);
    T_Command_DEVICE back;
    LoadConfigText(back, JoinLines(lines));
    return back;
}

std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

struct Change {
    std::string setting; // UTF-8
    std::function<void(T_Command_DEVICE&)> apply;
};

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
        const auto diffs = CompareConfigurations(base, changed, true);
        ASSERT_EQ(diffs.size(), 1u) << change.setting;
        EXPECT_EQ(U(diffs[0].setting), change.setting);
        EXPECT_NE(diffs[0].before, diffs[0].after) << change.setting;
        EXPECT_EQ(CompareConfigurations(changed, base, true).size(), 1u) << change.setting;
        for (int k = 0; k < kCommandKinds; ++k)
            if (base.Commands(k) != changed.Commands(k)) reached.insert(k);
    }
    for (int k = 0; k < kCommandKinds; ++k) {
        const TParamImage& p = ParamImage(k);
        const bool holdsAValue = p.format1 != ValueFormat::None || p.format2 != ValueFormat::None;
        EXPECT_EQ(reached.count(k), holdsAValue ? 1u : 0u) << "kind " << p.mnemonic;
    }
}

TEST(ConfigDiff, NothingBetweenAConfigurationAndItsReadBack) {
    const T_Command_DEVICE rich = test::RichConfig();
    EXPECT_TRUE(CompareConfigurations(rich, ReadBack(rich), true).empty());
    EXPECT_TRUE(CompareConfigurations(test::DefaultConfig(), ReadBack(test::DefaultConfig()), true)
                    .empty());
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

    const auto masked = CompareConfigurations(base, changed, false);
    ASSERT_EQ(masked.size(), 4u);
    EXPECT_EQ(masked[0].page, Page::Indic); // in the order of the pages
    EXPECT_EQ(U(masked[0].before), "раздел 1");
    EXPECT_EQ(U(masked[0].after), "нет раздела");
    EXPECT_EQ(masked[1].page, Page::Shleifs);
    EXPECT_EQ(U(masked[1].setting), "Шлейф 2: тип");
    EXPECT_EQ(U(masked[1].before), U(std::string(ShortName(ShleifTypeName(7)))));
    EXPECT_EQ(U(masked[1].after), U(std::string(ShortName(ShleifTypeName(8)))));
    EXPECT_EQ(masked[2].page, Page::Keys);
    EXPECT_EQ(U(masked[2].before), "(пусто)");
    EXPECT_EQ(masked[2].after, "************");
    // Masked codes still differ where the codes do.
    const auto recodedMasked = CompareConfigurations(changed, recoded, false);
    ASSERT_EQ(recodedMasked.size(), 1u);
    EXPECT_EQ(recodedMasked[0].before, recodedMasked[0].after);
    const auto shown = CompareConfigurations(changed, recoded, true);
    EXPECT_EQ(shown[0].before, "1A2B00000000");
    EXPECT_EQ(shown[0].after, "FFFF00000000");
}
