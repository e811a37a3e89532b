/*
 * Orders file-list texts without regard to case. Upper-cased bytes are compared as unsigned
 * values, so Windows-1251 letters above 0x7F sort after ASCII, and a prefix sorts first.
 */
#include "files/ListOrder.h"

#include "text/Cp1251.h"

namespace travo {

int CompareListTexts(std::string_view a, std::string_view b) {
    const std::string ua = UpperCp1251(a), ub = UpperCp1251(b);
    const std::size_t n = std::min(ua.size(), ub.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(ua[i]), cb = static_cast<unsigned char>(ub[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (ua.size() == ub.size()) return 0;
    return ua.size() < ub.size() ? -1 : 1;
}

} // namespace travo
