/*
 * Holds the three user modes as a table of code, "short name|description" and short label, built
 * once in Windows-1251 on first use. Name and label lookups search the table by code, and
 * KeyModeCode turns a 1-based list position into a code, giving 255 for a position outside the
 * table. KeyModeMark gives the character that marks a mode in front of a user's alias.
 */
#include "model/Keys.h"

#include "text/Cp1251.h"

namespace travo {

const CodeTable& KeyModes() {
    static const CodeTable table = {
        {0,
         Cp1251FromUtf8(
             "Постановка/Снятие|Пользователь имеет права на постановку и снятие с охраны"),
         Cp1251FromUtf8("Управление")},
        {1,
         Cp1251FromUtf8("Принуждение|При наборе кода/поднесении ключа формируется сообщение о "
                        "взятии/снятии под принуждением"),
         Cp1251FromUtf8("Принуждение")},
        {2,
         Cp1251FromUtf8(
             "Патруль|При наборе кода/поднесении ключа формируется сообщение \"ПАТРУЛЬ\""),
         Cp1251FromUtf8("Патруль")},
    };
    return table;
}

TypeClass KeyModeClass(int mode) {
    switch (mode) {
    case key_mode::Control: return TypeClass::Guard;
    case key_mode::Duress: return TypeClass::Fire;
    case key_mode::Patrol: return TypeClass::Patrol;
    default: return TypeClass::Plain;
    }
}

std::string KeyModeMark(int mode) {
    if (mode == key_mode::Duress) return "!";
    if (mode == key_mode::Patrol) return "*";
    return {};
}

std::string PadKeyCode(std::string code) {
    // "123" becomes "123000000000". An empty code stays empty, and a longer one is left as it is.
    if (!code.empty() && code.size() < kKeyCodeLength)
        code.append(kKeyCodeLength - code.size(), '0');
    return code;
}

const std::string& KeyModeName(std::int32_t code) {
    return TableNameOf(KeyModes(), code);
}

const std::string& KeyModeLabel(std::int32_t code) {
    static const std::string empty;
    for (const auto& entry : KeyModes()) {
        if (entry.code == code) return entry.third;
    }
    return empty;
}

std::int32_t KeyModeCode(int position) {
    return TableCodeAt(KeyModes(), position, 255);
}

} // namespace travo
