#pragma once
// Relay types: 11 codes, position p holds code p - 1.
#include "model/CodeTable.h"

namespace travo {

// Relay type codes: 1..5 guard, 6..9 fire.
namespace rele_type {
inline constexpr std::int32_t NotUsed = 0, GuardFirst = 1, GuardLast = 5, FireFirst = 6,
                              FireLast = 9, Lock = 10;
} // namespace rele_type

// Every type but "не используется" and "ЗАМОК" has a working time.
constexpr bool HasReleTime(std::int32_t code) {
    return code != rele_type::NotUsed && code != rele_type::Lock;
}
// Guard 1..5, fire 6..9, the lock (shown as patrol) 10; anything else plain.
TypeClass ReleClass(std::int32_t code);

const CodeTable& ReleTypes();
const std::string& ReleTypeName(std::int32_t code);
// The code at position 1..11; 255 for any other position.
std::int32_t ReleTypeCode(int position);

} // namespace travo
