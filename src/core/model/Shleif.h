#pragma once
// Zone types: 15 codes in the order the type list shows them; code 13 does not exist.
#include "model/CodeTable.h"

namespace travo {

// Zone type codes.
namespace shleif_type {
inline constexpr std::int32_t GuardDelay = 1, Guard = 2, GuardTamper = 3, GuardWalk = 4,
                              GuardWalkTamper = 5, GuardPanic = 6, NotUsed = 7, Fire1 = 8,
                              Fire2 = 9, Fire3 = 10, Fire1Reset = 11, Fire2Reset = 12, Patrol = 14,
                              Control = 15, GuardFixedDelay = 16;
} // namespace shleif_type

// The types whose alarm delay is edited.
constexpr bool IsDelayShleif(std::int32_t code) {
    return code == shleif_type::GuardDelay || code == shleif_type::GuardFixedDelay;
}
// The types that take part in no partition once chosen.
constexpr bool IsNoPartShleif(std::int32_t code) {
    return code == shleif_type::NotUsed || code == shleif_type::Patrol;
}
// Guard 1..6 and 16, fire 8..12, patrol and control 14 and 15; anything else plain.
TypeClass ShleifClass(std::int32_t code);

const CodeTable& ShleifTypes();
// "name|description" of a zone type; empty for a code without entry.
const std::string& ShleifTypeName(std::int32_t code);
// The code at position 1..15; 0 for any other position.
std::int32_t ShleifTypeCode(int position);

} // namespace travo
