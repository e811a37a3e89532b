// The one routine that writes to a panel: its steps in their order, and every
// refusal leaving the panel's files byte for byte as they were.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "files/FileBytes.h"
#include "files/PanelWrite.h"

using namespace travo;
namespace fs = std::filesystem;

namespace {

// A path in UTF-8, as the copies' names are listed: the same on every system.
std::string U8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

const fs::path kRoot = "/media/panel";
const fs::path kConfig = kRoot / "config.ini";
const fs::path kClock = kRoot / "clock.txt";
const fs::path kBackups = "/home/u/backups";
// A panel's first copy is named so.
const fs::path kCopy = kBackups / PathFromUtf8("Sklad_1A2B-3C4D_2026-12-11_190542_первая.ini");

// A panel's disk and the workstation's folders in memory, with every failure a
// system can give on call.
class FakePanel : public PanelIo {
public:
    std::map<fs::path, std::string> files;
    bool there = true;
    std::set<fs::path> readOnly, unreadable, lostWrites, noFolder;
    std::set<fs::path> noReadBack;   // written, but the disk gives nothing back
    std::set<fs::path> failing;      // a replace fails: the disk is full
    bool otherVolume = false;        // the panel's files would land elsewhere
    std::function<void()> onReplace; // runs before each replace
    std::vector<std::string> log;

    bool StillThere(const PanelDisk& disk) override {
        log.push_back("there? " + U8(disk.root));
        return there && disk.volume == 7;
    }
    bool Exists(const fs::path& path) override { return files.count(path) > 0; }
    std::optional<std::string> Read(const fs::path& path, std::size_t) override {
        log.push_back("read " + U8(path));
        if (!files.count(path) || unreadable.count(path)) return std::nullopt;
        return files[path];
    }
    WriteFault Replace(const fs::path& path, const std::string& bytes,
                       std::optional<std::uint64_t> volume) override {
        log.push_back("replace " + U8(path));
        if (onReplace) onReplace();
        if (noFolder.count(path.parent_path())) return WriteFault::CannotCreate;
        if (readOnly.count(path)) return WriteFault::ReadOnly;
        if (failing.count(path)) return WriteFault::CannotWrite;
        if (volume && otherVolume) return WriteFault::OtherVolume;
        files[path] = lostWrites.count(path) ? std::string("lost") : bytes;
        return WriteFault::None;
    }
    ReadBack ReadBackFromDisk(const fs::path& path, const std::string& expected) override {
        log.push_back("read back " + U8(path));
        if (!files.count(path) || noReadBack.count(path)) return ReadBack::Unreadable;
        return files[path] == expected ? ReadBack::Same : ReadBack::Differs;
    }
    bool MakeFolder(const fs::path& folder) override { return !noFolder.count(folder); }
    std::vector<std::string> FileNames(const fs::path& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files) {
            if (path.parent_path() == folder) names.push_back(U8(path.filename()));
        }
        return names;
    }
    void Remove(const fs::path& path) override {
        log.push_back("remove " + U8(path.filename()));
        files.erase(path);
    }
    std::string DiskSerial(const PanelDisk&) override { return "1A2B-3C4D"; }

    // The panel's files, to compare before and after.
    std::map<fs::path, std::string> OnPanel() const {
        std::map<fs::path, std::string> panel;
        for (const auto& [path, bytes] : files) {
            if (path.parent_path() == kRoot) panel[path] = bytes;
        }
        return panel;
    }
};

PanelWriteRequest Request() {
    PanelWriteRequest r;
    r.disk = {kRoot, 7};
    r.text = "new configuration\r\n";
    r.backups = kBackups;
    r.now = {2026, 12, 11, 19, 5, 42};
    return r;
}

} // namespace

TEST(PanelWrite, ACleanWriteInItsOrder) {
    FakePanel panel;
    panel.files[kConfig] = "oa-Sklad\r\n";
    const PanelWriteOutcome out = WriteToPanel(panel, Request());
    EXPECT_EQ(out.result, PanelWriteResult::Written);
    EXPECT_EQ(out.backup, kCopy);
    EXPECT_EQ(panel.files[kCopy], "oa-Sklad\r\n");
    EXPECT_EQ(panel.files[kConfig], "new configuration\r\n");
    EXPECT_EQ(panel.files[kClock], "TRAVO 4GSM clock file");
    EXPECT_EQ(panel.files[kClock].size(), 21u);
    const std::vector<std::string> order = {
        "there? /media/panel",    "read " + U8(kConfig),    "replace " + U8(kCopy),
        "read back " + U8(kCopy), "replace " + U8(kConfig), "read back " + U8(kConfig),
        "replace " + U8(kClock),
    };
    EXPECT_EQ(panel.log, order);
}

TEST(PanelWrite, APanelWithoutAConfigurationNeedsNoCopy) {
    FakePanel panel;
    panel.noFolder.insert(kBackups); // would fail, were a copy made
    const PanelWriteOutcome out = WriteToPanel(panel, Request());
    EXPECT_EQ(out.result, PanelWriteResult::Written);
    EXPECT_TRUE(out.backup.empty());
    EXPECT_EQ(panel.files[kConfig], "new configuration\r\n");
}

// Every refusal leaves the panel's files exactly as they were and keeps no copy: a
// copy made for a replace that then fails is removed again.
TEST(PanelWrite, RefusalsLeaveThePanelAsItWas) {
    struct Case {
        const char* name;
        std::function<void(FakePanel&, PanelWriteRequest&)> arrange;
        PanelWriteResult result;
        bool copyKept;
    } const cases[] = {
        {"disk gone", [](FakePanel& p, auto&) { p.there = false; }, PanelWriteResult::DiskGone,
         false},
        {"another volume at the root", [](FakePanel&, auto& r) { r.disk.volume = 8; },
         PanelWriteResult::DiskGone, false},
        {"armed", [](FakePanel& p, auto&) { p.files[kRoot / "lock.txt"] = ""; },
         PanelWriteResult::Armed, false},
        {"no backups folder", [](FakePanel& p, auto&) { p.noFolder.insert(kBackups); },
         PanelWriteResult::BackupFailed, false},
        {"no backups folder named", [](FakePanel&, auto& r) { r.backups.clear(); },
         PanelWriteResult::BackupFailed, false},
        {"the panel's file unreadable", [](FakePanel& p, auto&) { p.unreadable.insert(kConfig); },
         PanelWriteResult::BackupFailed, false},
        {"the copy lost", [](FakePanel& p, auto&) { p.lostWrites.insert(kCopy); },
         PanelWriteResult::BackupFailed, false},
        {"the copy not written", [](FakePanel& p, auto&) { p.failing.insert(kCopy); },
         PanelWriteResult::BackupFailed, false},
        {"copy refused when asked",
         [](FakePanel& p, auto& r) {
             p.noFolder.insert(kBackups);
             r.writeWithoutBackup = [] { return false; };
         },
         PanelWriteResult::BackupFailed, false},
        {"the disk went while asked",
         [](FakePanel& p, auto& r) {
             p.noFolder.insert(kBackups);
             r.writeWithoutBackup = [&p] { return !(p.there = false); };
         },
         PanelWriteResult::DiskGone, false},
        {"read-only", [](FakePanel& p, auto&) { p.readOnly.insert(kConfig); },
         PanelWriteResult::ReadOnly, false},
        {"full disk", [](FakePanel& p, auto&) { p.failing.insert(kConfig); },
         PanelWriteResult::CannotWrite, false},
        {"unmounted during the write", [](FakePanel& p, auto&) { p.otherVolume = true; },
         PanelWriteResult::DiskGone, false},
    };
    for (const Case& c : cases) {
        FakePanel panel;
        panel.files[kConfig] = "oa-Sklad\r\n";
        PanelWriteRequest request = Request();
        c.arrange(panel, request);
        const auto before = panel.OnPanel();
        const PanelWriteOutcome out = WriteToPanel(panel, request);
        EXPECT_EQ(out.result, c.result) << c.name;
        EXPECT_EQ(panel.OnPanel(), before) << c.name;
        EXPECT_EQ(panel.files.count(kCopy) > 0, c.copyKept) << c.name;
        EXPECT_EQ(out.backup.empty(), !c.copyKept) << c.name;
    }
}

TEST(PanelWrite, WithoutACopyOnlyWhenAskedAndAnswered) {
    int asked = 0;
    FakePanel panel;
    panel.files[kConfig] = "old";
    panel.noFolder.insert(kBackups);
    PanelWriteRequest request = Request();
    request.writeWithoutBackup = [&asked] { return ++asked > 0; };
    EXPECT_EQ(WriteToPanel(panel, request).result, PanelWriteResult::Written);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(panel.files[kConfig], "new configuration\r\n");
    // Not wanted at all: nothing is copied and nothing asked.
    FakePanel plain;
    plain.files[kConfig] = "old";
    request.backup = false;
    asked = 0;
    EXPECT_EQ(WriteToPanel(plain, request).result, PanelWriteResult::Written);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(plain.FileNames(kBackups), std::vector<std::string>{});
}

// After the write, what the disk gives back decides; the clock waits for it, and
// the copy stays to go back to.
TEST(PanelWrite, AReadBackThatFailsWritesNoClock) {
    for (const bool lost : {true, false}) {
        FakePanel panel;
        panel.files[kConfig] = "oa-Sklad\r\n";
        (lost ? panel.lostWrites : panel.noReadBack).insert(kConfig);
        const PanelWriteOutcome out = WriteToPanel(panel, Request());
        EXPECT_EQ(out.result,
                  lost ? PanelWriteResult::ReadBackDiffers : PanelWriteResult::ReadBackUnreadable);
        EXPECT_EQ(out.backup, kCopy);
        EXPECT_EQ(panel.files.count(kClock), 0u);
        EXPECT_EQ(panel.files[kCopy], "oa-Sklad\r\n");
    }
    FakePanel panel;
    panel.failing.insert(kClock);
    EXPECT_EQ(WriteToPanel(panel, Request()).result, PanelWriteResult::ClockNotWritten);
    EXPECT_EQ(panel.files[kConfig], "new configuration\r\n");
}

TEST(PanelWrite, CopiesInOneSecondAndCopiesBeyondWhatIsKept) {
    FakePanel panel;
    panel.files[kConfig] = "oa-Sklad\r\n";
    const fs::path earlier = kBackups / "Sklad_1A2B-3C4D_2026-12-11_190542.ini";
    panel.files[earlier] = "earlier the same second";
    EXPECT_EQ(WriteToPanel(panel, Request()).backup,
              kBackups / "Sklad_1A2B-3C4D_2026-12-11_190542-2.ini");
    EXPECT_EQ(panel.files[earlier], "earlier the same second");

    // 25 copies of this panel and one of another: the first and the newest 20 stay.
    FakePanel full;
    full.files[kConfig] = "oa-Sklad\r\n";
    for (int day = 1; day <= 25; ++day)
        full.files[kBackups / BackupFileName({"Sklad", "1A2B-3C4D"}, {2026, 11, day, 9, 0, 0})] =
            "old";
    full.files[kBackups / "Other_1_2026-01-01_000000.ini"] = "other panel";
    const fs::path made = WriteToPanel(full, Request()).backup;
    EXPECT_TRUE(full.files.count(made));
    EXPECT_TRUE(full.files.count(kBackups / "Sklad_1A2B-3C4D_2026-11-01_090000.ini"));
    EXPECT_TRUE(full.files.count(kBackups / "Other_1_2026-01-01_000000.ini"));
    for (int day = 2; day <= 6; ++day)
        EXPECT_FALSE(full.files.count(
            kBackups / BackupFileName({"Sklad", "1A2B-3C4D"}, {2026, 11, day, 9, 0, 0})))
            << day;
    EXPECT_EQ(full.FileNames(kBackups).size(), 1u + 20u + 1u);
}

// Refused writes never push a panel's real copies out of what is kept: a full
// history stays name for name, however often a write is refused.
TEST(PanelWrite, RefusedWritesLeaveTheHistoryAsItWas) {
    FakePanel panel;
    panel.files[kConfig] = "oa-Sklad\r\n";
    for (int day = 1; day <= 21; ++day)
        panel.files[kBackups / BackupFileName({"Sklad", "1A2B-3C4D"}, {2026, 11, day, 9, 0, 0})] =
            "day " + std::to_string(day);
    const std::vector<std::string> history = panel.FileNames(kBackups);
    for (auto refuse : {&FakePanel::readOnly, &FakePanel::failing}) {
        (panel.*refuse).insert(kConfig);
        for (int attempt = 0; attempt < 25; ++attempt) {
            PanelWriteRequest request = Request();
            request.now.second = attempt;
            const PanelWriteOutcome out = WriteToPanel(panel, request);
            EXPECT_NE(out.result, PanelWriteResult::Written);
            EXPECT_TRUE(out.backup.empty());
        }
        EXPECT_EQ(panel.FileNames(kBackups), history);
        (panel.*refuse).clear();
    }
    // The write that happens makes its copy and only then prunes: the oldest
    // after the first goes.
    EXPECT_EQ(WriteToPanel(panel, Request()).result, PanelWriteResult::Written);
    EXPECT_EQ(panel.FileNames(kBackups).size(), 21u);
    EXPECT_TRUE(panel.files.count(kBackups / "Sklad_1A2B-3C4D_2026-11-01_090000.ini"));
    EXPECT_FALSE(panel.files.count(kBackups / "Sklad_1A2B-3C4D_2026-11-02_090000.ini"));
}

// The first copy is kept by its name, not its time: with the clock set back after it
// (a time zone changed, summer time ended), every later copy looks older, and still
// the first one stays while the newest 20 others are kept.
TEST(PanelWrite, TheFirstCopyOutlivesAClockSetBack) {
    FakePanel panel;
    panel.files[kConfig] = "oa-Sklad\r\nthe very first\r\n";
    EXPECT_EQ(WriteToPanel(panel, Request()).backup, kCopy);
    for (int minute = 0; minute < 30; ++minute) {
        PanelWriteRequest request = Request();
        request.now = {2026, 12, 11, 18, minute, 0}; // an hour back
        panel.files[kConfig] = "oa-Sklad\r\nwrite " + std::to_string(minute) + "\r\n";
        const PanelWriteOutcome out = WriteToPanel(panel, request);
        ASSERT_EQ(out.result, PanelWriteResult::Written);
        EXPECT_EQ(out.backup.filename().u8string().find(u8"первая"), std::u8string::npos);
    }
    EXPECT_EQ(panel.files[kCopy], "oa-Sklad\r\nthe very first\r\n");
    EXPECT_EQ(panel.FileNames(kBackups).size(), 1u + 20u);
    const std::vector<PanelCopies> listed = ListBackups(panel.FileNames(kBackups));
    ASSERT_EQ(listed.size(), 1u);
    int firsts = 0;
    for (const auto& copy : listed[0].copies) firsts += copy.first;
    EXPECT_EQ(firsts, 1);
    EXPECT_TRUE(listed[0].copies.front().first); // its time is the newest
}
