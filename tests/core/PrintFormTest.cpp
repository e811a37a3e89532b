// The printed form over a canvas with a fixed-pitch font: the texts of the first
// page and the footer against a golden file, the rules, frames and shading where
// the form places them, the users over the following pages, and a page too small.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "RecordingCanvas.h"
#include "RichConfig.h"
#include "print/PrintForm.h"
#include "text/Cp1251.h"

using namespace travo;
using test::DrawOp;
using test::RecordingCanvas;

namespace {

// Every special case of the form: no key and no password, zone types 14 and 1/16,
// relay types 0 and 10, all alarm repeats, users without partitions and with 1 and
// 2, a masked code.
T_Command_DEVICE PrintedConfig() {
    T_Command_DEVICE d = test::RichConfig();
    d.SetCryptoKey("");
    d.SetPassword("");
    d.SetReleType(2, 0);
    d.SetAlarmRepeat(0);
    d.SetKeyParts(3, PartSet{1, 2});
    d.SetKeyName(3, Cp1251FromUtf8("Сидоров"));
    d.SetKeyParts(4, PartSet{});
    d.Commands(kind::User)[3].SetText(2, std::string(12, '*'));
    return d;
}

std::string Line(const DrawOp& o) {
    std::ostringstream s;
    s << o.page << ' ' << o.kind << ' ' << o.x1 << ' ' << o.y1 << ' ' << int(o.style) << " |"
      << Cp1251ToUtf8(o.text) << '|';
    return s.str();
}

std::vector<DrawOp> Texts(const RecordingCanvas& c) {
    std::vector<DrawOp> texts;
    std::copy_if(c.ops.begin(), c.ops.end(), std::back_inserter(texts),
                 [](const DrawOp& o) { return o.kind == 'T'; });
    return texts;
}

const DrawOp* FindText(const RecordingCanvas& c, const std::string& utf8) {
    for (const DrawOp& o : c.ops)
        if (o.kind == 'T' && o.text == Cp1251FromUtf8(utf8)) return &o;
    return nullptr;
}

} // namespace

// Page 1 up to the third user, and the footer, as tests/data/print holds them.
// TRAVO_WRITE_GOLDEN=1 writes the file anew from what is drawn, to be read over.
TEST(PrintForm, TheTextsOfTheFirstPageAndTheFooter) {
    RecordingCanvas c;
    ASSERT_EQ(PrintConfiguration(PrintedConfig(), c, "11.12.2026"), PrintResult::Printed);
    std::vector<std::string> drawn;
    const std::vector<DrawOp> texts = Texts(c);
    for (const DrawOp& o : texts) {
        drawn.push_back(Line(o));
        if (o.text == "004") break; // the fourth user's number ends the part compared
    }
    for (const DrawOp& o : texts)
        if (o.text.rfind(Cp1251FromUtf8("Дата печати:"), 0) == 0 ||
            o.text.rfind(Cp1251FromUtf8("Подпись:"), 0) == 0)
            drawn.push_back(Line(o));

    const std::string path = std::string(TRAVO_TEST_DATA) + "/print/form-texts.txt";
    if (std::getenv("TRAVO_WRITE_GOLDEN")) {
        std::ofstream out(path);
        out << "# The texts of the printed form of PrintedConfig() in PrintFormTest.cpp on a\n"
               "# 2000 x 2900 page at 250 dpi (a unit is a pixel) with 40 pixels of offset and\n"
               "# a fixed-pitch font of 24 x 48 pixels: page, kind, x, bottom y, style (0\n"
               "# normal, 1 bold, 2 bold underlined), |text|; page 1 up to the fourth user's\n"
               "# number, then the footer.\n";
        for (const std::string& l : drawn) out << l << '\n';
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<std::string> golden;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') golden.push_back(l);
    EXPECT_EQ(drawn, golden);
}

TEST(PrintForm, SpecialCases) {
    RecordingCanvas c;
    PrintConfiguration(PrintedConfig(), c, "11.12.2026");
    EXPECT_TRUE(FindText(c, "\"\"")); // the empty key
    EXPECT_TRUE(FindText(c, "Все тревоги"));
    EXPECT_TRUE(FindText(c, "охранный с задержкой(30сек.)"));
    // A type name too long for its column is cut before the partition's rule; its
    // delay stays whole.
    EXPECT_TRUE(FindText(c, "охранный с фиксированной…(180сек.)"));
    const DrawOp* patrol = FindText(c, "ПАТРУЛЬ");
    ASSERT_TRUE(patrol);
    // No partition beside the patrol zone: its row holds number, type and name only.
    int onPatrolRow = 0;
    for (const DrawOp& o : c.ops) onPatrolRow += o.kind == 'T' && o.y1 == patrol->y1;
    EXPECT_EQ(onPatrolRow, 3);
    // Relays 2 (not used) and 3 (lock) have no time.
    const DrawOp* lock = FindText(c, "ЗАМОК");
    ASSERT_TRUE(lock);
    for (const DrawOp& o : c.ops) {
        if (o.kind == 'T' && o.y1 == lock->y1) {
            EXPECT_EQ(o.text.find(Cp1251FromUtf8(" сек.")), std::string::npos);
        }
    }
    // Users: partitions every member with commas; none prints an empty cell; the
    // relays' runs stay runs.
    const DrawOp* sidorov = FindText(c, "Сидоров");
    ASSERT_TRUE(sidorov);
    bool oneTwo = false;
    for (const DrawOp& o : c.ops) oneTwo |= o.kind == 'T' && o.y1 == sidorov->y1 && o.text == "1,2";
    EXPECT_TRUE(oneTwo);
    EXPECT_TRUE(FindText(c, "1-4")); // relay 4
    EXPECT_TRUE(FindText(c, "************"));
}

// The indication table's frame, rules and shading where the form has them.
TEST(PrintForm, TheIndicationTablesLines) {
    RecordingCanvas c;
    PrintConfiguration(PrintedConfig(), c, "11.12.2026");
    const DrawOp* heading = FindText(c, "Сигнализация и индикация:             ");
    ASSERT_TRUE(heading);
    const int L = 48, top = heading->y1, x0 = heading->x1, w1 = 38 * 24;
    auto has = [&](char kind, int x1, int y1, int x2, int y2, int pen) {
        return std::any_of(c.ops.begin(), c.ops.end(), [&](const DrawOp& o) {
            return o.kind == kind && o.x1 == x1 && o.y1 == y1 && o.x2 == x2 && o.y2 == y2 &&
                   o.pen == pen;
        });
    };
    // Pens as wide as on the PDF's 600 dots an inch (2 and 4 dots): 1 and 2 at 250.
    EXPECT_TRUE(has('L', x0 + 2, top, x0 + w1 - 2, top, 2)); // the heading rule
    for (int line = 2; line <= 9; ++line)                    // the row rules
        EXPECT_TRUE(has('L', x0, top + (line - 1) * L, x0 + w1 - 2, top + (line - 1) * L, 1));
    EXPECT_TRUE(has('L', x0 + 28 * 24, top, x0 + 28 * 24, top + 7 * L - 2, 1)); // column 28
    EXPECT_TRUE(has('F', x0, top, x0 + w1, top + 7 * L, 1)); // the frame, lines 1 to 8
    for (int line : {2, 4, 6, 8})
        EXPECT_TRUE(has('S', x0, top + (line - 2) * L, x0 + w1, top + (line - 1) * L, 0));
    // The general table to its right, one character apart.
    const DrawOp* general = FindText(c, "Общие параметры:                       ");
    ASSERT_TRUE(general);
    EXPECT_EQ(general->x1, x0 + w1 + 24);
    EXPECT_EQ(general->y1, top);
}

// A short page: the users go on over the pages, each continuation with the column
// heading only, every row with the reserve below it, and the last user is 250.
TEST(PrintForm, UsersOverShortPages) {
    RecordingCanvas c(2000, 1200, 40);
    ASSERT_EQ(PrintConfiguration(PrintedConfig(), c, "d"), PrintResult::Printed);
    const int usable = 1200 - 80, L = 48;
    const std::string heading = Cp1251FromUtf8(
        "№   Псевдоним  Тип        Код ключа    Разделы                                ");
    std::vector<int> numbers;
    int headings = 0, keys = 0;
    for (const DrawOp& o : c.ops) {
        if (o.kind != 'T') continue;
        if (o.text == heading) ++headings;
        if (o.text.rfind(Cp1251FromUtf8("Ключи:"), 0) == 0) ++keys;
        if (o.text.size() == 3 && std::all_of(o.text.begin(), o.text.end(), ::isdigit) &&
            o.x1 == 46) {
            numbers.push_back(std::stoi(o.text));
            EXPECT_LT(o.y1 - 40 + 4 * L, usable) << o.text; // the reserve below the row
        }
    }
    ASSERT_EQ(numbers.size(), 250u);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(keys, 1);
    // Every page after the one holding "Ключи:" starts with the heading.
    int firstUsersPage = 0;
    for (const DrawOp& o : c.ops)
        if (o.kind == 'T' && o.text.rfind(Cp1251FromUtf8("Ключи:"), 0) == 0)
            firstUsersPage = o.page;
    for (int page = firstUsersPage + 1; page <= c.page; ++page) {
        const auto first = std::find_if(c.ops.begin(), c.ops.end(), [&](const DrawOp& o) {
            return o.page == page && o.kind == 'T';
        });
        ASSERT_NE(first, c.ops.end());
        EXPECT_EQ(first->text, heading) << page;
    }
    EXPECT_EQ(headings, c.page - firstUsersPage + 1);
}

// A page narrower than the widest table or shorter than the tallest part (the
// indication, ten lines; the users' heading, one user and the reserve below it) is
// refused before anything is drawn: the form would be cut off, or the users never
// all printed.
TEST(PrintForm, APageTooSmallIsRefused) {
    const int L = 48;
    RecordingCanvas a4;
    const FormNeeds needs = MeasureForm(PrintedConfig(), a4);
    EXPECT_GE(needs.width, 78 * 24); // the widest tables hold 78 characters
    EXPECT_EQ(needs.height, 10 * L + 1);
    EXPECT_TRUE(needs.Fit());
    for (int usable : {10 * L, 6 * L, 2 * L}) {
        RecordingCanvas c(2000, usable + 80, 40);
        EXPECT_EQ(PrintConfiguration(PrintedConfig(), c, "d"), PrintResult::PageTooSmall) << usable;
        EXPECT_TRUE(c.ops.empty());
    }
    const int width = static_cast<int>(std::ceil(needs.width));
    RecordingCanvas narrow(width - 1 + 80, 2900, 40);
    EXPECT_EQ(PrintConfiguration(PrintedConfig(), narrow, "d"), PrintResult::PageTooSmall);
    EXPECT_TRUE(narrow.ops.empty());
    RecordingCanvas fits(width + 80, 10 * L + 1 + 80, 40);
    EXPECT_EQ(PrintConfiguration(PrintedConfig(), fits, "d"), PrintResult::Printed);
}

// Over pages of every size: the form is printed exactly when it fits, and then
// nothing it draws reaches past the printable page.
TEST(PrintForm, WhatIsPrintedStaysOnThePage) {
    for (int width = 1500; width <= 2400; width += 45) {
        for (int height = 400; height <= 3000; height += 260) {
            RecordingCanvas c(width, height, 40);
            const bool fits = MeasureForm(PrintedConfig(), c).Fit();
            const PrintResult r = PrintConfiguration(PrintedConfig(), c, "11.12.2026");
            ASSERT_EQ(r == PrintResult::Printed, fits) << width << " x " << height;
            for (const DrawOp& o : c.ops) {
                const int right = o.kind == 'T' ? o.x1 + 24 * static_cast<int>(o.text.size())
                                                : std::max(o.x1, o.x2);
                ASSERT_LE(right, width - 40)
                    << width << " x " << height << " " << o.kind << " " << Cp1251ToUtf8(o.text);
                ASSERT_LE(std::max(o.y1, o.y2), height - 40) << width << " x " << height;
            }
        }
    }
}

// While codes are hidden, the form shows none: key codes masked as the Keys page
// masks them, the file key and the password letter for letter.
TEST(PrintForm, HiddenCodesAreNotPrinted) {
    T_Command_DEVICE d = PrintedConfig();
    d.SetCryptoKey("secret key");
    d.SetPassword("24680");
    d.SetKeyCode(5, "1A2B");
    d.SetKeyCode(6, "000000000000");
    RecordingCanvas c;
    ASSERT_EQ(PrintConfiguration(d, c, "d", PrintOptions{false}), PrintResult::Printed);
    for (const DrawOp& o : c.ops) {
        EXPECT_EQ(o.text.find("1A2B"), std::string::npos);
        EXPECT_EQ(o.text.find("secret"), std::string::npos);
        EXPECT_EQ(o.text.find("24680"), std::string::npos);
    }
    EXPECT_TRUE(FindText(c, "\"**********\"")); // the key, ten letters
    EXPECT_TRUE(FindText(c, "\"*****\""));      // the password
    const DrawOp* five = FindText(c, "005");
    ASSERT_TRUE(five);
    int masked = 0;
    for (const DrawOp& o : c.ops) masked += o.y1 == five->y1 && o.text == std::string(12, '*');
    EXPECT_EQ(masked, 1);
    // An all-zero code is no code: nothing stands in its cell.
    const DrawOp* six = FindText(c, "006");
    ASSERT_TRUE(six);
    for (const DrawOp& o : c.ops) EXPECT_FALSE(o.y1 == six->y1 && o.text == "000000000000");
    RecordingCanvas shown;
    PrintConfiguration(d, shown, "d", PrintOptions{true});
    EXPECT_TRUE(FindText(shown, "1A2B00000000"));
    EXPECT_TRUE(FindText(shown, "\"secret key\""));
}

// No letter stands on a column's rule: every text of the form, checked against every
// vertical rule beside it, over relay times of every width a file can hold.
TEST(PrintForm, NoTextStandsOnARule) {
    for (const std::int32_t delay : {1, 90, 120, 999, 12345}) {
        T_Command_DEVICE d = PrintedConfig();
        for (int r = 1; r <= kReles; ++r) d.SetReleDelay(r, delay);
        RecordingCanvas c;
        PrintConfiguration(d, c, "11.12.2026");
        // The vertical rules: lines, and the sides of frames.
        std::vector<DrawOp> rules;
        for (const DrawOp& o : c.ops) {
            if (o.kind == 'L' && o.x1 == o.x2) rules.push_back(o);
            if (o.kind == 'F') {
                rules.push_back({o.page, 'L', o.x1, o.y1, o.x1, o.y2, o.pen, o.style, {}});
                rules.push_back({o.page, 'L', o.x2, o.y1, o.x2, o.y2, o.pen, o.style, {}});
            }
        }
        int checked = 0;
        for (const DrawOp& v : rules) {
            for (const DrawOp& t : c.ops) {
                // A text stands above its y, a line's height (48) tall.
                if (t.kind != 'T' || t.page != v.page || t.y1 - 48 >= std::max(v.y1, v.y2) ||
                    t.y1 <= std::min(v.y1, v.y2))
                    continue;
                ++checked;
                // A letter may begin at a rule, as labels begin at their frame's
                // side; none may stand across one.
                for (std::size_t i = 0; i < t.text.size(); ++i) {
                    const int left = t.x1 + 24 * static_cast<int>(i);
                    EXPECT_FALSE(t.text[i] != ' ' && left < v.x1 && v.x1 < left + 24)
                        << delay << ": \"" << Cp1251ToUtf8(t.text) << "\" on the rule at " << v.x1;
                }
            }
        }
        EXPECT_GT(checked, 0);
    }
}
