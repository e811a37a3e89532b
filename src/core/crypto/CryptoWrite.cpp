#include "crypto/CryptoWrite.h"

#include <algorithm>
#include <random>

#include "crypto/FileCipher.h"

namespace travo {
namespace {

constexpr std::size_t kTrailer = 3; // checksum high, low, payload offset
constexpr std::size_t kMaxOffset = 255;
// Signature, CR LF, alias and identifier.
constexpr std::size_t kHeaderLength = 20 + 2 + kAliasLength + kIdentLength;

constexpr std::uint8_t RotateLeft1(std::uint8_t b) {
    return static_cast<std::uint8_t>((b << 1) | (b >> 7));
}

std::string Field(std::string_view text, std::size_t length, char fill) {
    std::string field(text.substr(0, std::min(text.size(), length)));
    for (char& c : field)
        if (c == '\r' || c == '\n') c = ' ';
    field.resize(length, fill);
    return field;
}

// The reader's un-chaining undone, from the first byte up (its predecessor counts
// as 0).
void Chain(std::uint8_t* b, std::size_t n) {
    std::uint8_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = RotateLeft1(static_cast<std::uint8_t>(b[i] ^ previous));
        previous = b[i];
    }
}

} // namespace

RandomBits SystemRandomBits() {
    return [device = std::make_shared<std::random_device>()] { return (*device)(); };
}

std::size_t MaxProtectedPayload() {
    const std::size_t body = (kCryptoReadLimit - kHeaderLength) / 8 * 8;
    return body - kTrailer - 1; // one filler byte at least
}

ProtectedFile EncodeCryptoBytes(std::string_view payload, const CryptoHeader& header,
                                std::string_view keyText, const RandomBits& random) {
    const std::string key = ExpandKeyText(keyText);
    if (key.empty()) return {ProtectFault::NoKey, {}};
    if (payload.size() > MaxProtectedPayload()) return {ProtectFault::TooLarge, {}};

    // The filler: at least one byte, so that the payload never starts at byte 0,
    // whose un-chaining predecessor other readers may take differently; at most what
    // the offset byte and the read limit allow; whole blocks in all.
    const std::size_t core = payload.size() + kTrailer;
    const std::size_t room = std::min(kMaxOffset, (kCryptoReadLimit - kHeaderLength) - core);
    const std::size_t first = 1 + (8 - (1 + core) % 8) % 8;
    const std::size_t choices = first <= room ? (room - first) / 8 + 1 : 1;
    const std::size_t s = first + 8 * (random() % choices);

    std::string body(s + core, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(body.data());
    for (std::size_t i = 0; i < s; ++i) b[i] = static_cast<std::uint8_t>(random());
    std::copy(payload.begin(), payload.end(), body.begin() + static_cast<std::ptrdiff_t>(s));
    const std::size_t L = body.size();
    const std::uint16_t swapped =
        Crc16Swapped(b, static_cast<std::ptrdiff_t>(s), static_cast<std::ptrdiff_t>(L) - 4);
    b[L - 3] = static_cast<std::uint8_t>(swapped & 0xFF); // the high byte, exchanged back
    b[L - 2] = static_cast<std::uint8_t>(swapped >> 8);
    b[L - 1] = static_cast<std::uint8_t>(s);
    Chain(b, L);
    FileCipher cipher;
    cipher.SetCipherKey(key);
    cipher.EncipherBlocks(b, L / 8);

    ProtectedFile file;
    file.bytes.reserve(kHeaderLength + L);
    file.bytes = CryptoSignature() + "\r\n" + Field(header.alias, kAliasLength, ' ') +
                 Field(header.ident, kIdentLength, '0') + body;
    return file;
}

} // namespace travo
