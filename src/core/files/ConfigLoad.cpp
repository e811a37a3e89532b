/*
 * Reads configuration text into a device model and judges whether a text is a configuration at
 * all. It also fills empty crypto keys after a protected file is read. LoadConfigText resets the
 * device first, so nothing from an earlier read survives.
 */
#include "files/ConfigLoad.h"

#include <string_view>

#include "text/ConfigReader.h"

namespace travo {

void LoadConfigText(T_Command_DEVICE& device, std::string text) {
    device.Reset();
    ReadConfigText(std::move(text), device);
}

bool HoldsConfiguration(const std::string& text) {
    const std::string_view version = "varnoth";
    // Only ASCII letters are lowered, so "VARNOTH" and "Varnoth" match. A text shorter than the
    // prefix compares unequal.
    std::string start = text.substr(0, version.size());
    for (char& c : start)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (start == version) return true;
    T_Command_DEVICE read, defaults;
    LoadConfigText(read, text);
    defaults.Reset();
    // Any first line reads as the version: it tells nothing.
    read.SetVersion(defaults.GetVersion());
    return !(read == defaults);
}

void ApplyKeyCarryOver(T_Command_DEVICE& working, const std::string& key) {
    const std::string key1 = working.GetCryptoKey();
    const std::string key2 = working.GetCryptoKeyOld();
    if (key1.empty()) working.SetCryptoKey(!key2.empty() ? key2 : key);
    if (key2.empty() && !key.empty()) working.SetCryptoKeyOld(key);
}

} // namespace travo
