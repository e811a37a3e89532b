#include "files/UsersCsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "model/Keys.h"
#include "rules/KeyCodes.h"
#include "text/Cp1251.h"
#include "text/InputFilters.h"

namespace travo {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr char kSeparator = ';';

std::string Quoted(const std::string& field) {
    if (field.find_first_of(";\"\r\n") == std::string::npos && field.find(' ') != 0 &&
        (field.empty() || field.back() != ' '))
        return field;
    std::string q = "\"";
    for (char c : field) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

// A field a spreadsheet would take for a number or a date (and lose a code's
// leading zeros, or make "1-4" the first of April), or for a formula (a name
// starting with "="): written as a formula that gives the text, ="...", which the
// common spreadsheets show as that text and keep.
std::string AsText(const std::string& field) {
    if (field.empty()) return field;
    std::string f = "=\"";
    for (char c : field) {
        if (c == '"') f += '"';
        f += c;
    }
    return f + '"';
}

bool LooksLikeNumberOrFormula(const std::string& field) {
    return !field.empty() && std::string_view("0123456789=+-@").find(field[0]) != std::string::npos;
}

// A field written as ="...": its text, taken as it is.
std::optional<std::string> TextOfFormula(const std::string& field) {
    if (field.size() < 3 || field.compare(0, 2, "=\"") != 0 || field.back() != '"')
        return std::nullopt;
    std::string text;
    const std::string_view inner(field.data() + 2, field.size() - 3);
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
        text += inner[i];
    }
    return text;
}

std::string ModeName(int mode) {
    return std::string(ShortName(KeyModeName(mode)));
}

// Fields of one table row, and the line it started on.
struct Row {
    int line;
    std::vector<std::string> fields;
};

char GuessSeparator(std::string_view text) {
    // The first line decides, outside quotes: the sign it holds most of.
    std::array<int, 3> counts{};
    const char signs[] = {';', ',', '\t'};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        for (int i = 0; i < 3; ++i) counts[static_cast<size_t>(i)] += c == signs[i];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? kSeparator : signs[most - counts.begin()];
}

bool Blank(const Row& r) {
    return std::all_of(r.fields.begin(), r.fields.end(), [](const std::string& f) {
        return f.find_first_not_of(" \t") == std::string::npos;
    });
}

// Calls each(row) for the rows of the table, one at a time; blank lines carry nothing
// and are skipped, and fields past the five a row has are not kept, so that memory
// stays with one row whatever the table holds.
template <typename Each> void ForEachRow(std::string_view text, char separator, Each each) {
    constexpr size_t kFields = 6;
    Row row{1, {""}};
    int line = 1;
    bool quoted = false;
    std::string ignored;
    const auto field = [&]() -> std::string& {
        return row.fields.size() <= kFields ? row.fields.back() : ignored;
    };
    const auto endRow = [&] {
        if (!Blank(row)) each(row);
        row = Row{line, {""}};
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                field() += c;
            }
        } else if (c == '"' && field().find_first_not_of(" \t") == std::string::npos) {
            quoted = true;
        } else if (c == separator) {
            if (row.fields.size() <= kFields) row.fields.emplace_back();
            ignored.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRow();
        } else {
            field() += c;
        }
        if (ignored.size() > 64) ignored.clear();
    }
    endRow();
}

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80         ? 1
                         : (c >> 5) == 6  ? 2
                         : (c >> 4) == 14 ? 3
                         : (c >> 3) == 30 ? 4
                                          : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::optional<int> Number(const std::string& field, int first, int last) {
    const std::string t = Trimmed(field);
    if (t.empty() || t.size() > 4 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(t);
    if (n < first || n > last) return std::nullopt;
    return n;
}

std::optional<int> Mode(const std::string& field) {
    const std::string t = UpperCp1251(Trimmed(field));
    if (t.empty()) return key_mode::Control;
    if (auto code = Number(t, 0, 2)) return code;
    for (const auto& entry : KeyModes()) {
        if (t == UpperCp1251(ShortName(entry.text)) || t == UpperCp1251(entry.third))
            return entry.code;
    }
    return std::nullopt;
}

std::optional<PartSet> Parts(const std::string& field) {
    PartSet parts;
    std::string t = Trimmed(field);
    size_t start = 0;
    while (start <= t.size() && !t.empty()) {
        const size_t comma = std::min(t.find(',', start), t.size());
        const std::string item = Trimmed(t.substr(start, comma - start));
        const size_t dash = item.find('-');
        const auto from = Number(item.substr(0, dash), 1, kParts);
        const auto to = dash == std::string::npos ? from : Number(item.substr(dash + 1), 1, kParts);
        if (!from || !to || *from > *to) return std::nullopt;
        for (int p = *from; p <= *to; ++p) parts.Insert(p);
        start = comma + 1;
    }
    return parts;
}

bool Ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls each(line number, text) for the lines of a table, split as the rows are.
template <typename Each> void ForEachLine(std::string_view table, Each each) {
    int line = 1;
    size_t start = 0;
    for (size_t i = 0; i <= table.size(); ++i) {
        if (i < table.size() && table[i] != '\n' && table[i] != '\r') continue;
        each(line++, table.substr(start, i - start), i < table.size());
        if (i + 1 < table.size() && table[i] == '\r' && table[i + 1] == '\n') ++i;
        start = i + 1;
    }
}

// The table in Windows-1251; lines that cannot be taken are left empty and said.
// UTF-8 is decided by the byte-order mark, or else by its lines: where more lines
// read as UTF-8 than not, the table is UTF-8 and a line that is not is refused,
// rather than the whole table read as Windows-1251 and every name garbled.
std::string ToCp1251(std::string_view table, std::vector<RowRefusal>& refused) {
    const bool marked = table.substr(0, kBom.size()) == kBom;
    if (marked) table.remove_prefix(kBom.size());
    int utf8 = 0, other = 0;
    if (!marked) {
        ForEachLine(table, [&](int, std::string_view text, bool) {
            if (Ascii(text)) return;
            (IsValidUtf8(text) ? utf8 : other)++;
        });
        if (utf8 <= other) return std::string(table); // Windows-1251 as it is
    }
    std::string out;
    out.reserve(table.size());
    ForEachLine(table, [&](int line, std::string_view text, bool more) {
        if (!IsValidUtf8(text)) {
            refused.push_back({line, RowFault::NotUtf8});
        } else if (auto converted = Utf8ToCp1251(text)) {
            out += *converted;
        } else {
            refused.push_back({line, RowFault::NotInCodePage});
        }
        if (more) out += '\n';
    });
    return out;
}

} // namespace

std::string ExportUsersCsv(const T_Command_DEVICE& d, bool withCodes) {
    std::string out(kBom);
    out += "№;Пользователь;Режим работы;Код управления;Разделы\r\n";
    for (int u = 1; u <= kUsers; ++u) {
        const std::string alias = Cp1251ToUtf8(d.GetKeyName(u));
        const std::array<std::string, 5> fields = {
            std::to_string(u), LooksLikeNumberOrFormula(alias) ? AsText(alias) : alias,
            Cp1251ToUtf8(ModeName(d.GetKeyType(u))),
            withCodes ? AsText(d.GetKeyCode(u)) : std::string(),
            AsText(FormatPartSet(d.GetKeyParts(u)))};
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += kSeparator;
            out += Quoted(fields[i]);
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// A field as the table holds it: its text, and whether it was written as ="..." (a
// text the spreadsheet kept as typed).
struct Field {
    std::string text;
    bool asText = false;
};

Field Unwrapped(const std::string& raw) {
    const std::string t = Trimmed(raw);
    if (auto text = TextOfFormula(t)) return {Trimmed(*text), true};
    return {t, false};
}

// A code a spreadsheet turned into a number: "7,77E+11", "1.5E+05".
bool InExponentForm(std::string_view s) {
    const size_t e = s.find_first_of("eE");
    return e != std::string_view::npos && e > 0 &&
           s.find_first_of("+-.,") != std::string_view::npos;
}

// The code a row gives, or why it is refused. Empty keeps the user's code, "-" clears
// it, "*" is the starred code.
struct CodeField {
    std::string code;
    std::optional<RowFault> fault;
};

CodeField Code(const Field& field, const std::string& kept) {
    const std::string code = UpperCp1251(field.text);
    if (code.empty()) return {kept, {}};
    if (code == "-") return {};
    // The starred code: "*" as typed, or as stored and exported; never mixed in.
    if (code == "*" || code == std::string(kKeyCodeLength, '*'))
        return {NormalizeTypedCode(code), {}};
    if (InExponentForm(code)) return {{}, RowFault::CodeAsNumber};
    if (code.size() > kKeyCodeLength ||
        code.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        return {{}, RowFault::CodeNotHex};
    // Only digits and short: a spreadsheet may have dropped its leading zeros, and
    // padding it would make another key's code.
    if (!field.asText && AllDecimalDigits(code) && code.size() < kKeyCodeLength)
        return {{}, RowFault::CodeLostZeros};
    return {NormalizeTypedCode(code), {}};
}

// A partition list a spreadsheet turned into a date: "01.апр", "1/4/2026", "Apr-01".
bool LooksLikeADate(std::string_view s) {
    return s.find_first_of("./:") != std::string_view::npos ||
           std::any_of(s.begin(), s.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0;
           });
}

// Of the rows taken, those whose code another user would hold after the import;
// judged on the result, again and again, since a refused row's user keeps the code
// it had, which may be one a taken row gave away.
void RefuseDuplicateCodes(UsersImport& result, const T_Command_DEVICE& current) {
    std::sort(result.rows.begin(), result.rows.end(),
              [](const UserRow& a, const UserRow& b) { return a.line < b.line; });
    for (bool changed = true; changed;) {
        changed = false;
        std::array<bool, kUsers + 1> replaced{};
        for (const UserRow& r : result.rows) replaced[static_cast<size_t>(r.number)] = true;
        std::map<std::string, int> holder; // code -> user
        for (int u = 1; u <= kUsers; ++u) {
            const std::string& code = current.GetKeyCode(u);
            if (!replaced[static_cast<size_t>(u)] && !IsNeutralCode(code)) holder.emplace(code, u);
        }
        std::erase_if(result.rows, [&](const UserRow& r) {
            if (IsNeutralCode(r.code)) return false;
            const auto [it, inserted] = holder.emplace(r.code, r.number);
            if (inserted) return false;
            result.refused.push_back({r.line, RowFault::CodeHeld, {}, it->second});
            changed = true;
            return true;
        });
    }
}

} // namespace

UsersImport ReadUsersCsv(std::string_view table, const T_Command_DEVICE& current) {
    UsersImport result;
    const std::string text = ToCp1251(table, result.refused);
    std::set<int> badLines;
    for (const RowRefusal& r : result.refused) badLines.insert(r.line);
    const CharSet& aliasSigns = FilterSet(FilterKind::Text);
    std::map<int, int> lineOfUser;
    bool first = true;
    ForEachRow(text, GuessSeparator(text), [&](const Row& row) {
        const bool heading = first && !Number(row.fields[0], 0, 9999);
        first = false;
        if (heading || badLines.count(row.line)) return;
        const auto refuse = [&](RowFault fault, std::string field = {}, int number = 0,
                                int otherLine = 0) {
            result.refused.push_back({row.line, fault, std::move(field), number, otherLine});
        };
        const auto field = [&](size_t i) {
            return Unwrapped(i < row.fields.size() ? row.fields[i] : std::string());
        };
        UserRow user;
        user.line = row.line;
        const auto number = Number(field(0).text, 1, kUsers);
        if (!number) {
            refuse(RowFault::BadNumber, field(0).text);
            return;
        }
        user.number = *number;
        if (const auto seen = lineOfUser.find(user.number); seen != lineOfUser.end()) {
            refuse(RowFault::UserTwice, {}, user.number, seen->second);
            return;
        }
        const auto mode = Mode(field(2).text);
        if (!mode) {
            refuse(RowFault::UnknownMode, field(2).text);
            return;
        }
        user.mode = *mode;
        user.alias = field(1).text;
        const size_t room = user.mode == key_mode::Control ? 10 : 9;
        if (user.alias.size() > room) {
            refuse(RowFault::AliasTooLong, {}, static_cast<int>(room));
            return;
        }
        if (!std::all_of(user.alias.begin(), user.alias.end(), [&](char c) {
                return c != '\b' && aliasSigns.Accepts(static_cast<unsigned char>(c));
            })) {
            refuse(RowFault::AliasSigns);
            return;
        }
        CodeField code = Code(field(3), current.GetKeyCode(user.number));
        if (code.fault) {
            refuse(*code.fault, UpperCp1251(field(3).text));
            return;
        }
        user.code = std::move(code.code);
        const Field partsField = field(4);
        const auto parts = Parts(partsField.text);
        if (!parts) {
            refuse(!partsField.asText && LooksLikeADate(partsField.text)
                       ? RowFault::PartsAsDate
                       : RowFault::PartsOutOfRange,
                   partsField.text);
            return;
        }
        user.parts = *parts;
        lineOfUser[user.number] = row.line;
        result.rows.push_back(std::move(user));
    });
    RefuseDuplicateCodes(result, current);
    std::stable_sort(result.refused.begin(), result.refused.end(),
                     [](const RowRefusal& a, const RowRefusal& b) { return a.line < b.line; });
    return result;
}

std::string RowRefusalTextUtf8(const RowRefusal& r) {
    const std::string field = Cp1251ToUtf8(r.field);
    switch (r.fault) {
    case RowFault::NotUtf8: return "строка не в кодировке UTF-8, как остальная таблица";
    case RowFault::NotInCodePage:
        return "в строке есть знаки, которых нет в кодировке Windows-1251";
    case RowFault::BadNumber: return "номер пользователя «" + field + "» не от 1 до 250";
    case RowFault::UserTwice:
        return "пользователь " + std::to_string(r.number) + " уже задан в строке " +
               std::to_string(r.otherLine);
    case RowFault::UnknownMode: return "режим «" + field + "» неизвестен";
    case RowFault::AliasTooLong: return "псевдоним длиннее " + std::to_string(r.number) + " знаков";
    case RowFault::AliasSigns:
        return "в псевдониме есть знаки, которых нельзя ввести в таблице ключей";
    case RowFault::CodeAsNumber:
        return "код «" + field + "» таблица превратила в число: запишите код текстом, как =\"код\"";
    case RowFault::CodeNotHex: return "код «" + field + "» не из 1..12 шестнадцатеричных цифр";
    case RowFault::CodeLostZeros:
        return "код «" + field +
               "» короче 12 цифр: таблица могла убрать ведущие нули; запишите код целиком или "
               "как =\"" +
               field + "\"";
    case RowFault::PartsAsDate:
        return "разделы «" + field +
               "» похожи на дату, в которую их превратила таблица: запишите их как =\"1-4\"";
    case RowFault::PartsOutOfRange: return "разделы «" + field + "» не из 1..4";
    case RowFault::CodeHeld: return "код уже у пользователя " + std::to_string(r.number);
    }
    return {};
}

void ApplyUsers(T_Command_DEVICE& d, const std::vector<UserRow>& rows) {
    for (const UserRow& r : rows) {
        d.SetKeyType(r.number, r.mode);
        d.SetKeyName(r.number, r.alias);
        d.SetKeyCode(r.number, r.code);
        d.SetKeyParts(r.number, r.parts);
    }
}

} // namespace travo
