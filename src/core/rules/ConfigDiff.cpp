#include "rules/ConfigDiff.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/Keys.h"
#include "model/PartSet.h"
#include "model/Rele.h"
#include "model/Shleif.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

namespace travo {
namespace {

using Show = std::function<std::string(const T_Command_DEVICE&)>;

struct Setting {
    Page page;
    std::string name;
    Show show;           // what the installer reads, and what is compared
    bool secret = false; // a key code: compared whole, shown masked unless codes are shown
    // What the panel's file holds of the setting where the page shows less of it (a
    // list's numbers beyond the device's, a name longer than shown): compared when
    // the shown values are equal, and then named as "(в файле)".
    Show written = {};
    // The shown value is compared by other settings; only the written one is here.
    bool shownElsewhere = false;
};

std::string W(const char* utf8) {
    return Cp1251FromUtf8(utf8);
}

std::string Number(std::int32_t v) {
    return std::to_string(v);
}

// What an empty text shows as; compared texts stay as they are, so that no text
// can pass for an empty one.
std::string Shown(const std::string& s) {
    return s.empty() ? W("(пусто)") : s;
}

std::string YesNo(bool on) {
    return on ? W("да") : W("нет");
}

std::string Parts(PartSet parts) {
    return parts.Empty() ? W("нет") : FormatPartSet(parts);
}

std::string Seconds(std::int32_t v, const char* zero) {
    return v == 0 && zero ? W(zero) : Number(v) + W(" сек.");
}

std::string TypeName(const std::string& text, std::int32_t code) {
    return text.empty() ? W("код ") + Number(code) : std::string(ShortName(text));
}

std::string Indexed(const char* what, int n, const char* setting) {
    return W(what) + " " + Number(n) + ": " + W(setting);
}

std::string MaskedCode(const std::string& code) {
    return code.empty() ? code : std::string(kKeyCodeLength, '*');
}

// A command's value as the writer writes it: the line after its mnemonic and number.
std::string Written(const T_Command_DEVICE& d, int kind, int position) {
    const std::string line = CommandLine(d, kind, position);
    const auto dash = line.find('-');
    return dash == std::string::npos ? std::string() : line.substr(dash + 1);
}

Show WrittenOf(int kind, int position = 0) {
    return [kind, position](const T_Command_DEVICE& d) { return Written(d, kind, position); };
}

// The partitions a zone is in: the page shows the first, the file may hold more.
std::string ZoneParts(const T_Command_DEVICE& d, int zone) {
    PartSet parts;
    for (int p = 1; p <= kParts; ++p) {
        const T_Command& list = d.Commands(kind::PartZones)[static_cast<size_t>(p - 1)];
        for (int slot = 1; slot <= 5; ++slot) {
            if (list.GetItem(slot) == zone) parts.Insert(p);
        }
    }
    return parts.Empty() ? W("нет раздела") : FormatPartSet(parts);
}

// A partition's zones 1..4; its list in the file may hold more.
std::string PartZones(const T_Command_DEVICE& d, int part) {
    const T_Command& list = d.Commands(kind::PartZones)[static_cast<size_t>(part - 1)];
    NumberSet zones;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::int32_t z = list.GetItem(slot);
        if (z >= 1 && z <= kZones) zones.set(static_cast<size_t>(z));
    }
    return FormatNumberSet(zones);
}

// A user's name as stored, past what the page shows of it.
std::string WholeKeyName(const T_Command_DEVICE& d, int user) {
    const std::string& text = d.Commands(kind::User)[static_cast<size_t>(user - 1)].GetText(1);
    return d.GetKeyType(user) == key_mode::Control || text.empty() ? text : text.substr(1);
}

std::vector<Setting> BuildSettings() {
    std::vector<Setting> s;
    const auto add = [&](Page page, std::string name, Show show, bool secret = false,
                         Show written = {}) {
        s.push_back({page, std::move(name), std::move(show), secret, std::move(written)});
    };
    const Page common = Page::Common;
    add(common, W("Ключ шифрования конфигурации"), [](auto& d) { return d.GetCryptoKey(); });
    add(common, W("\"Старый\" ключ"), [](auto& d) { return d.GetCryptoKeyOld(); });
    add(common, W("Пароль администратора"), [](auto& d) { return d.GetPassword(); });
    add(common, W("Версия устройства"), [](auto& d) { return d.GetVersion(); });
    add(common, W("Наименование прибора"),
        [](auto& d) { return d.Commands(kind::DeviceName)[0].GetText(1); });
    add(common, W("Кодировка SMS"),
        [](auto& d) { return Number(d.Commands(kind::SmsCoding)[0].GetValue(1)); });
    add(
        common, W("Сброс пожарных шлейфов и сирены при снятии"),
        [](auto& d) { return YesNo(d.GetUnlockMode()); }, false, WrittenOf(kind::UnlockMode));
    add(
        common, W("Сообщение \"ВХОД\" при нарушении шлейфа с задержкой"),
        [](auto& d) { return YesNo(d.GetEnterEnable()); }, false, WrittenOf(kind::EnterEnable));
    add(
        common, W("Запрет постановки на охрану при отсутствии связи с УТ"),
        [](auto& d) { return YesNo(d.GetLockNoIP()); }, false, WrittenOf(kind::LockNoIP));
    add(
        common, W("Ведение LOG-файла"), [](auto& d) { return YesNo(d.GetLogEnable()); }, false,
        WrittenOf(kind::LogEnable));
    add(common, W("Датчик удара/наклона"),
        [](auto& d) { return d.GetAccel() == 0 ? W("выключен") : Number(d.GetAccel()); });
    add(
        common, W("Тип подключения входа \"резерв\""),
        [](auto& d) {
            return d.GetPowerOffMode() == 1 ? W("нормально замкнутый") : W("нормально разомкнутый");
        },
        false, WrittenOf(kind::PowerOff));

    const Page indic = Page::Indic;
    add(indic, W("Громкость встроенного зуммера"),
        [](auto& d) { return Number(d.GetIntZummer()); });
    add(indic, W("Время работы сирены"),
        [](auto& d) { return Seconds(d.GetSirena(), "выключена"); });
    add(
        indic, W("Привязка сирены к разделам"), [](auto& d) { return Parts(d.GetSirenaParts()); },
        false, WrittenOf(kind::SirenParts));
    add(indic, W("Время работы выносного индикатора"),
        [](auto& d) { return Seconds(d.GetExtIndic(), nullptr); });
    add(indic, W("Привязка выносного индикатора к разделу"), [](auto& d) {
        return d.GetIndicZone() == 0 ? W("нет раздела") : W("раздел ") + Number(d.GetIndicZone());
    });

    for (int p = 1; p <= kParts; ++p)
        add(Page::Parts, Indexed("Раздел", p, "задержка на выход"),
            [p](auto& d) { return Seconds(d.GetPartDelay(p), nullptr); });
    // The zones' partitions, as the partitions' lists hold them: the sets are compared
    // zone by zone below; what else a list holds (order, repeats, numbers beyond the
    // device's zones) only here.
    for (int p = 1; p <= kParts; ++p) {
        s.push_back({Page::Shleifs, Indexed("Раздел", p, "шлейфы"),
                     [p](auto& d) { return PartZones(d, p); }, false,
                     WrittenOf(kind::PartZones, p - 1), true});
    }

    for (int z = 1; z <= kZones; ++z) {
        add(Page::Shleifs, Indexed("Шлейф", z, "псевдоним"),
            [z](auto& d) { return d.GetShleifName(z); });
        add(
            Page::Shleifs, Indexed("Шлейф", z, "тип"),
            [z](auto& d) {
                return TypeName(ShleifTypeName(d.GetShleifType(z)), d.GetShleifType(z));
            },
            false, [z](auto& d) { return Number(d.GetShleifType(z)); });
        add(Page::Shleifs, Indexed("Шлейф", z, "задержка"),
            [z](auto& d) { return Seconds(d.GetShleifDelay(z), "нет"); });
        add(Page::Shleifs, Indexed("Шлейф", z, "раздел"), [z](auto& d) { return ZoneParts(d, z); });
    }
    add(Page::Shleifs, W("Число повторов тревог по каждому шлейфу"),
        [](auto& d) { return Number(d.GetAlarmRepeat()); });

    for (int r = 1; r <= kReles; ++r) {
        add(
            Page::Rele, Indexed("Реле", r, "тип"),
            [r](auto& d) { return TypeName(ReleTypeName(d.GetReleType(r)), d.GetReleType(r)); },
            false, [r](auto& d) { return Number(d.GetReleType(r)); });
        add(Page::Rele, Indexed("Реле", r, "время работы"),
            [r](auto& d) { return Seconds(d.GetReleDelay(r), "нет"); });
        add(
            Page::Rele, Indexed("Реле", r, "разделы"),
            [r](auto& d) { return Parts(d.GetReleParts(r)); }, false,
            WrittenOf(kind::ReleParts, r - 1));
    }
    add(
        Page::Rele, W("Активация реле при нарушении шлейфа КТС"),
        [](auto& d) { return YesNo(d.GetActiveKTS()); }, false, WrittenOf(kind::ActiveKTS));
    add(
        Page::Rele, W("Активация реле при нарушении тампера"),
        [](auto& d) { return YesNo(d.GetActiveTamper()); }, false, WrittenOf(kind::ActiveTamper));

    for (int u = 1; u <= kUsers; ++u) {
        add(
            Page::Keys, Indexed("Пользователь", u, "псевдоним"),
            [u](auto& d) { return d.GetKeyName(u); }, false,
            [u](auto& d) { return WholeKeyName(d, u); });
        add(Page::Keys, Indexed("Пользователь", u, "режим"),
            [u](auto& d) { return TypeName(KeyModeName(d.GetKeyType(u)), d.GetKeyType(u)); });
        add(
            Page::Keys, Indexed("Пользователь", u, "код"), [u](auto& d) { return d.GetKeyCode(u); },
            true);
        add(
            Page::Keys, Indexed("Пользователь", u, "разделы"),
            [u](auto& d) { return Parts(d.GetKeyParts(u)); }, false,
            WrittenOf(kind::UserParts, u - 1));
    }
    return s;
}

const std::vector<Setting>& Settings() {
    static const std::vector<Setting> settings = BuildSettings();
    return settings;
}

// Should the settings miss a difference of the written texts, it is still listed,
// line by line; a user's line only as far as it shows no code.
void ListLinesThatDiffer(const T_Command_DEVICE& before, const T_Command_DEVICE& after,
                         bool showCodes, std::vector<Difference>& differences) {
    const TextLines a = SplitLines(WriteConfigText(before)), b = SplitLines(WriteConfigText(after));
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string x = i < a.size() ? std::string(TrimBlanks(a[i])) : std::string();
        std::string y = i < b.size() ? std::string(TrimBlanks(b[i])) : std::string();
        if (x == y) continue;
        if (!showCodes) {
            for (std::string* line : {&x, &y}) {
                if (line->rfind("ua", 0) == 0 && line->find('.') != std::string::npos)
                    line->erase(line->find('.'));
            }
        }
        differences.push_back({Page::Common,
                               W("Строка ") + Number(static_cast<std::int32_t>(i + 1)), Shown(x),
                               Shown(y)});
    }
}

} // namespace

std::vector<Difference> CompareConfigurations(const T_Command_DEVICE& before,
                                              const T_Command_DEVICE& after, bool showCodes) {
    std::vector<Difference> differences;
    for (const Setting& s : Settings()) {
        std::string a = s.show(before), b = s.show(after);
        if (a != b) {
            if (s.shownElsewhere) continue;
            if (s.secret && !showCodes) {
                a = MaskedCode(a);
                b = MaskedCode(b);
                // Two masks look alike: the change is said in words.
                if (a == b) b += W(" (код изменён)");
            }
            differences.push_back({s.page, s.name, Shown(a), Shown(b)});
        } else if (s.written) {
            const std::string x = s.written(before), y = s.written(after);
            if (x != y)
                differences.push_back({s.page, s.name + W(" (в файле)"), Shown(x), Shown(y)});
        }
    }
    if (differences.empty()) ListLinesThatDiffer(before, after, showCodes, differences);
    return differences;
}

} // namespace travo
