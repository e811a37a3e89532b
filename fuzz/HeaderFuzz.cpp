// Any bytes as the start of a file in the list: the header and the identifier as
// the list shows them, and the list's order, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "crypto/CryptoFile.h"
#include "files/FormatGroups.h"
#include "files/ListOrder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace travo;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CryptoHeader header = ReadCryptoHeader(bytes);
    FUZZ_CHECK(header.alias.size() == kAliasLength || header.alias.empty());
    FUZZ_CHECK(header.ident.size() == kIdentLength || header.ident.empty());
    FUZZ_CHECK(header.alias.empty() == header.ident.empty());
    const std::string shown = FormatIdentifier(header.ident);
    FUZZ_CHECK(shown.size() == 14); // three groups of four and two dashes
    const std::string raw = FormatIdentifier(bytes);
    FUZZ_CHECK(raw.size() == 14);
    // The list's order is one order: a before b exactly when b after a.
    const std::string_view a = std::string_view(bytes).substr(0, bytes.size() / 2);
    const std::string_view b = std::string_view(bytes).substr(bytes.size() / 2);
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    FUZZ_CHECK(sign(CompareListTexts(a, b)) == -sign(CompareListTexts(b, a)));
    FUZZ_CHECK(CompareListTexts(a, a) == 0);
    return 0;
}
