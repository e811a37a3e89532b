#pragma once
// User modes: 3 codes, position p holds code p - 1; stored as a mark before the name.
#include "model/CodeTable.h"

namespace travo {

// User mode codes.
namespace key_mode {
inline constexpr int Control = 0, Duress = 1, Patrol = 2;
} // namespace key_mode

// Control guard, duress fire, patrol patrol; anything else plain.
TypeClass KeyModeClass(int mode);
// The mark that stands before a user's alias for a mode: "!", "*", or nothing.
std::string KeyModeMark(int mode);

// A stored key code has this many characters; the empty code has none.
inline constexpr std::size_t kKeyCodeLength = 12;
// A non-empty code shorter than kKeyCodeLength, completed with "0" on the right.
std::string PadKeyCode(std::string code);

const CodeTable& KeyModes();
const std::string& KeyModeName(std::int32_t code);
// The short label of a mode ("Управление", ...); empty for an unknown code.
const std::string& KeyModeLabel(std::int32_t code);
// The code at position 1..3; 255 for any other position.
std::int32_t KeyModeCode(int position);

} // namespace travo
