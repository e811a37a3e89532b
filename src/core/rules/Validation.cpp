/*
 * Holds the editor's validation rules and page facts as tables. Each page row names a factory that
 * builds that page's check steps. Each step inspects a T_Command_DEVICE and returns at most one
 * Fault, which carries the page, two Windows-1251 texts and the control and grid cell to focus;
 * for range errors it also carries a setter that restores the catalogue default. ValidationOrder
 * and UnloadOrder are sorted once from the table's place columns. PageChecks builds a page's steps
 * anew on every call, and AllFaults runs every page's steps in validation order against an
 * unchanged device and collects the faults.
 */
#include "rules/Validation.h"

#include <algorithm>

#include "model/Keys.h"
#include "rules/KeyCodes.h"
#include "rules/TypeRules.h"
#include "text/Cp1251.h"

namespace travo {
namespace {

using D = T_Command_DEVICE;

// Formats a closed range for the recommendation texts, e.g. Range(0, 255) gives "0..255".
std::string Range(std::int32_t min, std::int32_t max) {
    return std::to_string(min) + ".." + std::to_string(max);
}

// Both bounds count as inside: with min 1 and max 10, the values 1 and 10 pass and only 0 or 11
// are outside.
bool Outside(std::int32_t v, std::int32_t min, std::int32_t max) {
    return v < min || v > max;
}

// Two independent steps, each against its own catalogue limits; a fault from the first does not
// stop the second from running.
std::vector<CheckStep> IndicChecks() {
    return {
        [](const D& d) -> std::optional<Fault> {
            // The limits come from the device class on each run, and the same min and max go into
            // the message, so the text quotes exactly the bounds that were tested.
            const auto min = D::ExtIndicLimit(LimitMin), max = D::ExtIndicLimit(LimitMax);
            if (!Outside(d.GetExtIndic(), min, max)) return std::nullopt;
            // A range fault: defaultAllowed is set and the setter writes the catalogue default;
            // the focus names a plain control, so row and column stay 0.
            return Fault{
                Page::Indic,
                Cp1251FromUtf8("Недопустимая величина времени работы выносного индикатора"),
                Cp1251FromUtf8("Время работы выносного индикатора должно находится в диапазоне ") +
                    Range(min, max) + Cp1251FromUtf8("сек."),
                true,
                {Field::E_Indic_ExtIndic},
                [](D& x) { x.SetExtIndic(D::ExtIndicLimit(LimitDefault)); }};
        },
        [](const D& d) -> std::optional<Fault> {
            const auto min = D::SirenaLimit(LimitMin), max = D::SirenaLimit(LimitMax);
            if (!Outside(d.GetSirena(), min, max)) return std::nullopt;
            return Fault{Page::Indic,
                         Cp1251FromUtf8("Недопустимая величина времени работы сирены"),
                         Cp1251FromUtf8("Время работы сирены должно находится в диапазоне ") +
                             Range(min, max) + Cp1251FromUtf8("сек."),
                         true,
                         {Field::E_Indic_Sirena},
                         [](D& x) { x.SetSirena(D::SirenaLimit(LimitDefault)); }};
        },
    };
}

// One step per partition, 1..kParts; n is captured by value so each step and its setter stay bound
// to their own partition after the loop moves on.
std::vector<CheckStep> PartsChecks() {
    std::vector<CheckStep> steps;
    for (int n = 1; n <= kParts; ++n) {
        steps.push_back([n](const D& d) -> std::optional<Fault> {
            const auto min = D::PartDelayLimit(LimitMin), max = D::PartDelayLimit(LimitMax);
            if (!Outside(d.GetPartDelay(n), min, max)) return std::nullopt;
            // The focus is the partition grid at row n, column 1.
            return Fault{Page::Parts,
                         Cp1251FromUtf8("Недопустимая величина времени выхода для раздела ") +
                             std::to_string(n) + ".",
                         Cp1251FromUtf8("Задержка времени выхода может быть задана в диапазоне ") +
                             Range(min, max) + Cp1251FromUtf8(" секунд"),
                         true,
                         {Field::SG_Parts, n, 1},
                         [n](D& x) { x.SetPartDelay(n, D::PartDelayLimit(LimitDefault)); }};
        });
    }
    return steps;
}

// Only zones whose type IsDelayShleif accepts are checked; other types pass whatever delay they
// hold. The accepted minimum is one above the catalogue minimum and the message quotes that raised
// value, so a catalogue range of 0..255 would be tested and shown as 1..255.
std::optional<Fault> ShleifDelayFault(const D& d, int z) {
    const auto min = D::ShleifDelayLimit(LimitMin) + 1, max = D::ShleifDelayLimit(LimitMax);
    if (!IsDelayShleif(d.GetShleifType(z)) || !Outside(d.GetShleifDelay(z), min, max)) {
        return std::nullopt;
    }
    // The focus is the zone grid at row z, column 2.
    return Fault{Page::Shleifs,
                 Cp1251FromUtf8("Недопустимая величина времени задержки сработки по шлейфу ") +
                     std::to_string(z) + ".",
                 Cp1251FromUtf8("Задержка сработки по шлейфу может быть задана в диапазоне ") +
                     Range(min, max) + Cp1251FromUtf8(" секунд"),
                 true,
                 {Field::SG_Shleifs, z, 2},
                 [z](D& x) { x.SetShleifDelay(z, D::ShleifDelayLimit(LimitDefault)); }};
}

// A control zone is compared only with the zones after it, so a clash is reported once, at the
// lower zone: control zones 3 and 7 on one partition give a fault for zone 3 and none for zone 7.
// No default can settle it, so the setter is left empty.
std::optional<Fault> ShleifRuleFault(const D& d, int z) {
    if (d.GetShleifType(z) != shleif_type::Control) return std::nullopt;
    for (int other = z + 1; other <= kZones; ++other) {
        if (d.GetShleifType(other) == shleif_type::Control &&
            d.GetShleifPart(other) == d.GetShleifPart(z)) {
            return Fault{Page::Shleifs,
                         Cp1251FromUtf8("Для раздела задано больше одного управляющего шлейфа."),
                         Cp1251FromUtf8("Измените тип шлейфа или номер закрепленного раздела"),
                         false,
                         {Field::SG_Shleifs, z, 1},
                         {}};
        }
    }
    return std::nullopt;
}

// Any user whose key covers the control zone's partition, with a key mode other than Patrol,
// raises the fault; the first such user ends the search, and Patrol keys may share the partition.
std::optional<Fault> ShleifKeyFault(const D& d, int z) {
    if (d.GetShleifType(z) != shleif_type::Control) return std::nullopt;
    const int part = d.GetShleifPart(z);
    for (int u = 1; u <= kUsers; ++u) {
        if (d.GetKeyParts(u).Contains(part) && d.GetKeyType(u) != key_mode::Patrol) {
            return Fault{
                Page::Shleifs,
                Cp1251FromUtf8("Для управления разделом задан ключ и управляющий шлейф."),
                Cp1251FromUtf8("Одновременное управление разделом при помощи шлейфа и ключа "
                               "недопустимо"),
                false,
                {Field::SG_Shleifs, z, 1},
                {}};
        }
    }
    return std::nullopt;
}

// One step per zone in 1..kZones; each returns only the first failing one of its delay,
// control-rule and key checks, in that order, so a zone yields at most one fault per run.
std::vector<CheckStep> ShleifChecks() {
    std::vector<CheckStep> steps;
    for (int z = 1; z <= kZones; ++z) {
        steps.push_back([z](const D& d) -> std::optional<Fault> {
            if (auto f = ShleifDelayFault(d, z)) return f;
            if (auto f = ShleifRuleFault(d, z)) return f;
            return ShleifKeyFault(d, z);
        });
    }
    return steps;
}

std::vector<CheckStep> ReleChecks() {
    std::vector<CheckStep> steps;
    for (int r = 1; r <= kReles; ++r) {
        steps.push_back([r](const D& d) -> std::optional<Fault> {
            const auto min = D::ReleDelayLimit(LimitMin), max = D::ReleDelayLimit(LimitMax);
            // Relays whose type HasReleTime rejects pass whatever delay they hold; a fault focuses
            // row r, column 2 of the relay grid.
            if (!HasReleTime(d.GetReleType(r)) || !Outside(d.GetReleDelay(r), min, max)) {
                return std::nullopt;
            }
            return Fault{Page::Rele,
                         Cp1251FromUtf8("Недопустимая величина времени работы реле."),
                         Cp1251FromUtf8("Время работы может быть задано в диапазоне ") +
                             Range(min, max) + Cp1251FromUtf8(" секунд"),
                         true,
                         {Field::SG_Reles, r, 2},
                         [r](D& x) { x.SetReleDelay(r, D::ReleDelayLimit(LimitDefault)); }};
        });
    }
    return steps;
}

std::vector<CheckStep> KeysChecks() {
    // A single step that scans users in order and reports only the first one for which
    // Check_Code_Double returns nonzero, focusing row u, column 3 of the key grid; later users are
    // not reported in the same run.
    return {[](const D& d) -> std::optional<Fault> {
        for (int u = 1; u <= kUsers; ++u) {
            if (Check_Code_Double(d, u, {}) == 0) continue;
            return Fault{Page::Keys,
                         Cp1251FromUtf8(
                             "Для двух или более пользователей заданы одинаковые коды управления"),
                         Cp1251FromUtf8("Следует удалить дублирующиеся коды управления"),
                         false,
                         {Field::SG_Keys, u, 3},
                         {}};
        }
        return std::nullopt;
    }};
}

std::vector<CheckStep> CommonChecks() {
    return {
        [](const D& d) -> std::optional<Fault> {
            const auto length = d.GetPassword().size();
            // An empty password passes, as does any of five or more characters; only lengths 1 to
            // 4 are faults.
            if (length == 0 || length >= 5) return std::nullopt;
            return Fault{Page::Common,
                         Cp1251FromUtf8("Пароль администратора должен иметь длину 5 символов"),
                         Cp1251FromUtf8("Введите 5 символов пароля администратора"),
                         false,
                         {Field::E_Common_Password},
                         {}};
        },
        [](const D& d) -> std::optional<Fault> {
            // Only an empty key is a fault; its content is not otherwise checked.
            if (!d.GetCryptoKey().empty()) return std::nullopt;
            return Fault{
                Page::Common,
                Cp1251FromUtf8("Не задан ключ шифрования файла конфигурации"),
                Cp1251FromUtf8("Для защиты информации в приборе следует задать ключ шифрования"),
                false,
                {Field::E_Common_KEY},
                {}};
        },
    };
}

} // namespace

// Rows must stay in Page enum order, since PageChecks and PageCaption index this array by the
// enum's value. After the caption come the validation place, the unload place and the check
// factory; Parts has unload -1 and Mode has no factory. The array is built once, on the first
// call.
const std::array<PageFacts, kPageCount>& PageTable() {
    static const std::array<PageFacts, kPageCount> pages = {{
        {Page::Common, "Tab_Common", "Общие", 6, 5, &CommonChecks},
        {Page::Mode, "Tab_Mode", "Режимы", 0, 0, nullptr},
        {Page::Indic, "Tab_Indic", "Индикация", 1, 1, &IndicChecks},
        {Page::Parts, "Tab_Parts", "Разделы", 2, -1, &PartsChecks},
        {Page::Shleifs, "Tab_Shleifs", "Шлейфы", 3, 2, &ShleifChecks},
        {Page::Rele, "Tab_Rele", "Реле", 4, 3, &ReleChecks},
        {Page::Keys, "Tab_Keys", "Ключи", 5, 4, &KeysChecks},
    }};
    return pages;
}

namespace {

// The pages by a place each gives itself; those without one are left out.
template <typename Place> std::vector<Page> InOrder(Place place) {
    // The pointers into the static table stay valid for the whole program. std::sort is not
    // stable, so two pages with equal places would come out in an unspecified order; the table's
    // places are all distinct.
    std::vector<const PageFacts*> ordered;
    for (const PageFacts& p : PageTable()) {
        if (place(p) >= 0) ordered.push_back(&p);
    }
    std::sort(ordered.begin(), ordered.end(),
              [&](const PageFacts* a, const PageFacts* b) { return place(*a) < place(*b); });
    std::vector<Page> pages;
    for (const PageFacts* p : ordered) pages.push_back(p->page);
    return pages;
}

} // namespace

const std::string& PageCaption(Page page) {
    // Converted once on first use and indexed by the enum's value; Cp1251FromUtf8 throws
    // std::logic_error if a caption holds a character that Windows-1251 lacks.
    static const std::array<std::string, kPageCount> captions = [] {
        std::array<std::string, kPageCount> c;
        for (const PageFacts& p : PageTable())
            c[static_cast<size_t>(p.page)] = Cp1251FromUtf8(p.caption);
        return c;
    }();
    return captions[static_cast<size_t>(page)];
}

const std::array<Field, 8>& AllFields() {
    // Lists each Field enumerator once, in declaration order.
    static constexpr std::array<Field, 8> fields = {Field::E_Indic_ExtIndic,  Field::E_Indic_Sirena,
                                                    Field::SG_Parts,          Field::SG_Shleifs,
                                                    Field::SG_Reles,          Field::SG_Keys,
                                                    Field::E_Common_Password, Field::E_Common_KEY};
    return fields;
}

const char* FieldName(Field field) {
    switch (field) {
    case Field::E_Indic_ExtIndic: return "E_Indic_ExtIndic";
    case Field::E_Indic_Sirena: return "E_Indic_Sirena";
    case Field::SG_Parts: return "SG_Parts";
    case Field::SG_Shleifs: return "SG_Shleifs";
    case Field::SG_Reles: return "SG_Reles";
    case Field::SG_Keys: return "SG_Keys";
    case Field::E_Common_Password: return "E_Common_Password";
    case Field::E_Common_KEY: return "E_Common_KEY";
    }
    // Reached only for a value outside the enumerators, e.g. one made by a cast.
    return "";
}

Page FieldPage(Field field) {
    switch (field) {
    case Field::E_Indic_ExtIndic:
    case Field::E_Indic_Sirena: return Page::Indic;
    case Field::SG_Parts: return Page::Parts;
    case Field::SG_Shleifs: return Page::Shleifs;
    case Field::SG_Reles: return Page::Rele;
    case Field::SG_Keys: return Page::Keys;
    case Field::E_Common_Password:
    case Field::E_Common_KEY: return Page::Common;
    }
    // Reached only for a value outside the enumerators.
    return Page::Common;
}

const std::array<Page, kPageCount>& ValidationOrder() {
    // Every row has a validation place from 0 to 6, so all seven slots are filled: Mode, Indic,
    // Parts, Shleifs, Rele, Keys, Common.
    static const std::array<Page, kPageCount> order = [] {
        const std::vector<Page> pages = InOrder([](const PageFacts& p) { return p.validation; });
        std::array<Page, kPageCount> a{};
        std::copy(pages.begin(), pages.end(), a.begin());
        return a;
    }();
    return order;
}

const std::vector<Page>& UnloadOrder() {
    // Parts has unload -1 and is left out, which gives Mode, Indic, Shleifs, Rele, Keys, Common.
    static const std::vector<Page> order = InOrder([](const PageFacts& p) { return p.unload; });
    return order;
}

std::vector<CheckStep> PageChecks(Page page) {
    const PageFacts& facts = PageTable()[static_cast<size_t>(page)];
    // Mode's factory is null, so it gets an empty step list.
    return facts.checks ? facts.checks() : std::vector<CheckStep>{};
}

// Each page's steps are built afresh and run against the same const device, so no setter runs
// here. Faults come out in page order, then in step order within a page.
std::vector<Fault> AllFaults(const T_Command_DEVICE& device) {
    std::vector<Fault> faults;
    for (Page page : ValidationOrder()) {
        for (const CheckStep& step : PageChecks(page)) {
            if (auto fault = step(device)) faults.push_back(std::move(*fault));
        }
    }
    return faults;
}

} // namespace travo
