#include <gtest/gtest.h>

#include "RichConfig.h"
#include "files/UsersCsv.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// What a refusal list says, "line: reason" each.
std::vector<std::string> Said(const UsersImport& import) {
    std::vector<std::string> said;
    for (const RowRefusal& r : import.refused)
        said.push_back(std::to_string(r.line) + ": " + r.reason);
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
    EXPECT_EQ(rows[1], "1;Петров;Постановка/Снятие;;1,3-4");
    EXPECT_EQ(rows[2], "2;\"a;b\";Принуждение;;1");
    EXPECT_EQ(rows[250].substr(0, 4), "250;");
    EXPECT_EQ(lines(ExportUsersCsv(d, true))[1], "1;Петров;Постановка/Снятие;1A2B00000000;1,3-4");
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
