/*
 * Matches a search text against the Keys page's users and steps through the matches. FindUsers
 * tests each user, on the trimmed and uppercased query, for its number, a partition, its alias or,
 * while codes are shown, its code. It lists the users in ascending order, which the binary
 * searches of NextMatch and PreviousMatch need.
 */
#include "rules/FindUsers.h"

#include <algorithm>
#include <optional>

#include "model/Keys.h"
#include "text/Cp1251.h"

namespace travo {
namespace {

// The partition of "р 2", "р2", "разд. 2", "раздел 2": a word starting with the
// letter р, then the number.
std::optional<int> PartitionAsked(const std::string& upper) {
    // Windows-1251 keeps its Cyrillic capitals at 0xC0 and above, so the loop below skips the rest
    // of the word. For "РАЗД. 2" it passes Р, then АЗД, the dot and the space, and yields 2.
    static const std::string letter = Cp1251FromUtf8("Р");
    if (upper.rfind(letter, 0) != 0) return std::nullopt;
    std::size_t i = letter.size();
    while (i < upper.size() && static_cast<unsigned char>(upper[i]) >= 0xC0) ++i; // the word
    if (i < upper.size() && upper[i] == '.') ++i;
    while (i < upper.size() && upper[i] == ' ') ++i;
    const std::string_view number = std::string_view(upper).substr(i);
    // Exactly one digit 1..4 must follow, so "Р12" and "Р 5" ask for no partition.
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') return std::nullopt;
    return number[0] - '0';
}

// A code without the zeros that only fill it up, as the page shows it in black.
std::string Significant(std::string code) {
    while (!code.empty() && code.back() == '0') code.pop_back();
    return code;
}

} // namespace

std::vector<int> FindUsers(const T_Command_DEVICE& device, std::string_view query,
                           bool codesShown) {
    const std::string upper = UpperCp1251(TrimBlanks(query));
    std::vector<int> found;
    if (upper.empty()) return found;
    const std::optional<int> partition = PartitionAsked(upper);
    // This is 0 when the query is no user number, and no user is 0, so the number test then
    // matches nobody.
    const int number = UserNumberAsked(upper);
    for (int user = 1; user <= kUsers; ++user) {
        const bool matches =
            user == number || (partition && device.GetKeyParts(user).Contains(*partition)) ||
            UpperCp1251(device.GetKeyName(user)).find(upper) != std::string::npos ||
            (codesShown &&
             UpperCp1251(Significant(device.GetKeyCode(user))).find(upper) != std::string::npos);
        if (matches) found.push_back(user);
    }
    return found;
}

int UserNumberAsked(std::string_view query) {
    const std::string_view digits = TrimBlanks(query);
    if (!AllDecimalDigits(digits) || digits.size() > 3) return 0;
    const int number = std::stoi(std::string(digits));
    return number >= 1 && number <= kUsers ? number : 0;
}

int NextMatch(const std::vector<int>& matches, int from) {
    if (matches.empty()) return 0;
    // Starting from 12 in {3, 7, 12}, nothing lies after it, so the search wraps round to 3.
    const auto after = std::upper_bound(matches.begin(), matches.end(), from);
    return after != matches.end() ? *after : matches.front();
}

int PreviousMatch(const std::vector<int>& matches, int from) {
    if (matches.empty()) return 0;
    const auto at = std::lower_bound(matches.begin(), matches.end(), from);
    return at != matches.begin() ? *(at - 1) : matches.back();
}

} // namespace travo
