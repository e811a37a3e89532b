// Any bytes as a protected file, deciphered with a fixed key and with a key taken
// from the input: never read out of bounds, a payload only on success and never
// longer than the file, and a payload that reads as a configuration.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "files/ConfigLoad.h"

namespace {

void Decode(const std::string& file, const std::string& keyText) {
    using namespace travo;
    const CryptoResult r = DecodeCryptoBytes(file, ExpandKeyText(keyText));
    FUZZ_CHECK(r.code >= CryptoRead && r.code <= CryptoBadChecksum);
    FUZZ_CHECK(r.code == CryptoRead || r.payload.empty());
    FUZZ_CHECK(r.payload.size() <= file.size());
    if (r.code == CryptoRead) {
        T_Command_DEVICE device;
        LoadConfigText(device, r.payload);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Decode(bytes, kFuzzKey);
    if (!bytes.empty()) {
        // The first byte tells how many of the next make the key.
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::uint8_t>(bytes[0]) % 40, bytes.size() - 1);
        Decode(bytes.substr(1 + n), bytes.substr(1, n));
    }
    return 0;
}
