// Any two texts as two configurations, as the editor stores them: the list of what
// differs is empty exactly when the texts written to the panel are equal, and the
// settings alone explain every difference.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "files/ConfigLoad.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

namespace {

travo::T_Command_DEVICE Stored(std::string_view text) {
    travo::T_Command_DEVICE d;
    travo::LoadConfigText(d, travo::JoinLines(travo::SplitLines(std::string(text))));
    travo::ApplyUnloadRules(d);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace travo;
    // The two texts share what comes before "====", the second adds what follows it.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = bytes.find("====");
    const std::string_view common = bytes.substr(0, cut);
    const std::string_view extra =
        cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 4);
    const T_Command_DEVICE a = Stored(common);
    const T_Command_DEVICE b = Stored(std::string(common) + "\r\n" + std::string(extra));
    const bool same = WriteConfigText(a) == WriteConfigText(b);
    for (const bool codes : {true, false}) {
        const auto differences = CompareConfigurations(a, b, codes);
        FUZZ_CHECK(differences.empty() == same);
        for (const Difference& d : differences)
            FUZZ_CHECK(d.setting.rfind(Cp1251FromUtf8("Строка "), 0) != 0);
    }
    return 0;
}
