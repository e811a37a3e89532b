#pragma once
// The 250 users as a spreadsheet table (CSV) and back.
#include <string>
#include <string_view>
#include <vector>

#include "model/Device.h"
#include "model/PartSet.h"

namespace travo {

// Every user as a row "number;alias;mode;code;partitions" under a heading, UTF-8 with
// a byte-order mark, CR LF: what spreadsheets open as a table in Russian locales.
// Codes unlock the site: without withCodes the code column stays empty.
std::string ExportUsersCsv(const T_Command_DEVICE& device, bool withCodes);

// One user as a row gives it; the configuration's own texts are Windows-1251.
struct UserRow {
    int line = 0; // where the row starts in the table, from 1
    int number = 0;
    std::string alias;
    int mode = 0;
    std::string code; // as stored: padded, or twelve "*", or empty
    PartSet parts;
};

// A row that was not taken, and why (UTF-8, for the installer).
struct RowRefusal {
    int line = 0;
    std::string reason;
};

struct UsersImport {
    std::vector<UserRow> rows;
    std::vector<RowRefusal> refused;
};

// Reads a table as spreadsheets write it: ";", "," or tab between fields; UTF-8 with
// or without a byte-order mark, or Windows-1251; quoted fields; a heading or none;
// rows in any order. Each row is checked as the Keys page checks what is typed: an
// alias that fits its mode, a mode by name or code (0..2), a code of up to 12
// hexadecimal digits or "*", partitions 1..4, and no code that another user holds
// after the import. An empty code field keeps the user's code; "-" clears it.
UsersImport ReadUsersCsv(std::string_view table, const T_Command_DEVICE& current);

// Applies the rows that were taken, each replacing its user.
void ApplyUsers(T_Command_DEVICE& device, const std::vector<UserRow>& rows);

} // namespace travo
