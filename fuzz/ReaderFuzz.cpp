// Any bytes as a configuration text: the reader never fails, the writer's text reads
// back to itself (it is a fixed point), and the rules run over whatever was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/ConfigLoad.h"
#include "rules/TypeRules.h"
#include "rules/Validation.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"

namespace {

std::string Written(const travo::T_Command_DEVICE& device) {
    travo::TextLines lines;
    travo::WriteConfig(device, lines);
    FUZZ_CHECK(lines.size() == travo::kConfigLines);
    return travo::JoinLines(lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace travo;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    T_Command_DEVICE device;
    // As the editor opens a file: its lines, joined with CR LF.
    LoadConfigText(device, JoinLines(SplitLines(bytes)));
    const std::string once = Written(device);
    T_Command_DEVICE again;
    LoadConfigText(again, once);
    FUZZ_CHECK(Written(again) == once);

    ApplyUnloadRules(device);
    (void)AllFaults(device);
    return 0;
}
