#pragma once
// What differs between two configurations, setting by setting, in the editor's words.
#include <string>
#include <vector>

#include "model/Device.h"
#include "rules/Validation.h"

namespace travo {

// One setting that differs. Texts are Windows-1251, as the editor shows them.
struct Difference {
    Page page;
    std::string setting; // "Шлейф 2: тип"
    std::string before;
    std::string after;
};

// Every setting of the configuration, each compared once, in the order of the
// editor's pages and their controls. Key codes are compared whole but shown as the
// Keys page masks them unless showCodes.
std::vector<Difference> CompareConfigurations(const T_Command_DEVICE& before,
                                              const T_Command_DEVICE& after, bool showCodes);

} // namespace travo
