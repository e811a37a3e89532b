#include "rules/ConfigDiff.h"

#include <functional>
#include <string>

#include "model/Keys.h"
#include "model/PartSet.h"
#include "model/Rele.h"
#include "model/Shleif.h"
#include "text/Cp1251.h"

namespace travo {
namespace {

using Show = std::function<std::string(const T_Command_DEVICE&)>;

struct Setting {
    Page page;
    std::string name;
    Show show;           // what the installer reads, and what is compared
    bool secret = false; // a key code: compared whole, shown masked unless codes are shown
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

std::vector<Setting> BuildSettings() {
    std::vector<Setting> s;
    const auto add = [&](Page page, std::string name, Show show, bool secret = false) {
        s.push_back({page, std::move(name), std::move(show), secret});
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
    add(common, W("Сброс пожарных шлейфов и сирены при снятии"),
        [](auto& d) { return YesNo(d.GetUnlockMode()); });
    add(common, W("Сообщение \"ВХОД\" при нарушении шлейфа с задержкой"),
        [](auto& d) { return YesNo(d.GetEnterEnable()); });
    add(common, W("Запрет постановки на охрану при отсутствии связи с УТ"),
        [](auto& d) { return YesNo(d.GetLockNoIP()); });
    add(common, W("Ведение LOG-файла"), [](auto& d) { return YesNo(d.GetLogEnable()); });
    add(common, W("Датчик удара/наклона"),
        [](auto& d) { return d.GetAccel() == 0 ? W("выключен") : Number(d.GetAccel()); });
    add(common, W("Тип подключения входа \"резерв\""), [](auto& d) {
        return d.GetPowerOffMode() == 1 ? W("нормально замкнутый") : W("нормально разомкнутый");
    });

    const Page indic = Page::Indic;
    add(indic, W("Громкость встроенного зуммера"),
        [](auto& d) { return Number(d.GetIntZummer()); });
    add(indic, W("Время работы сирены"),
        [](auto& d) { return Seconds(d.GetSirena(), "выключена"); });
    add(indic, W("Привязка сирены к разделам"), [](auto& d) { return Parts(d.GetSirenaParts()); });
    add(indic, W("Время работы выносного индикатора"),
        [](auto& d) { return Seconds(d.GetExtIndic(), nullptr); });
    add(indic, W("Привязка выносного индикатора к разделу"), [](auto& d) {
        return d.GetIndicZone() == 0 ? W("нет раздела") : W("раздел ") + Number(d.GetIndicZone());
    });

    for (int p = 1; p <= kParts; ++p)
        add(Page::Parts, Indexed("Раздел", p, "задержка на выход"),
            [p](auto& d) { return Seconds(d.GetPartDelay(p), nullptr); });

    for (int z = 1; z <= kZones; ++z) {
        add(Page::Shleifs, Indexed("Шлейф", z, "псевдоним"),
            [z](auto& d) { return d.GetShleifName(z); });
        add(Page::Shleifs, Indexed("Шлейф", z, "тип"), [z](auto& d) {
            return TypeName(ShleifTypeName(d.GetShleifType(z)), d.GetShleifType(z));
        });
        add(Page::Shleifs, Indexed("Шлейф", z, "задержка"),
            [z](auto& d) { return Seconds(d.GetShleifDelay(z), "нет"); });
        add(Page::Shleifs, Indexed("Шлейф", z, "раздел"), [z](auto& d) {
            return d.GetShleifPart(z) == 0 ? W("нет раздела") : Number(d.GetShleifPart(z));
        });
    }
    add(Page::Shleifs, W("Число повторов тревог по каждому шлейфу"),
        [](auto& d) { return Number(d.GetAlarmRepeat()); });

    for (int r = 1; r <= kReles; ++r) {
        add(Page::Rele, Indexed("Реле", r, "тип"),
            [r](auto& d) { return TypeName(ReleTypeName(d.GetReleType(r)), d.GetReleType(r)); });
        add(Page::Rele, Indexed("Реле", r, "время работы"),
            [r](auto& d) { return Seconds(d.GetReleDelay(r), "нет"); });
        add(Page::Rele, Indexed("Реле", r, "разделы"),
            [r](auto& d) { return Parts(d.GetReleParts(r)); });
    }
    add(Page::Rele, W("Активация реле при нарушении шлейфа КТС"),
        [](auto& d) { return YesNo(d.GetActiveKTS()); });
    add(Page::Rele, W("Активация реле при нарушении тампера"),
        [](auto& d) { return YesNo(d.GetActiveTamper()); });

    for (int u = 1; u <= kUsers; ++u) {
        add(Page::Keys, Indexed("Пользователь", u, "псевдоним"),
            [u](auto& d) { return d.GetKeyName(u); });
        add(Page::Keys, Indexed("Пользователь", u, "режим"),
            [u](auto& d) { return TypeName(KeyModeName(d.GetKeyType(u)), d.GetKeyType(u)); });
        add(
            Page::Keys, Indexed("Пользователь", u, "код"), [u](auto& d) { return d.GetKeyCode(u); },
            true);
        add(Page::Keys, Indexed("Пользователь", u, "разделы"),
            [u](auto& d) { return Parts(d.GetKeyParts(u)); });
    }
    return s;
}

const std::vector<Setting>& Settings() {
    static const std::vector<Setting> settings = BuildSettings();
    return settings;
}

} // namespace

std::vector<Difference> CompareConfigurations(const T_Command_DEVICE& before,
                                              const T_Command_DEVICE& after, bool showCodes) {
    std::vector<Difference> differences;
    for (const Setting& s : Settings()) {
        std::string a = s.show(before), b = s.show(after);
        if (a == b) continue;
        if (s.secret && !showCodes) {
            a = MaskedCode(a);
            b = MaskedCode(b);
        }
        differences.push_back({s.page, s.name, Shown(a), Shown(b)});
    }
    return differences;
}

} // namespace travo
