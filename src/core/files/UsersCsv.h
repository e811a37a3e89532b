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

// Why a row was not taken.
enum class RowFault {
    NotUtf8,         // a line that is no UTF-8 in a UTF-8 table
    NotInCodePage,   // a character Windows-1251 lacks
    BadNumber,       // field: the user's number as given
    UserTwice,       // number: the user; otherLine: where he was given first
    UnknownMode,     // field: the mode as given
    AliasTooLong,    // number: how many characters fit
    AliasSigns,      // a character the Keys page does not take
    CodeAsNumber,    // field: a code a spreadsheet made a number of, "7,77E+11"
    CodeNotHex,      // field: the code as given
    CodeLostZeros,   // field: only digits and short, as a spreadsheet leaves a code
    PartsAsDate,     // field: partitions a spreadsheet made a date of
    PartsOutOfRange, // field: the partitions as given
    CodeHeld,        // number: the user who holds the code after the import
};

// A row that was not taken: the fault and what it concerns, the words left to
// RowRefusalText. Fields are Windows-1251, as the configuration's texts.
struct RowRefusal {
    int line = 0;
    RowFault fault = RowFault::BadNumber;
    std::string field = {};
    int number = 0;
    int otherLine = 0;
};

// What the installer reads of a refusal, in Russian, UTF-8.
std::string RowRefusalTextUtf8(const RowRefusal& refusal);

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
