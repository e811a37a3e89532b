#pragma once
// Finding users on the Keys page: which rows a search text matches.
#include <string_view>
#include <vector>

#include "model/Device.h"

namespace travo {

// The users (1..250, ascending) that query (Windows-1251) matches: a number matches
// the user of that number; "р 2", "разд. 2" or "раздел 2" the users of partition 2;
// any text the users whose alias holds it, in any letter case, and, only while
// codes are shown, whose code holds it. A blank query matches nobody.
std::vector<int> FindUsers(const T_Command_DEVICE& device, std::string_view query, bool codesShown);

// The user whose number query is (1..250), or 0: typing a number goes there first.
int UserNumberAsked(std::string_view query);

// The match to go to from the user at `from`: the first after it, round to the
// first of all; 0 when there is none.
int NextMatch(const std::vector<int>& matches, int from);
// The last before it, round to the last of all.
int PreviousMatch(const std::vector<int>& matches, int from);

} // namespace travo
