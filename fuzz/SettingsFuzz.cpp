// Any values in the settings store, as a registry edited by hand might hold them:
// loading never fails, the mask makes a name, and what is saved loads back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "MemoryStore.h"
#include "files/MaskFileName.h"

namespace {

const char* const kNumbers[] = {"HideHint",   "PortTM",     "ListModeOpenSave", "MaskMode",
                                "MaskIdent1", "MaskIdent2", "MaskIdent3",       "MaskIdent4"};
const char* const kTexts[] = {"MaskPref", "MaskDelim1", "MaskDelim2", "MaskDelim3", "MaskSuff"};

// Takes a field of the input: a length byte, then that many bytes.
std::string Take(std::string_view& in) {
    if (in.empty()) return {};
    const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(in[0]), in.size() - 1);
    std::string field(in.substr(1, n));
    in.remove_prefix(1 + n);
    return field;
}

bool Same(const travo::TParamWork& a, const travo::TParamWork& b) {
    return a.HideHint == b.HideHint && a.PortTM == b.PortTM &&
           a.ListModeOpenSave == b.ListModeOpenSave && a.ListPathSave == b.ListPathSave &&
           a.MaskMode == b.MaskMode && a.MaskPref == b.MaskPref && a.MaskDelim1 == b.MaskDelim1 &&
           a.MaskDelim2 == b.MaskDelim2 && a.MaskDelim3 == b.MaskDelim3 &&
           a.MaskSuff == b.MaskSuff && a.MaskIdent == b.MaskIdent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace travo;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    test::MemoryStore store;
    // A leading byte says which values are present at all.
    const unsigned present = in.empty() ? 0 : static_cast<std::uint8_t>(in[0]);
    if (!in.empty()) in.remove_prefix(1);
    for (const char* name : kNumbers) {
        std::int32_t v = 0;
        const std::string field = Take(in);
        for (char c : field)
            v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << 8 |
                                          static_cast<std::uint8_t>(c));
        if (present & 1) store.numbers[name] = v;
    }
    for (const char* name : kTexts) {
        const std::string field = Take(in);
        if (present & 2) store.texts[name] = field;
    }
    if (present & 4) store.paths["ListPathSave"] = Take(in);

    TParamWork loaded;
    loaded.ProgramPath = "/program/";
    LoadSettings(store, loaded);
    const std::string alias = Take(in), ident = Take(in);
    const std::string name = MakeMaskFileName(loaded, alias, ident);
    FUZZ_CHECK(name.size() >= 4 && name.compare(name.size() - 4, 4, ".ini") == 0);

    test::MemoryStore saved;
    FUZZ_CHECK(SaveSettings(saved, loaded));
    TParamWork back;
    back.ProgramPath = "/elsewhere/";
    LoadSettings(saved, back);
    FUZZ_CHECK(Same(back, loaded));
    return 0;
}
