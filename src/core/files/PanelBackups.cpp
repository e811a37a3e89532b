/*
 * Names, parses, groups and prunes backup copies of a panel's file. BackupFileName builds a name
 * from the panel part, the time, an optional copy number and an optional first mark.
 * ParseBackupFileName strips these from the right in reverse order. ListBackups groups parsed
 * names by panel part, sorts each group newest first and marks the first copy. BackupsToDelete
 * walks that order to choose what falls beyond the kept count.
 */
#include "files/PanelBackups.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "crypto/CryptoFile.h"
#include "files/ConfigLoad.h"
#include "files/FormatGroups.h"
#include "model/Device.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

namespace travo {
namespace {

constexpr std::string_view kSuffix = ".ini";
constexpr std::string_view kFirstMark = "_первая"; // UTF-8, as names are

bool Forbidden(unsigned char c) {
    // Control codes, DEL and the characters Windows refuses in names.
    return c < 0x20 || c == 0x7F ||
           std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

// A part of a file name: no character a file system refuses, no blank or dot at an
// end (Windows drops them), never empty.
std::string NamePart(std::string_view cp1251, char separator, std::string_view fallback) {
    // The cleaning works on Windows-1251 bytes, one per character, before the conversion to UTF-8.
    std::string part(TrimBlanks(cp1251));
    for (char& c : part) {
        if (Forbidden(static_cast<unsigned char>(c)) || c == separator) c = '-';
    }
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
    while (!part.empty() && part.front() == '.') part.erase(0, 1);
    // " A.B. " trims to "A.B." and ends as "A.B". A part that ends up empty takes the fallback.
    return part.empty() ? std::string(fallback) : Cp1251ToUtf8(part);
}

// "YYYY-MM-DD_HHMMSS", the time a copy was made.
bool IsStamp(std::string_view s) {
    // In "2026-12-11_190542", the dashes sit at 4 and 7 and the underscore at 10.
    return s.size() == 17 && AllDecimalDigits(s.substr(0, 4)) && s[4] == '-' &&
           AllDecimalDigits(s.substr(5, 2)) && s[7] == '-' && AllDecimalDigits(s.substr(8, 2)) &&
           s[10] == '_' && AllDecimalDigits(s.substr(11, 6));
}

} // namespace

PanelIdentity IdentifyPanel(const std::string& oldBytes, const std::string& diskSerial) {
    PanelIdentity panel;
    if (AfterSignature(oldBytes)) {
        const CryptoHeader header = ReadCryptoHeader(oldBytes);
        panel.alias = std::string(TrimBlanks(header.alias));
        // A blank header identifier leaves the identifier empty, so the disk serial below takes
        // its place.
        if (!TrimBlanks(header.ident).empty()) panel.identifier = FormatIdentifier(header.ident);
    } else {
        T_Command_DEVICE old;
        LoadConfigText(old, JoinLines(SplitLines(oldBytes)));
        panel.alias = std::string(TrimBlanks(old.Commands(kind::DeviceName)[0].GetText(1)));
    }
    if (panel.identifier.empty()) panel.identifier = diskSerial;
    return panel;
}

std::string BackupFileName(const PanelIdentity& panel, const Stamp& when, int copy, bool first) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d%02d%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    // Alias "Dom", identifier "123", 2026-12-11 19:05:42, copy 2 give
    // "Dom_123_2026-12-11_190542-2.ini".
    return BackupPanelName(panel) + "_" + stamp +
           (copy > 1 ? "-" + std::to_string(copy) : std::string()) +
           std::string(first ? kFirstMark : "") + std::string(kSuffix);
}

std::string BackupPanelName(const PanelIdentity& panel) {
    // The identifier holds no "_", so that a name reads back from its right end.
    return NamePart(panel.alias, '\0', "без-имени") + "_" +
           NamePart(panel.identifier, '_', "без-номера");
}

std::optional<BackupName> ParseBackupFileName(std::string_view name) {
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix)
        return std::nullopt;
    name.remove_suffix(kSuffix.size());
    BackupName parsed;
    // The mark is tested before the copy number because it is written after it.
    if (name.size() > kFirstMark.size() &&
        name.substr(name.size() - kFirstMark.size()) == kFirstMark) {
        parsed.first = true;
        name.remove_suffix(kFirstMark.size());
    }
    // A copy made in the same second as another carries "-2", "-3", ...
    if (const auto dash = name.rfind('-');
        dash != std::string_view::npos && dash >= 17 && name.size() - dash <= 4 &&
        AllDecimalDigits(name.substr(dash + 1)) && IsStamp(name.substr(dash - 17, 17))) {
        // Allowing only one to three digits after the dash keeps the stamp's own dashes (at least
        // 10 from the end) from being read as a copy number. "…_190542-2" yields 2 and leaves the
        // stamp at the end.
        parsed.copy = std::stoi(std::string(name.substr(dash + 1)));
        name = name.substr(0, dash);
    }
    // 21 is the stamp's 17, its underscore, and the shortest panel part, "a_b".
    if (name.size() < 18 + 3 || !IsStamp(name.substr(name.size() - 17)) ||
        name[name.size() - 18] != '_')
        return std::nullopt;
    parsed.stamp = std::string(name.substr(name.size() - 17));
    const std::string_view panel = name.substr(0, name.size() - 18);
    const auto cut = panel.rfind('_');
    // The last "_" splits the panel part, so an alias may hold "_". An empty alias or identifier
    // is refused.
    if (cut == std::string_view::npos || cut == 0 || cut + 1 == panel.size()) return std::nullopt;
    parsed.panel = std::string(panel);
    parsed.alias = std::string(panel.substr(0, cut));
    parsed.identifier = std::string(panel.substr(cut + 1));
    return parsed;
}

std::vector<PanelCopies> ListBackups(const std::vector<std::string>& names) {
    std::map<std::string, PanelCopies> byPanel;
    for (const std::string& name : names) {
        auto parsed = ParseBackupFileName(name);
        if (!parsed) continue;
        // Every name in a group has the same panel part, so alias and identifier are rewritten
        // with the same values.
        PanelCopies& panel = byPanel[parsed->panel];
        panel.panel = parsed->panel;
        panel.alias = parsed->alias;
        panel.identifier = parsed->identifier;
        panel.copies.push_back({name, std::move(*parsed), false});
    }
    std::vector<PanelCopies> panels;
    for (auto& [key, panel] : byPanel) {
        std::sort(panel.copies.begin(), panel.copies.end(), [](const auto& a, const auto& b) {
            // Descending by stamp, then by copy, then by name, so "-2" comes before the unnumbered
            // copy of the same second.
            return std::tie(a.parsed.stamp, a.parsed.copy, a.name) >
                   std::tie(b.parsed.stamp, b.parsed.copy, b.name);
        });
        bool named = false;
        // Every copy named first stays first. When none is named, the last copy, which is the
        // oldest, is marked.
        for (auto& copy : panel.copies) named |= copy.first = copy.parsed.first;
        if (!named) panel.copies.back().first = true;
        panels.push_back(std::move(panel));
    }
    // The stable sort keeps the map's ascending panel-name order among panels whose newest stamps
    // are equal.
    std::stable_sort(panels.begin(), panels.end(), [](const auto& a, const auto& b) {
        return a.copies.front().parsed.stamp > b.copies.front().parsed.stamp;
    });
    return panels;
}

std::string StampText(std::string_view stamp) {
    // A text of any other length is returned unchanged.
    if (stamp.size() != 17) return std::string(stamp);
    return std::string(stamp.substr(0, 10)) + ' ' + std::string(stamp.substr(11, 2)) + ':' +
           std::string(stamp.substr(13, 2)) + ':' + std::string(stamp.substr(15, 2));
}

std::vector<std::string> BackupsToDelete(const std::vector<std::string>& names, std::size_t keep) {
    std::vector<std::string> doomed;
    for (const PanelCopies& panel : ListBackups(names)) {
        // The first copy stays for good; of the others the newest keep.
        std::size_t others = 0;
        for (const PanelCopies::Copy& copy : panel.copies) {
            // With keep 20 and 23 copies that are not first, the three oldest are chosen. First
            // copies are never counted.
            if (!copy.first && ++others > keep) doomed.push_back(copy.name);
        }
    }
    return doomed;
}

} // namespace travo
