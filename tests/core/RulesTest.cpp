/*
 * Checks the configuration rules of the device model: how zone and relay types adjust their delay
 * and partitions, which row class each type code gets, how key codes are padded and compared for
 * duplicates, and what faults validation reports and in what order. Most tests start from Clean(),
 * change some fields through setters, then run ApplyShleifType, ApplyReleType, ApplyUnloadRules,
 * Check_Code_Double or AllFaults and compare the results. The parameterised Rule suite pairs one
 * way of breaking a device with the single fault it must raise, and checks that fault's page,
 * Windows-1251 texts, focus cell and optional repair. The last tests fix the page table and the
 * validation and unload orders taken from it.
 */
#include <gtest/gtest.h>

#include <set>

#include "files/ConfigLoad.h"
#include "model/Keys.h"
#include "model/Rele.h"
#include "model/Shleif.h"
#include "rules/KeyCodes.h"
#include "rules/TypeRules.h"
#include "rules/Validation.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// Reset alone would leave an empty crypto key, which is itself a fault (the NoKey case). A
// non-empty key is set so that a Clean device passes AllFaults with no fault.
T_Command_DEVICE Clean() {
    T_Command_DEVICE d;
    d.Reset();
    d.SetCryptoKey("key");
    return d;
}

} // namespace

// Types 1 and 16 turn a zero delay into 90 and keep a set one, while type 2 brings the delay back
// to 0. Types 7 and 14 drop the partition to 0, and a later type then puts the zone in partition
// 1.
TEST(ZoneTypeRules, DelayAndPartitionFollowTheType) {
    T_Command_DEVICE d = Clean();
    d.SetShleifDelay(1, 0);
    ApplyShleifType(d, 1, 1); // a delay type fills a zero delay
    EXPECT_EQ(d.GetShleifDelay(1), 90);
    d.SetShleifDelay(1, 30);
    ApplyShleifType(d, 1, 16); // and keeps a set one
    EXPECT_EQ(d.GetShleifDelay(1), 30);
    ApplyShleifType(d, 1, 2);
    EXPECT_EQ(d.GetShleifDelay(1), 0);
    EXPECT_EQ(d.GetShleifPart(1), 1);

    // Each no-partition type zeroes partition 3 on every pass and still stores the type itself.
    for (int noPart : {7, 14}) {
        d.SetShleifPart(2, 3);
        ApplyShleifType(d, 2, noPart);
        EXPECT_EQ(d.GetShleifPart(2), 0) << noPart;
        EXPECT_EQ(d.GetShleifType(2), noPart);
    }
    ApplyShleifType(d, 2, 15); // a zone without partition joins partition 1
    EXPECT_EQ(d.GetShleifPart(2), 1);
    // A partition that is already set survives a change to a type that takes partitions, such as
    // 8.
    d.SetShleifPart(2, 4);
    ApplyShleifType(d, 2, 8);
    EXPECT_EQ(d.GetShleifPart(2), 4);
}

// Relay types change time and partitions the way zone types do. A lock (10) keeps only its lowest
// partition and holds no time, and a timed type turns a zero time into 90. Type 0 empties both,
// and a working type with no partitions gets partition 1.
TEST(RelayTypeRules, TimeAndPartitionsFollowTheType) {
    T_Command_DEVICE d = Clean();
    d.SetReleParts(1, PartSet{2, 4});
    ApplyReleType(d, 1, 10); // a lock follows its lowest partition, without time
    EXPECT_EQ(d.GetReleParts(1), PartSet{2});
    EXPECT_EQ(d.GetReleDelay(1), 0);
    ApplyReleType(d, 1, 5); // a timed type fills a zero time
    EXPECT_EQ(d.GetReleDelay(1), 90);
    EXPECT_EQ(d.GetReleParts(1), PartSet{2});
    ApplyReleType(d, 1, 0);
    EXPECT_TRUE(d.GetReleParts(1).Empty());
    EXPECT_EQ(d.GetReleDelay(1), 0);
    ApplyReleType(d, 1, 3); // a working type without partitions gets partition 1
    EXPECT_EQ(d.GetReleParts(1), PartSet{1});
    // Only a zero time is filled, so 500 survives the change to type 7.
    d.SetReleDelay(1, 500);
    ApplyReleType(d, 1, 7);
    EXPECT_EQ(d.GetReleDelay(1), 500);
}

// A file may bind a relay to partitions the device lacks (5..7); they are never
// stored, so they must not count as the working relay's partitions.
TEST(RelayTypeRules, OnlyThePartitionsOfTheDeviceCount) {
    // Each text is a configuration file loaded by LoadConfigText, and rele is the relay whose
    // partitions are checked after ApplyUnloadRules.
    struct Case {
        const char* text;
        int rele;
        PartSet expected;
    } const cases[] = {
        {"rz1-5\r\n", 1, PartSet{1}},                 // a siren bound to 5 only
        {"rm3-10.5\r\nrz3-6\r\n", 3, PartSet{1}},     // a lock bound to 6 only
        {"rm2-10.5\r\nrz2-6,3,2\r\n", 2, PartSet{2}}, // a lock: the lowest of 1..4
        {"rz1-7,4\r\n", 1, PartSet{4}},
    };
    // For example, "rz1-7,4" binds relay 1 to 7 and 4. Partition 7 is not stored, so {4} remains.
    // In "rz2-6,3,2" the lock keeps 2, the lowest stored one.
    for (const Case& c : cases) {
        // This test starts from a default-constructed device rather than Clean(), so only the
        // loaded text and the unload rules shape it.
        T_Command_DEVICE d;
        LoadConfigText(d, c.text);
        ApplyUnloadRules(d);
        EXPECT_EQ(d.GetReleParts(c.rele), c.expected) << c.text;
    }
}

// Every zone code 0..17 is checked. Codes 0, 7, 13 and 17 are Plain, and 14 and 15 are Patrol.
// Relay codes 11 and 255 come out Plain, and key mode 3 is Plain as well.
TEST(TypeClasses, RowColoursOfEveryCode) {
    using C = TypeClass;
    const std::pair<std::int32_t, C> zones[] = {
        {0, C::Plain},   {1, C::Guard},  {2, C::Guard}, {3, C::Guard},  {4, C::Guard},
        {5, C::Guard},   {6, C::Guard},  {7, C::Plain}, {8, C::Fire},   {9, C::Fire},
        {10, C::Fire},   {11, C::Fire},  {12, C::Fire}, {13, C::Plain}, {14, C::Patrol},
        {15, C::Patrol}, {16, C::Guard}, {17, C::Plain}};
    for (auto [code, cls] : zones) EXPECT_EQ(ShleifClass(code), cls) << code;
    const std::pair<std::int32_t, C> reles[] = {{0, C::Plain},  {1, C::Guard},  {5, C::Guard},
                                                {6, C::Fire},   {9, C::Fire},   {10, C::Patrol},
                                                {11, C::Plain}, {255, C::Plain}};
    for (auto [code, cls] : reles) EXPECT_EQ(ReleClass(code), cls) << code;
    const std::pair<int, C> modes[] = {{0, C::Guard}, {1, C::Fire}, {2, C::Patrol}, {3, C::Plain}};
    for (auto [mode, cls] : modes) EXPECT_EQ(KeyModeClass(mode), cls) << mode;
    // The loop pins the three predicates for every code 0..17. Delay applies only to 1 and 16 and
    // no-partition only to 7 and 14. Relay time applies to every code except 0 and 10, which
    // matches the behaviour the type tests show.
    for (std::int32_t code = 0; code <= 17; ++code) {
        EXPECT_EQ(IsDelayShleif(code), code == 1 || code == 16) << code;
        EXPECT_EQ(IsNoPartShleif(code), code == 7 || code == 14) << code;
        EXPECT_EQ(HasReleTime(code), code != 0 && code != 10) << code;
    }
}

// PadKeyCode appends '0' up to 12 characters, so "1234" gains eight zeros, while an empty code
// stays empty and a longer code is kept whole. KeyModeMark gives "!" for mode 1, "*" for mode 2
// and nothing for modes 0 and 3.
TEST(KeyCodes, PaddingAndMarks) {
    EXPECT_EQ(PadKeyCode(""), "");
    EXPECT_EQ(PadKeyCode("1234"), "123400000000");
    EXPECT_EQ(PadKeyCode("ABCDEF012345"), "ABCDEF012345");
    EXPECT_EQ(PadKeyCode("ABCDEF0123456"), "ABCDEF0123456"); // never cut
    EXPECT_EQ(KeyModeMark(0), "");
    EXPECT_EQ(KeyModeMark(1), "!");
    EXPECT_EQ(KeyModeMark(2), "*");
    EXPECT_EQ(KeyModeMark(3), "");
}

// ApplyUnloadRules reapplies the type rules to every zone and relay. Zone 1 (type 7) loses its
// partition and zone 2 (type 2) loses its delay of 40. Zone 3 (type 4, partition 0) joins 1, and
// the lock on relay 3 keeps 3 out of {3,4}.
TEST(UnloadRules, ReapplyEveryType) {
    T_Command_DEVICE d = Clean();
    d.SetShleifType(1, 7); // in partition 1 from the file
    d.SetShleifType(2, 2);
    d.SetShleifDelay(2, 40);
    d.SetShleifType(3, 4);
    d.SetShleifPart(3, 0);
    d.SetReleType(3, 10);
    d.SetReleParts(3, PartSet{3, 4});
    ApplyUnloadRules(d);
    EXPECT_EQ(d.GetShleifPart(1), 0);
    EXPECT_EQ(d.GetShleifDelay(2), 0);
    EXPECT_EQ(d.GetShleifPart(3), 1);
    EXPECT_EQ(d.GetReleParts(3), PartSet{3});
    EXPECT_EQ(d.GetReleParts(4), PartSet{}); // type 0
}

// NormalizeTypedCode pads as PadKeyCode does, but a code holding '*' becomes twelve stars, so "1*"
// turns into "************". Codes of 13 or more characters stay unchanged.
TEST(KeyCodes, TypedCodesAndDuplicates) {
    EXPECT_EQ(NormalizeTypedCode("12AB"), "12AB00000000");
    EXPECT_EQ(NormalizeTypedCode("1*"), "************");
    EXPECT_EQ(NormalizeTypedCode(""), "");
    EXPECT_EQ(NormalizeTypedCode("0123456789ABCD"), "0123456789ABCD");

    // From these calls, Check_Code_Double returns another user holding the same code, or 0 if
    // there is none. With user 0 it searches for the code given, and "ABC000000000" matches user
    // 3, so the stored codes are padded. With an empty code it uses the user's own code, so user 3
    // finds 7 and user 7 finds 3.
    T_Command_DEVICE d = Clean();
    d.SetKeyCode(3, "ABC");
    d.SetKeyCode(7, "ABC");
    d.SetKeyCode(8, "000000000000");
    d.SetKeyCode(9, "000000000000");
    // These two lines write twelve stars straight into text field 2 of command entries 9 and 10.
    // Users 8 and 10 still get 0, as do user 0 with no code and user 1.
    d.Commands(kind::User)[9].SetText(2, "************");
    d.Commands(kind::User)[10].SetText(2, "************");
    EXPECT_EQ(Check_Code_Double(d, 0, "ABC000000000"), 3);
    EXPECT_EQ(Check_Code_Double(d, 3, ""), 7);
    EXPECT_EQ(Check_Code_Double(d, 7, ""), 3);
    EXPECT_EQ(Check_Code_Double(d, 8, ""), 0);
    EXPECT_EQ(Check_Code_Double(d, 10, ""), 0);
    EXPECT_EQ(Check_Code_Double(d, 0, ""), 0);
    EXPECT_EQ(Check_Code_Double(d, 1, ""), 0);
}

TEST(Validation, ACleanConfigurationHasNoFault) {
    EXPECT_TRUE(AllFaults(Clean()).empty());
}

// One row per rule: what breaks it, and what its fault says.
struct RuleCase {
    const char* name;
    // Breaks exactly one rule; any second fault fails the ASSERT on the fault count.
    std::function<void(T_Command_DEVICE&)> breakIt;
    Page page;
    std::string message;
    std::string recommendation;
    // Whether the fault offers a setDefault repair at all.
    bool defaultAllowed;
    FocusTarget focus;
    // Checks the value the repair wrote. It is nullptr for rules that have no repair and is never
    // called for them.
    std::function<bool(const T_Command_DEVICE&)> defaultRepairs;
};

// Lets gtest print a failing parameter by its case name rather than as raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class Rule : public testing::TestWithParam<RuleCase> {};

// The expected texts are written in UTF-8 and converted, because faults carry Windows-1251 text.
// The focus field must belong to the fault's page, and a repair must both set the expected value
// and leave no fault at all.
TEST_P(Rule, FailsWithItsTexts) {
    const RuleCase& c = GetParam();
    T_Command_DEVICE d = Clean();
    c.breakIt(d);
    const auto faults = AllFaults(d);
    ASSERT_EQ(faults.size(), 1u);
    const Fault& f = faults[0];
    EXPECT_EQ(f.page, c.page);
    EXPECT_EQ(f.message, Cp1251FromUtf8(c.message));
    EXPECT_EQ(f.recommendation, Cp1251FromUtf8(c.recommendation));
    EXPECT_EQ(f.defaultAllowed, c.defaultAllowed);
    EXPECT_EQ(f.focus.field, c.focus.field);
    EXPECT_EQ(FieldPage(f.focus.field), f.page);
    EXPECT_EQ(f.focus.row, c.focus.row);
    EXPECT_EQ(f.focus.column, c.focus.column);
    // A repair exists exactly when the case allows a default.
    EXPECT_EQ(static_cast<bool>(f.setDefault), c.defaultAllowed);
    if (f.setDefault) {
        f.setDefault(d);
        EXPECT_TRUE(c.defaultRepairs(d));
        EXPECT_TRUE(AllFaults(d).empty());
    }
}

// The name generator gives each instance its case name, such as
// Every/Rule.FailsWithItsTexts/ZoneDelay.
INSTANTIATE_TEST_SUITE_P(
    Every, Rule,
    testing::Values(
        RuleCase{"IndicatorTime",
                 [](auto& d) { d.SetExtIndic(0); },
                 Page::Indic,
                 "Недопустимая величина времени работы выносного индикатора",
                 "Время работы выносного индикатора должно находится в диапазоне 1..999сек.",
                 true,
                 {Field::E_Indic_ExtIndic},
                 [](auto& d) { return d.GetExtIndic() == 90; }},
        RuleCase{"SirenTime",
                 [](auto& d) { d.SetSirena(1000); },
                 Page::Indic,
                 "Недопустимая величина времени работы сирены",
                 "Время работы сирены должно находится в диапазоне 0..999сек.",
                 true,
                 {Field::E_Indic_Sirena},
                 [](auto& d) { return d.GetSirena() == 90; }},
        RuleCase{"ExitDelay",
                 [](auto& d) { d.SetPartDelay(3, 181); },
                 Page::Parts,
                 "Недопустимая величина времени выхода для раздела 3.",
                 "Задержка времени выхода может быть задана в диапазоне 0..180 секунд",
                 true,
                 {Field::SG_Parts, 3, 1},
                 [](auto& d) { return d.GetPartDelay(3) == 90; }},
        RuleCase{"ZoneDelay",
                 [](auto& d) {
                     // Setting the type directly skips ApplyShleifType, so the zero delay remains
                     // and breaks the 1..180 range of delay type 16.
                     d.SetShleifType(2, 16);
                     d.SetShleifDelay(2, 0);
                 },
                 Page::Shleifs,
                 "Недопустимая величина времени задержки сработки по шлейфу 2.",
                 "Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд",
                 true,
                 {Field::SG_Shleifs, 2, 2},
                 [](auto& d) { return d.GetShleifDelay(2) == 90; }},
        RuleCase{"TwoControlZones",
                 [](auto& d) {
                     // Making every user key type 2 (patrol) keeps the key-and-control-zone rule
                     // quiet, so only the rule against two control zones fails, focused on zone 1.
                     for (int u = 1; u <= 250; ++u) d.SetKeyType(u, 2);
                     d.SetShleifType(1, 15);
                     d.SetShleifType(3, 15);
                 },
                 Page::Shleifs,
                 "Для раздела задано больше одного управляющего шлейфа.",
                 "Измените тип шлейфа или номер закрепленного раздела",
                 false,
                 {Field::SG_Shleifs, 1, 1},
                 nullptr},
        RuleCase{"ControlZoneAndKey",
                 [](auto& d) { d.SetShleifType(4, 15); },
                 Page::Shleifs,
                 "Для управления разделом задан ключ и управляющий шлейф.",
                 "Одновременное управление разделом при помощи шлейфа и ключа недопустимо",
                 false,
                 {Field::SG_Shleifs, 4, 1},
                 nullptr},
        RuleCase{"RelayTime",
                 [](auto& d) { d.SetReleDelay(2, 1000); },
                 Page::Rele,
                 "Недопустимая величина времени работы реле.",
                 "Время работы может быть задано в диапазоне 1..999 секунд",
                 true,
                 {Field::SG_Reles, 2, 2},
                 [](auto& d) { return d.GetReleDelay(2) == 90; }},
        RuleCase{"DuplicateCodes",
                 [](auto& d) {
                     // Same code for users 200 and 17. The fault points at row 17, the lower
                     // number, not at the user set first.
                     d.SetKeyCode(200, "1234");
                     d.SetKeyCode(17, "1234");
                 },
                 Page::Keys,
                 "Для двух или более пользователей заданы одинаковые коды управления",
                 "Следует удалить дублирующиеся коды управления",
                 false,
                 {Field::SG_Keys, 17, 3},
                 nullptr},
        RuleCase{"ShortPassword",
                 [](auto& d) { d.SetPassword("1234"); },
                 Page::Common,
                 "Пароль администратора должен иметь длину 5 символов",
                 "Введите 5 символов пароля администратора",
                 false,
                 {Field::E_Common_Password},
                 nullptr},
        RuleCase{"NoKey",
                 [](auto& d) { d.SetCryptoKey(""); },
                 Page::Common,
                 "Не задан ключ шифрования файла конфигурации",
                 "Для защиты информации в приборе следует задать ключ шифрования",
                 false,
                 {Field::E_Common_KEY},
                 nullptr}),
    [](const auto& info) { return info.param.name; });

// Each lambda sets a value on or inside a limit, and a Clean device changed that way must still
// have no fault.
TEST(Validation, BoundariesThatPass) {
    const std::function<void(T_Command_DEVICE&)> passing[] = {
        [](auto& d) { d.SetExtIndic(1); },
        [](auto& d) { d.SetExtIndic(999); },
        [](auto& d) { d.SetSirena(0); },
        [](auto& d) { d.SetPartDelay(1, 180); },
        [](auto& d) { d.SetPartDelay(1, 0); },
        [](auto& d) { d.SetPassword(""); },
        [](auto& d) { d.SetPassword("12345"); },
        [](auto& d) {
            d.SetShleifType(1, 1);
            d.SetShleifDelay(1, 180);
        },
        [](auto& d) { d.SetShleifDelay(1, 0); }, // not a delay type: never tested
        [](auto& d) {
            d.SetReleType(1, 10);
            d.SetReleDelay(1, 0); // no time for a lock
        },
        [](auto& d) {
            d.SetShleifType(2, 15); // control zone with only patrol users on its partition
            for (int u = 1; u <= 250; ++u) d.SetKeyType(u, 2);
        },
        [](auto& d) {
            // A control zone moved to partition 3 also passes, even with the keys left as Clean
            // sets them.
            d.SetShleifType(2, 15);
            d.SetShleifPart(2, 3);
        },
        [](auto& d) {
            // Repeated twelve-star codes pass the duplicate rule.
            d.SetKeyCode(5, "************");
            d.SetKeyCode(6, "************");
            d.SetKeyCode(7, "000000000000");
            d.SetKeyCode(8, "0");
        },
    };
    for (size_t i = 0; i < std::size(passing); ++i) {
        T_Command_DEVICE d = Clean();
        passing[i](d);
        EXPECT_TRUE(AllFaults(d).empty()) << "case " << i;
    }
}

// Faults come page by page in validation order, one per row. The two duplicate pairs give a single
// Keys fault at row 1. Zone 1 breaks two rules but reports only the first, while zone 2 reports
// the key rule, as faults[2] and faults[3] show.
TEST(Validation, OrderAndTheFirstFailingRuleOfAZone) {
    T_Command_DEVICE d = Clean();
    d.SetCryptoKey("");
    d.SetKeyCode(1, "A");
    d.SetKeyCode(2, "A");
    d.SetKeyCode(3, "B");
    d.SetKeyCode(4, "B");
    d.SetReleDelay(1, 0);
    d.SetShleifType(1, 15); // breaks the control rule (zone 2 too) and the key rule
    d.SetShleifType(2, 15);
    d.SetPartDelay(4, -1);
    d.SetExtIndic(1000);
    const auto faults = AllFaults(d);
    std::vector<std::string> seen;
    for (const auto& f : faults)
        seen.push_back(Cp1251ToUtf8(PageCaption(f.page)) + ":" + std::to_string(f.focus.row));
    EXPECT_EQ(seen, (std::vector<std::string>{"Индикация:0", "Разделы:4", "Шлейфы:1", "Шлейфы:2",
                                              "Реле:1", "Ключи:1", "Общие:0"}));
    EXPECT_EQ(faults[2].message,
              Cp1251FromUtf8("Для раздела задано больше одного управляющего шлейфа."));
    EXPECT_EQ(faults[3].message,
              Cp1251FromUtf8("Для управления разделом задан ключ и управляющий шлейф."));
}

// Every field from AllFields has its own name, and that name is spelled as its enum identifier.
TEST(Validation, FieldsNameTheirControls) {
    std::set<std::string> names;
    for (Field f : AllFields()) names.insert(FieldName(f));
    EXPECT_EQ(names.size(), AllFields().size());
    EXPECT_STREQ(FieldName(Field::SG_Keys), "SG_Keys");
    EXPECT_EQ(FieldPage(Field::SG_Reles), Page::Rele);
    EXPECT_EQ(FieldPage(Field::E_Common_KEY), Page::Common);
}

// The Mode page has a caption but no checks, so it never yields a fault.
TEST(Validation, PageCaptions) {
    EXPECT_EQ(PageCaption(Page::Shleifs), Cp1251FromUtf8("Шлейфы"));
    EXPECT_EQ(PageCaption(Page::Mode), Cp1251FromUtf8("Режимы"));
    EXPECT_TRUE(PageChecks(Page::Mode).empty());
}

// The page table gives every page once, in the order of the tabs, and the orders the
// frame runs over them.
TEST(PageTable, EveryPageOnceAndTheOrdersFromIt) {
    // The page table is indexed by the numeric value of Page, one entry per page.
    for (std::size_t i = 0; i < kPageCount; ++i)
        EXPECT_EQ(static_cast<std::size_t>(PageTable()[i].page), i);
    // The validation order is the full tab order, starting with Mode.
    const std::array<Page, kPageCount> validation = {
        Page::Mode, Page::Indic, Page::Parts, Page::Shleifs, Page::Rele, Page::Keys, Page::Common};
    EXPECT_EQ(ValidationOrder(), validation);
    const std::vector<Page> unload = {Page::Mode, Page::Indic, Page::Shleifs,
                                      Page::Rele, Page::Keys,  Page::Common};
    EXPECT_EQ(UnloadOrder(), unload); // the Partitions page has nothing to write back
    EXPECT_TRUE(PageChecks(Page::Mode).empty());
    EXPECT_FALSE(PageChecks(Page::Keys).empty());
}
