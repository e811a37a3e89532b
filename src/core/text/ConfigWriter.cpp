/*
 * Renders a T_Command_DEVICE as configuration text. Each command kind, in catalogue order, adds
 * one line per instance: the mnemonic, the instance number for multi-instance kinds, a dash and
 * the values in the kind's formats, padded to kLineWidth. Users follow their own fixed layout, and
 * crypto-key instances are written last position first.
 */
#include "text/ConfigWriter.h"

#include <algorithm>

#include "text/TextLines.h"

namespace travo {
namespace {

// The column where the dot before a user's code stands.
constexpr size_t kUserNameEnd = 15;

std::string Padded(std::string line) {
    if (line.size() < kLineWidth) line.append(kLineWidth - line.size(), ' ');
    return line;
}

// An integer in slot 1 is always written; slot 2 is written only within min..max, after a dot, so
// an out-of-range second value leaves nothing. Zero list items are skipped, so items 4, 0, 7 are
// written as "4,7".
void AppendValue(std::string& line, ValueFormat f, const T_Command& c, int slot, std::int32_t min,
                 std::int32_t max) {
    switch (f) {
    case ValueFormat::Integer: {
        const std::int32_t v = c.GetValue(slot);
        if (slot == 1)
            line += std::to_string(v);
        else if (v >= min && v <= max)
            line += '.' + std::to_string(v);
        break;
    }
    case ValueFormat::Word:
    case ValueFormat::FreeText:
        if (slot == 2) line += '.';
        line += c.GetText(slot);
        break;
    case ValueFormat::List: {
        bool first = true;
        for (int i = 1; i <= 5; ++i) {
            if (c.GetItem(i) == 0) continue;
            if (!first) line += ',';
            line += std::to_string(c.GetItem(i));
            first = false;
        }
        break;
    }
    case ValueFormat::None: break;
    }
}

} // namespace

std::string CommandLine(const T_Command_DEVICE& device, int kind, int position) {
    const TParamImage& p = ParamImage(kind);
    if (p.mnemonic.empty()) return {};
    std::string line = p.mnemonic;
    // Kinds with no values are written as the bare mnemonic.
    if (p.format1 == ValueFormat::None && p.format2 == ValueFormat::None) return line;
    const T_Command& c = device.Commands(kind)[static_cast<size_t>(position)];
    if (!p.SingleInstance()) line += std::to_string(c.GetNumber());
    line += '-';
    AppendValue(line, p.format1, c, 1, p.min1, p.max1);
    AppendValue(line, p.format2, c, 2, p.min2, p.max2);
    return line;
}

// Numbers get at least two digits: user 7 gives "ua07" and 123 stays as it is. The name is padded
// to column 15, so "ua07-abc" gains seven spaces before the dot; a longer name pushes the dot to
// the right.
std::string UserLine(const T_Command_DEVICE& device, int user) {
    const T_Command& c = device.Commands(kind::User)[static_cast<size_t>(user - 1)];
    std::string number = std::to_string(user);
    if (number.size() < 2) number.insert(0, 1, '0');
    std::string line = "ua" + number + '-' + c.GetText(1);
    if (line.size() < kUserNameEnd) line.append(kUserNameEnd - line.size(), ' ');
    line += '.';
    const std::string& code = c.GetText(2);
    line.append(code.rbegin(), code.rend());
    return line;
}

void WriteConfig(const T_Command_DEVICE& device, TextLines& lines) {
    lines.reserve(lines.size() + kConfigLines);
    for (int k = 0; k < kCommandKinds; ++k) {
        const int count = ParamImage(k).InstanceCount();
        if (k == kind::CryptoKey) {
            // Crypto-key lines are kept even when CommandLine returns nothing, and then they
            // become a line of blanks.
            for (int pos = count - 1; pos >= 0; --pos) {
                lines.push_back(Padded(CommandLine(device, k, pos)));
            }
        } else if (k == kind::User) {
            for (int u = 1; u <= count; ++u) lines.push_back(Padded(UserLine(device, u)));
        } else {
            for (int pos = 0; pos < count; ++pos) {
                std::string line = CommandLine(device, k, pos);
                // Kinds whose line comes back empty are dropped here.
                if (!line.empty()) lines.push_back(Padded(std::move(line)));
            }
        }
    }
}

std::string WriteConfigText(const T_Command_DEVICE& device) {
    TextLines lines;
    WriteConfig(device, lines);
    return JoinLines(lines);
}

} // namespace travo
