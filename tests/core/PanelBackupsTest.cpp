// Copies of a panel's configuration: which panel they came from, when, and which
// of them are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "CryptoWriter.h"
#include "files/PanelBackups.h"
#include "text/Cp1251.h"

using namespace travo;

TEST(PanelBackups, TheNameSaysWhichPanelAndWhen) {
    struct Case {
        const char* name;
        PanelIdentity panel;
        const char* file;
    } const cases[] = {
        {"plain", {"Sklad", "0123-4567-89AB"}, "Sklad_0123-4567-89AB_2026-12-11_190542.ini"},
        {"Cyrillic alias",
         {Cp1251FromUtf8("Склад №3"), "1A2B-3C4D"},
         "Склад №3_1A2B-3C4D_2026-12-11_190542.ini"},
        {"no name, no number", {"", ""}, "без-имени_без-номера_2026-12-11_190542.ini"},
        {"blanks only", {"   ", " "}, "без-имени_без-номера_2026-12-11_190542.ini"},
        {"characters no file name holds",
         {"a/b\\c:d*e?f\"g<h>i|j", "1_2/3"},
         "a-b-c-d-e-f-g-h-i-j_1-2-3_2026-12-11_190542.ini"},
        {"control characters",
         {std::string("a\tb\x01"), std::string("\x7f")},
         "a-b_-_2026-12-11_190542.ini"},
        {"dots at the ends", {"..hidden.", "X."}, "hidden_X_2026-12-11_190542.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupFileName(c.panel, {2026, 12, 11, 19, 5, 42}), c.file) << c.name;
    // The third copy of one second, and a panel's first copy.
    EXPECT_EQ(BackupFileName({"Sklad", "1A2B"}, {2026, 12, 11, 19, 5, 42}, 3),
              "Sklad_1A2B_2026-12-11_190542-3.ini");
    EXPECT_EQ(BackupFileName({"Sklad", "1A2B"}, {2026, 12, 11, 19, 5, 42}, 1, true),
              "Sklad_1A2B_2026-12-11_190542_первая.ini");
}

TEST(PanelBackups, ThePanelFromItsFileAndDisk) {
    // A protected file carries alias and identifier in its header.
    test::CryptoFileRecipe recipe;
    recipe.payload = "oa-Other\r\n";
    recipe.keyText = "k";
    recipe.alias = "Sklad 3   ";
    recipe.ident = "0123456789AB";
    PanelIdentity p = IdentifyPanel(test::MakeCryptoFile(recipe), "SERIAL");
    EXPECT_EQ(p.alias, "Sklad 3");
    EXPECT_EQ(p.identifier, "0123-4567-89AB");
    // Its identifier blank: the disk's serial stands for it.
    recipe.ident = "            ";
    EXPECT_EQ(IdentifyPanel(test::MakeCryptoFile(recipe), "SERIAL").identifier, "SERIAL");
    // A plain file is named by its device name, identified by its disk.
    p = IdentifyPanel("Varnoth-Config\r\noa-Sklad\r\nst-90\r\n", "1A2B-3C4D");
    EXPECT_EQ(p.alias, "Sklad");
    EXPECT_EQ(p.identifier, "1A2B-3C4D");
    p = IdentifyPanel("anything at all", "");
    EXPECT_EQ(p.alias, "");
    EXPECT_EQ(p.identifier, "");
}

// Whatever the panel is called, its copies' names read back to the panel and the
// time, and sort as the time does.
TEST(PanelBackups, EveryNameReadsBack) {
    std::mt19937 random(7);
    const std::string alphabet = Cp1251FromUtf8("ab_-. /\\:*?\"<>|\t0Я№");
    auto text = [&](int most) {
        std::string s(random() % (most + 1), ' ');
        for (char& c : s) c = alphabet[random() % alphabet.size()];
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        const PanelIdentity panel{text(12), text(14)};
        const Stamp when{2000 + int(random() % 100), 1 + int(random() % 12), 1 + int(random() % 28),
                         int(random() % 24),         int(random() % 60),     int(random() % 60)};
        const int copy = 1 + int(random() % 3);
        const bool first = random() % 2;
        const std::string name = BackupFileName(panel, when, copy, first);
        const auto parsed = ParseBackupFileName(name);
        ASSERT_TRUE(parsed) << name;
        EXPECT_EQ(BackupFileName(panel, when), parsed->panel + "_" + parsed->stamp + ".ini");
        EXPECT_EQ(parsed->copy, copy);
        EXPECT_EQ(parsed->first, first);
        EXPECT_EQ(name.find_first_of("/\\:*?\"<>|\t"), std::string::npos) << name;
        // The same panel at another time: the same panel part.
        const std::string later = BackupFileName(panel, {when.year + 1, 1, 1, 0, 0, 0});
        EXPECT_EQ(ParseBackupFileName(later)->panel, parsed->panel);
        EXPECT_GT(ParseBackupFileName(later)->stamp, parsed->stamp);
    }
    const auto numbered = ParseBackupFileName("Sklad_1A2B_2026-12-11_190542-3.ini");
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->alias, "Sklad");
    EXPECT_EQ(numbered->identifier, "1A2B");
    EXPECT_EQ(numbered->copy, 3);
    for (const char* other :
         {"config.ini", "notes.txt", "_1A2B_2026-12-11_190542.ini", "Sklad_2026-12-11_190542.ini",
          "Sklad_1A2B_2026-12-11_1905.ini", "Sklad_1A2B_2026-12-11_190542.ini.bak", ".ini", ""})
        EXPECT_FALSE(ParseBackupFileName(other)) << other;
}

// Over random folders: each panel keeps its first copy and its newest 20 others;
// nothing else is ever chosen.
TEST(PanelBackups, ThePruneKeepsTheFirstAndTheNewest) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> names = {"config.ini", "notes.txt"};
        std::map<std::string, std::vector<std::string>> byPanel; // oldest first
        const int panels = 1 + int(random() % 3);
        for (int p = 0; p < panels; ++p) {
            const PanelIdentity panel{"P" + std::to_string(p), "ID_" + std::to_string(p)};
            const int copies = int(random() % 40);
            for (int c = 0; c < copies; ++c) {
                std::string name = BackupFileName(panel, {2026, 1, 1 + c / 24, c % 24, 0, 0});
                byPanel[panel.alias].push_back(name);
                names.push_back(name);
            }
        }
        std::shuffle(names.begin(), names.end(), random);
        const std::vector<std::string> doomed = BackupsToDelete(names, 20);
        EXPECT_EQ(std::count(doomed.begin(), doomed.end(), "config.ini"), 0);
        EXPECT_EQ(std::count(doomed.begin(), doomed.end(), "notes.txt"), 0);
        for (const auto& [panel, copies] : byPanel) {
            for (std::size_t i = 0; i < copies.size(); ++i) {
                const bool kept = i == 0 || i + 20 >= copies.size();
                EXPECT_EQ(std::count(doomed.begin(), doomed.end(), copies[i]), kept ? 0 : 1)
                    << panel << " copy " << i << " of " << copies.size();
            }
        }
    }
    // The copy named first stays whatever its time, and only it: a folder that names
    // one no longer keeps the oldest for it.
    const std::vector<std::string> turned = {
        "A_1_2026-01-01_000000.ini", "A_1_2026-01-01_000001.ini",
        "A_1_2026-01-01_120000_первая.ini", "A_1_2026-01-01_000002.ini"};
    EXPECT_EQ(BackupsToDelete(turned, 1),
              (std::vector<std::string>{"A_1_2026-01-01_000001.ini", "A_1_2026-01-01_000000.ini"}));
    // Two copies in one second: the numbered one is the newer.
    const std::vector<std::string> same = {
        "A_1_2026-01-01_000000.ini", "A_1_2026-01-01_000001-2.ini", "A_1_2026-01-01_000001.ini"};
    EXPECT_EQ(BackupsToDelete(same, 1), std::vector<std::string>{"A_1_2026-01-01_000001.ini"});
}

TEST(PanelBackups, TheListIsByPanelNewestFirstWithTheFirstCopyMarked) {
    const std::vector<std::string> names = {
        "Склад_0123-4567-89AB_2026-01-05_080000.ini",   "notes.txt",
        "Склад_0123-4567-89AB_2025-12-01_120000.ini",   "Офис_1A2B-3C4D_2026-02-01_090000.ini",
        "Склад_0123-4567-89AB_2026-01-05_080000-2.ini", "config.ini"};
    const std::vector<PanelCopies> panels = ListBackups(names);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].alias, "Офис"); // its newest copy is the newest of all
    ASSERT_EQ(panels[0].copies.size(), 1u);
    EXPECT_TRUE(panels[0].copies[0].first); // a panel's only copy is its first
    EXPECT_EQ(panels[1].alias, "Склад");
    EXPECT_EQ(panels[1].identifier, "0123-4567-89AB");
    std::vector<std::string> order;
    for (const auto& copy : panels[1].copies) order.push_back(copy.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Склад_0123-4567-89AB_2026-01-05_080000-2.ini",
                                               "Склад_0123-4567-89AB_2026-01-05_080000.ini",
                                               "Склад_0123-4567-89AB_2025-12-01_120000.ini"}));
    EXPECT_FALSE(panels[1].copies[0].first);
    EXPECT_TRUE(panels[1].copies[2].first);
    EXPECT_EQ(StampText(panels[1].copies[2].parsed.stamp), "2025-12-01 12:00:00");
    EXPECT_EQ(StampText("odd"), "odd");
    // A copy named first is the first, and no other is, wherever its time sorts it.
    const std::vector<PanelCopies> named =
        ListBackups({"A_1_2026-01-03_000000.ini", "A_1_2026-01-02_000000_первая.ini",
                     "A_1_2026-01-01_000000.ini"});
    ASSERT_EQ(named.size(), 1u);
    ASSERT_EQ(named[0].copies.size(), 3u);
    EXPECT_EQ(std::vector<bool>(
                  {named[0].copies[0].first, named[0].copies[1].first, named[0].copies[2].first}),
              std::vector<bool>({false, true, false}));
    EXPECT_EQ(named[0].panel, "A_1");
    EXPECT_TRUE(ListBackups({"config.ini"}).empty());
}
