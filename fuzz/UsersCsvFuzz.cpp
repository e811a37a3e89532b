// Any bytes as a users' table over a configuration without duplicate codes: the
// import never leaves two users one code, and every refusal names a line of the
// table.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "files/UsersCsv.h"
#include "rules/KeyCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace travo;
    const std::string table(reinterpret_cast<const char*>(data), size);
    T_Command_DEVICE current;
    current.Reset();
    // Codes the table's rows may collide with, none shared.
    const char* codes[] = {"FF0000000000", "CBA987654321", "1A", "2B", "3C"};
    for (int u = 1; u <= 5; ++u) current.SetKeyCode(u + 1, codes[u - 1]);
    const UsersImport import = ReadUsersCsv(table, current);
    T_Command_DEVICE after = current;
    ApplyUsers(after, import.rows);
    std::map<std::string, int> holders;
    for (int u = 1; u <= kUsers; ++u) {
        const std::string& code = after.GetKeyCode(u);
        if (!IsNeutralCode(code)) FUZZ_CHECK(++holders[code] == 1);
    }
    int lines = 1;
    for (char c : table) lines += c == '\n' || c == '\r';
    for (const RowRefusal& r : import.refused) FUZZ_CHECK(r.line >= 1 && r.line <= lines);
    return 0;
}
