#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "RichConfig.h"
#include "files/UsersCsv.h"
#include "rules/KeyCodes.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// What a refusal list says, "line: reason" each.
std::vector<std::string> Said(const UsersImport& import) {
    std::vector<std::string> said;
    for (const RowRefusal& r : import.refused)
        said.push_back(std::to_string(r.line) + ": " + RowRefusalTextUtf8(r));
    return said;
}

} // namespace

TEST(UsersCsv, ExportIsATableSpreadsheetsOpen) {
    T_Command_DEVICE d = test::DefaultConfig();
    d.SetKeyName(1, Cp1251FromUtf8("Петров"));
    d.SetKeyType(2, 1);
    d.SetKeyName(2, "a;b");
    d.SetKeyCode(1, "1A2B");
    d.SetKeyParts(1, PartSet{1, 3, 4});
    const std::string without = ExportUsersCsv(d, false);
    EXPECT_EQ(without.substr(0, 3), "\xEF\xBB\xBF");
    const auto lines = [](const std::string& t) {
        std::vector<std::string> l;
        for (size_t s = 3, e; (e = t.find("\r\n", s)) != std::string::npos; s = e + 2)
            l.push_back(t.substr(s, e - s));
        return l;
    };
    const auto rows = lines(without);
    ASSERT_EQ(rows.size(), 251u);
    EXPECT_EQ(rows[0], "№;Пользователь;Режим работы;Код управления;Разделы");
    // Codes and partitions as formulas that give their text: a spreadsheet keeps the
    // leading zeros of a code and makes no date of "1-4".
    EXPECT_EQ(rows[1], "1;Петров;Постановка/Снятие;;\"=\"\"1,3-4\"\"\"");
    EXPECT_EQ(rows[2], "2;\"a;b\";Принуждение;;\"=\"\"1\"\"\"");
    EXPECT_EQ(rows[250].substr(0, 4), "250;");
    EXPECT_EQ(lines(ExportUsersCsv(d, true))[1],
              "1;Петров;Постановка/Снятие;\"=\"\"1A2B00000000\"\"\";\"=\"\"1,3-4\"\"\"");
}

TEST(UsersCsv, AFullTableComesBackWhole) {
    T_Command_DEVICE rich = test::RichConfig();
    rich.SetKeyCode(100, "D100"); // it shares user 1's code, which no table may hold
    for (int u = 200; u < 250; ++u) rich.SetKeyCode(u, "F" + std::to_string(u));
    const UsersImport back = ReadUsersCsv(ExportUsersCsv(rich, true), test::DefaultConfig());
    EXPECT_TRUE(back.refused.empty()) << Said(back).front();
    EXPECT_EQ(back.rows.size(), 250u);
    const auto expectSameUsers = [&rich](const T_Command_DEVICE& d) {
        for (int u = 1; u <= kUsers; ++u) {
            EXPECT_EQ(d.GetKeyName(u), rich.GetKeyName(u)) << u;
            EXPECT_EQ(d.GetKeyType(u), rich.GetKeyType(u)) << u;
            EXPECT_EQ(d.GetKeyCode(u), rich.GetKeyCode(u)) << u;
            EXPECT_EQ(d.GetKeyParts(u), rich.GetKeyParts(u)) << u;
        }
    };
    T_Command_DEVICE d = test::DefaultConfig();
    ApplyUsers(d, back.rows);
    expectSameUsers(d);
    // Without codes the table keeps the codes the users hold.
    const UsersImport noCodes = ReadUsersCsv(ExportUsersCsv(rich, false), rich);
    EXPECT_TRUE(noCodes.refused.empty());
    T_Command_DEVICE kept = rich;
    ApplyUsers(kept, noCodes.rows);
    expectSameUsers(kept);
}

// What spreadsheets write: each separator, each encoding, a mark or none, quotes, a
// heading or none, rows out of order and missing.
TEST(UsersCsv, WhatSpreadsheetsWrite) {
    const std::string petrov = Cp1251FromUtf8("Петров");
    struct Case {
        const char* name;
        std::string table;
    } const cases[] = {
        {"semicolons, UTF-8 with a mark",
         "\xEF\xBB\xBF№;Псевдоним;Режим;Код;Разделы\r\n7;Петров;Патруль;ab;2-3\r\n"},
        {"commas, no heading", "7,Петров,Патруль,AB,\"2,3\"\n"},
        {"tabs, Windows-1251", "7\t" + petrov + "\t" + Cp1251FromUtf8("патруль") + "\tab\t2-3\r\n"},
        {"quotes and blanks", "\"7\"; \"Петров\" ;2;\"ab\";\" 2 , 3 \"\r\n"},
        {"other rows around", "\r\n9;;;;\r\n7;Петров;2;AB;2-3\r\n\r\n3;;0;;\r\n"},
    };
    for (const Case& c : cases) {
        const UsersImport r = ReadUsersCsv(c.table, test::DefaultConfig());
        EXPECT_TRUE(r.refused.empty()) << c.name << ": " << Said(r).front();
        T_Command_DEVICE d = test::DefaultConfig();
        ApplyUsers(d, r.rows);
        EXPECT_EQ(d.GetKeyName(7), petrov) << c.name;
        EXPECT_EQ(d.GetKeyType(7), 2) << c.name;
        EXPECT_EQ(d.GetKeyCode(7), "AB0000000000") << c.name;
        EXPECT_EQ(d.GetKeyParts(7), (PartSet{2, 3})) << c.name;
        EXPECT_EQ(d.GetKeyName(8), "") << c.name; // users no row names stay as they were
        EXPECT_EQ(d.GetKeyParts(8), test::DefaultConfig().GetKeyParts(8)) << c.name;
    }
}

TEST(UsersCsv, EveryRefusalIsNamedWithItsLine) {
    T_Command_DEVICE current = test::DefaultConfig();
    current.SetKeyCode(40, "CAFE");
    const std::string table = "№;Псевдоним;Режим;Код;Разделы\n"
                              "0;a;;;\n"
                              "251;a;;;\n"
                              "x;a;;;\n"
                              "5;a;начальник;;\n"
                              "6;ABCDEFGHIJK;;;\n"
                              "7;ABCDEFGHIJ;1;;\n"
                              "8;a b;;;\n"
                              "9;a;;12345678901234;\n"
                              "10;a;;12G4;\n"
                              "11;a;;;5\n"
                              "12;a;;;2-1\n"
                              "13;a;;CAFE;\n"
                              "14;a;;BEEF;\n"
                              "15;a;;beef;\n"
                              "14;b;;;\n"
                              "16;中;;;\n"
                              "17;ABCDEFGHIJ;;*;1-4\n"
                              "18;;;*;\n";
    const UsersImport r = ReadUsersCsv(table, current);
    const std::vector<std::string> expected = {
        "2: номер пользователя «0» не от 1 до 250",
        "3: номер пользователя «251» не от 1 до 250",
        "4: номер пользователя «x» не от 1 до 250",
        "5: режим «начальник» неизвестен",
        "6: псевдоним длиннее 10 знаков",
        "7: псевдоним длиннее 9 знаков",
        "8: в псевдониме есть знаки, которых нельзя ввести в таблице ключей",
        "9: код «12345678901234» не из 1..12 шестнадцатеричных цифр",
        "10: код «12G4» не из 1..12 шестнадцатеричных цифр",
        "11: разделы «5» не из 1..4",
        "12: разделы «2-1» не из 1..4",
        "13: код уже у пользователя 40",
        "15: код уже у пользователя 14",
        "16: пользователь 14 уже задан в строке 14",
        "17: в строке есть знаки, которых нет в кодировке Windows-1251",
    };
    EXPECT_EQ(Said(r), expected);
    ASSERT_EQ(r.rows.size(), 3u); // 14, 17 and 18: stars may repeat
    EXPECT_EQ(r.rows[0].number, 14);
    EXPECT_EQ(r.rows[1].code, std::string(12, '*'));
    EXPECT_EQ(r.rows[2].code, std::string(12, '*'));
    // A row may take the code of a user it replaces.
    const UsersImport moved = ReadUsersCsv("40;a;;-;\n41;b;;CAFE;\n", current);
    EXPECT_TRUE(moved.refused.empty());
}

// A row refused for a duplicate leaves its user the code it had, which a row taken
// before may have given away: that row is refused too, so no two users share one.
TEST(UsersCsv, NoImportLeavesTwoUsersOneCode) {
    T_Command_DEVICE current = test::DefaultConfig();
    current.SetKeyCode(2, "FF0000000000");
    current.SetKeyCode(3, "CBA987654321");
    const UsersImport r =
        ReadUsersCsv("1;Petrov;;FF0000000000;1\n2;Ivanov;;CBA987654321;1\n", current);
    EXPECT_EQ(Said(r), (std::vector<std::string>{"1: код уже у пользователя 2",
                                                 "2: код уже у пользователя 3"}));
    EXPECT_TRUE(r.rows.empty());
}

namespace {

// Codes held twice or more, neutral ones aside.
int SharedCodes(const T_Command_DEVICE& d) {
    std::map<std::string, int> holders;
    for (int u = 1; u <= kUsers; ++u) {
        const std::string& code = d.GetKeyCode(u);
        if (code.empty() || code == std::string(12, '0') || code == std::string(12, '*')) continue;
        holders[code]++;
    }
    return static_cast<int>(
        std::count_if(holders.begin(), holders.end(), [](const auto& h) { return h.second > 1; }));
}

} // namespace

// Over random configurations and tables drawn from a few codes (so that they
// collide often): whatever is taken and refused, no code is held twice after.
TEST(UsersCsv, NoImportEverLeavesADuplicate) {
    std::mt19937 random(19);
    const std::vector<std::string> codes = {"A1", "A2", "A3", "B7",          "C9",
                                            "-",  "",   "*",  "0000000000A1"};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 3000; ++round) {
        T_Command_DEVICE current = test::DefaultConfig();
        std::set<std::string> given;
        for (int u = 1; u <= 8; ++u) {
            const std::string code = codes[static_cast<size_t>(pick(5))];
            if (given.insert(NormalizeTypedCode(code)).second) current.SetKeyCode(u, code);
        }
        ASSERT_EQ(SharedCodes(current), 0);
        std::string table;
        for (int rows = pick(8); rows > 0; --rows) {
            table += std::to_string(1 + pick(9)) + ";u;" + (pick(4) == 0 ? "boss" : "") + ";" +
                     codes[static_cast<size_t>(pick(static_cast<int>(codes.size())))] + ";1\n";
        }
        const UsersImport r = ReadUsersCsv(table, current);
        T_Command_DEVICE after = current;
        ApplyUsers(after, r.rows);
        ASSERT_EQ(SharedCodes(after), 0) << table;
    }
}

// One line that is no UTF-8 in a UTF-8 table is refused alone; the others keep
// their Cyrillic names. A Windows-1251 table stays one.
TEST(UsersCsv, TheEncodingIsDecidedLineByLine) {
    const std::string utf8 = "1;Тест;;;1\n2;Иван;;;1\n3;Пет\xFFров;;;1\n4;Склад;;;1\n";
    for (const std::string& table : {"\xEF\xBB\xBF" + utf8, utf8}) {
        const UsersImport r = ReadUsersCsv(table, test::DefaultConfig());
        EXPECT_EQ(Said(r), std::vector<std::string>{
                               "3: строка не в кодировке UTF-8, как остальная таблица"});
        ASSERT_EQ(r.rows.size(), 3u);
        EXPECT_EQ(r.rows[0].alias, Cp1251FromUtf8("Тест"));
        EXPECT_EQ(r.rows[2].alias, Cp1251FromUtf8("Склад"));
    }
    const UsersImport cp1251 =
        ReadUsersCsv(Cp1251FromUtf8("1;Тест;;;1\n2;Иван;;;1\n"), test::DefaultConfig());
    EXPECT_TRUE(cp1251.refused.empty());
    ASSERT_EQ(cp1251.rows.size(), 2u);
    EXPECT_EQ(cp1251.rows[1].alias, Cp1251FromUtf8("Иван"));
}

// What a spreadsheet makes of a table: numbers of codes, dates of partitions. A code
// that may have lost its zeros is refused, never padded into another key's code.
TEST(UsersCsv, WhatASpreadsheetChangedIsRefused) {
    struct Case {
        const char* name;
        std::string row;
        std::string code;   // taken, when no refusal
        std::string reason; // the start of the refusal
    } const cases[] = {
        {"zeros lost", "1;a;;1234;1", "", "код «1234» короче 12 цифр"},
        {"a number in exponent form", "1;a;;\"7,77E+11\";1", "",
         "код «7,77E+11» таблица превратила в число"},
        {"the same with a point", "1;a;;7.77E+11;1", "",
         "код «7.77E+11» таблица превратила в число"},
        {"twelve digits as a spreadsheet saves them", "1;a;;000000001234;1", "000000001234", ""},
        {"the export's text form", "1;a;;\"=\"\"000000001234\"\"\";1", "000000001234", ""},
        {"a short code written as text", "1;a;;\"=\"\"1234\"\"\";1", "123400000000", ""},
        // As a script writes the text form, unquoted: a quote inside a field is a
        // character, so the formula stays whole.
        {"the text form typed unquoted", "1;a;;=\"000000001234\";=\"1-4\"", "000000001234", ""},
        {"a short code typed unquoted", "1;a;;=\"1234\";1", "123400000000", ""},
        {"a short code with letters", "1;a;;1A2B;1", "1A2B00000000", ""},
        {"the star", "1;a;;*;1", "************", ""},
        {"a star among digits", "1;a;;G*;1", "", "код «G*» не из 1..12"},
        {"a star before letters", "1;a;;*xyz;1", "", "код «*XYZ» не из 1..12"},
        {"partitions as a date", "1;a;;;01.апр", "", "разделы «01.апр» похожи на дату"},
        {"partitions as an English date", "1;a;;;1-Apr", "", "разделы «1-Apr» похожи на дату"},
        {"partitions as text", "1;a;;;\"=\"\"1-4\"\"\"", "", ""},
    };
    for (const Case& c : cases) {
        const UsersImport r = ReadUsersCsv(c.row + "\n", test::DefaultConfig());
        if (c.reason.empty()) {
            EXPECT_TRUE(r.refused.empty()) << c.name << ": " << Said(r).front();
            ASSERT_EQ(r.rows.size(), 1u) << c.name;
            if (!c.code.empty()) {
                EXPECT_EQ(r.rows[0].code, c.code) << c.name;
            }
        } else {
            ASSERT_EQ(r.refused.size(), 1u) << c.name;
            const std::string said = RowRefusalTextUtf8(r.refused[0]);
            EXPECT_EQ(said.rfind(c.reason, 0), 0u) << c.name << ": " << said;
        }
    }
    // The export, as a spreadsheet shows it and saves it again (formulas given as their
    // text), comes back whole.
    T_Command_DEVICE d = test::RichConfig();
    d.SetKeyCode(5, "000000001234");
    d.SetKeyCode(100, "D100"); // the rich one shares user 1's code, which no table may hold
    std::string saved = ExportUsersCsv(d, true);
    for (size_t at; (at = saved.find("\"=\"\"")) != std::string::npos;) {
        const size_t end = saved.find("\"\"\"", at + 4);
        saved = saved.substr(0, at) + saved.substr(at + 4, end - at - 4) + saved.substr(end + 3);
    }
    const UsersImport back = ReadUsersCsv(saved, test::DefaultConfig());
    ASSERT_TRUE(back.refused.empty()) << Said(back).front();
    T_Command_DEVICE applied = test::DefaultConfig();
    ApplyUsers(applied, back.rows);
    for (int u = 1; u <= kUsers; ++u) EXPECT_EQ(applied.GetKeyCode(u), d.GetKeyCode(u)) << u;
}

// Blank lines and endless separators cost nothing kept: a table of a megabyte of
// them reads to nothing.
TEST(UsersCsv, WhatCarriesNothingIsNotKept) {
    EXPECT_TRUE(ReadUsersCsv(std::string(1 << 20, '\n'), test::DefaultConfig()).rows.empty());
    const UsersImport wide =
        ReadUsersCsv("1;a;;;1" + std::string(1 << 20, ';') + "\n", test::DefaultConfig());
    EXPECT_EQ(wide.rows.size(), 1u);
}

// The separator is the sign the first line holds most of outside quotes: commas,
// semicolons and tabs inside a quoted heading do not count.
TEST(UsersCsv, SeparatorsInsideQuotesDoNotCount) {
    struct Case {
        const char* name;
        std::string table;
    } const cases[] = {
        {"semicolons, commas quoted",
         "\"№, n, no, nr\";\"Имя, псевдоним\";Режим;Код;\"Разделы, 1,2,3,4\"\n7;a;;;\"1,2\"\n"},
        {"commas, semicolons quoted",
         "\"№; n; no; nr\",\"Имя; псевдоним\",Режим,Код,\"Разделы; 1;2;3;4\"\n7,a,,,\"1,2\"\n"},
        {"tabs, commas quoted",
         "\"№, n, no, nr\"\t\"Имя, псевдоним\"\tРежим\tКод\t\"Разделы, 1,2,3,4\"\n7\ta\t\t\t1,2\n"},
    };
    for (const Case& c : cases) {
        const UsersImport r = ReadUsersCsv(c.table, test::DefaultConfig());
        ASSERT_EQ(r.rows.size(), 1u)
            << c.name << ": " << (r.refused.empty() ? "" : Said(r).front());
        EXPECT_EQ(r.rows[0].number, 7) << c.name;
        EXPECT_EQ(r.rows[0].parts, (PartSet{1, 2})) << c.name;
    }
}
