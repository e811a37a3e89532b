#pragma once
// Writing protected configuration files, laid out exactly as the reader takes them:
// signature line, alias, identifier, then the enciphered body with its filler,
// checksum and payload offset.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "crypto/CryptoFile.h"

namespace travo {

enum class ProtectFault {
    None,
    NoKey,    // the key is empty or blank
    TooLarge, // the text would not fit the 64001 bytes the reader reads
};

struct ProtectedFile {
    ProtectFault fault = ProtectFault::None;
    std::string bytes;
};

// Any 32 random bits; the filler's length and bytes come from it.
using RandomBits = std::function<std::uint32_t()>;
// The system's source of randomness.
RandomBits SystemRandomBits();

// The largest payload that still opens.
std::size_t MaxProtectedPayload();

// Enciphers payload under keyText as the installer typed it (expanded here). The
// alias is cut or filled with blanks to 10 bytes, the identifier to 12 (zeros when
// empty); line breaks in them, which the reader would swallow, become blanks.
ProtectedFile EncodeCryptoBytes(std::string_view payload, const CryptoHeader& header,
                                std::string_view keyText, const RandomBits& random);

} // namespace travo
