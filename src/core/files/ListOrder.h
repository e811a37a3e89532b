#pragma once
// The order of the file list's text columns.
#include <string_view>

namespace travo {

// Negative, zero or positive as a comes before, with or after b: both upper-cased
// (Cyrillic letters too), then byte by byte in the Windows-1251 order.
int CompareListTexts(std::string_view a, std::string_view b);

} // namespace travo
