/*
 * Turns typed key codes into their stored form, masks them for display and finds a second user who
 * holds the same code.
 */
#include "rules/KeyCodes.h"

#include "model/Keys.h"

namespace travo {

std::string NormalizeTypedCode(std::string code) {
    if (code.empty()) return code;
    if (code.find('*') != std::string::npos) return std::string(kKeyCodeLength, '*');
    return PadKeyCode(std::move(code));
}

std::string MaskedKeyCode(const std::string& code) {
    if (code.empty() || code.find_first_not_of('0') == std::string::npos) return {};
    return std::string(kKeyCodeLength, '*');
}

bool IsNeutralCode(const std::string& code) {
    return code.empty() || code == std::string(kKeyCodeLength, '0') ||
           code == std::string(kKeyCodeLength, '*');
}

int Check_Code_Double(const T_Command_DEVICE& d, int user, const std::string& code) {
    const std::string& c = user != 0 ? d.GetKeyCode(user) : code;
    // Empty, all-zero and masked codes are shared by many users, so they report no duplicate.
    if (IsNeutralCode(c)) return 0;
    for (int i = 1; i <= kUsers; ++i) {
        // With user 0, no user is skipped.
        if (i != user && d.GetKeyCode(i) == c) return i;
    }
    return 0;
}

} // namespace travo
