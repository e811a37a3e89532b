#pragma once
// A configuration as a protected file: its text enciphered, its alias in the header.
#include <string_view>

#include "crypto/CryptoWrite.h"
#include "model/Device.h"

namespace travo {

// The configuration's text, as the writer writes it, under keyText; the header
// carries the device name as its alias and no identifier (the configuration holds
// none: the panel's own files carry it).
ProtectedFile ProtectConfiguration(const T_Command_DEVICE& device, std::string_view keyText,
                                   const RandomBits& random);

} // namespace travo
