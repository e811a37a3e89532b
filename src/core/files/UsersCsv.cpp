#include "files/UsersCsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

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

std::vector<Row> SplitRows(std::string_view text, char separator) {
    std::vector<Row> rows;
    Row row{1, {""}};
    int line = 1;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                row.fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                row.fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            row.fields.emplace_back();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rows.push_back(std::move(row));
            row = Row{++line, {""}};
        } else {
            row.fields.back() += c;
        }
    }
    rows.push_back(std::move(row));
    // Blank lines carry nothing.
    std::erase_if(rows, [](const Row& r) {
        return std::all_of(r.fields.begin(), r.fields.end(), [](const std::string& f) {
            return f.find_first_not_of(" \t") == std::string::npos;
        });
    });
    return rows;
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

// The table in Windows-1251, or nothing with the line whose text the code page lacks.
std::string ToCp1251(std::string_view table, std::vector<RowRefusal>& refused) {
    if (table.substr(0, kBom.size()) == kBom) table.remove_prefix(kBom.size());
    if (!IsValidUtf8(table)) return std::string(table); // Windows-1251 as it is
    std::string out;
    int line = 1;
    size_t start = 0;
    while (start <= table.size()) {
        const size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view text = table.substr(start, end - start);
        if (auto converted = Utf8ToCp1251(text)) {
            out += *converted;
        } else {
            refused.push_back({line, "в строке есть знаки, которых нет в кодировке Windows-1251"});
        }
        if (end < table.size()) out += '\n';
        ++line;
        start = end + 1;
    }
    return out;
}

} // namespace

std::string ExportUsersCsv(const T_Command_DEVICE& d, bool withCodes) {
    std::string out(kBom);
    out += "№;Пользователь;Режим работы;Код управления;Разделы\r\n";
    for (int u = 1; u <= kUsers; ++u) {
        const std::array<std::string, 5> fields = {std::to_string(u), Cp1251ToUtf8(d.GetKeyName(u)),
                                                   Cp1251ToUtf8(ModeName(d.GetKeyType(u))),
                                                   withCodes ? d.GetKeyCode(u) : std::string(),
                                                   FormatPartSet(d.GetKeyParts(u))};
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += kSeparator;
            out += Quoted(fields[i]);
        }
        out += "\r\n";
    }
    return out;
}

UsersImport ReadUsersCsv(std::string_view table, const T_Command_DEVICE& current) {
    UsersImport result;
    const std::string text = ToCp1251(table, result.refused);
    std::vector<int> badLines;
    for (const RowRefusal& r : result.refused) badLines.push_back(r.line);
    const CharSet& aliasSigns = FilterSet(FilterKind::Text);
    std::map<int, int> lineOfUser;
    bool first = true;
    for (const Row& row : SplitRows(text, GuessSeparator(text))) {
        const bool heading = first && !Number(row.fields[0], 0, 9999);
        first = false;
        if (heading || std::count(badLines.begin(), badLines.end(), row.line)) continue;
        const auto refuse = [&](std::string reason) {
            result.refused.push_back({row.line, std::move(reason)});
        };
        const auto field = [&](size_t i) {
            return i < row.fields.size() ? row.fields[i] : std::string();
        };
        UserRow user;
        user.line = row.line;
        const auto number = Number(field(0), 1, kUsers);
        if (!number) {
            refuse("номер пользователя «" + Cp1251ToUtf8(Trimmed(field(0))) + "» не от 1 до 250");
            continue;
        }
        user.number = *number;
        if (const auto seen = lineOfUser.find(user.number); seen != lineOfUser.end()) {
            refuse("пользователь " + std::to_string(user.number) + " уже задан в строке " +
                   std::to_string(seen->second));
            continue;
        }
        const auto mode = Mode(field(2));
        if (!mode) {
            refuse("режим «" + Cp1251ToUtf8(Trimmed(field(2))) + "» неизвестен");
            continue;
        }
        user.mode = *mode;
        user.alias = Trimmed(field(1));
        const size_t room = user.mode == key_mode::Control ? 10 : 9;
        if (user.alias.size() > room) {
            refuse("псевдоним длиннее " + std::to_string(room) + " знаков");
            continue;
        }
        if (!std::all_of(user.alias.begin(), user.alias.end(), [&](char c) {
                return c != '\b' && aliasSigns.Accepts(static_cast<unsigned char>(c));
            })) {
            refuse("в псевдониме есть знаки, которых нельзя ввести в таблице ключей");
            continue;
        }
        std::string code = UpperCp1251(Trimmed(field(3)));
        if (code.empty()) {
            code = current.GetKeyCode(user.number);
        } else if (code == "-") {
            code.clear();
        } else if (code.find('*') != std::string::npos) {
            code = NormalizeTypedCode(code);
        } else if (code.size() > kKeyCodeLength ||
                   code.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
            refuse("код «" + Cp1251ToUtf8(code) + "» не из 1..12 шестнадцатеричных цифр");
            continue;
        } else {
            code = NormalizeTypedCode(code);
        }
        user.code = code;
        const auto parts = Parts(field(4));
        if (!parts) {
            refuse("разделы «" + Cp1251ToUtf8(Trimmed(field(4))) + "» не из 1..4");
            continue;
        }
        user.parts = *parts;
        lineOfUser[user.number] = row.line;
        result.rows.push_back(std::move(user));
    }

    // Duplicate codes, judged on the table as it would be: the users no row replaces
    // keep theirs, and of two rows with one code the later is refused.
    std::map<std::string, int> holder; // code -> user
    for (int u = 1; u <= kUsers; ++u)
        if (!lineOfUser.count(u) && !IsNeutralCode(current.GetKeyCode(u)))
            holder[current.GetKeyCode(u)] = u;
    std::sort(result.rows.begin(), result.rows.end(),
              [](const UserRow& a, const UserRow& b) { return a.line < b.line; });
    std::erase_if(result.rows, [&](const UserRow& r) {
        if (IsNeutralCode(r.code)) return false;
        const auto [it, inserted] = holder.emplace(r.code, r.number);
        if (inserted) return false;
        result.refused.push_back({r.line, "код уже у пользователя " + std::to_string(it->second)});
        return true;
    });
    std::sort(result.refused.begin(), result.refused.end(),
              [](const RowRefusal& a, const RowRefusal& b) { return a.line < b.line; });
    return result;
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
