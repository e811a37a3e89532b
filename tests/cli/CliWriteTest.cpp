// travo4gsm-cli write and disks, run in this process over a panel's disk that is
// a folder of the test's: every exit code of the guarded write, and the panel's
// files byte for byte after each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Cli.h"
#include "PanelFiles.h"
#include "SafeFile.h"
#include "TempDir.h"
#include "files/ConfigLoad.h"
#include "files/FileBytes.h"
#include "model/Device.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"

using namespace travo;
namespace fs = std::filesystem;

namespace {

// Reads in binary so the "\r\n" endings survive and comparisons are byte for byte.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    // Keys are paths relative to the folder in an ordered map, so two snapshots of the panel
    // compare with == and a changed, added or removed file shows.
    std::map<std::string, std::string> files;
    // Only regular files are kept; folders are walked but not listed.
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file())
            files[e.path().lexically_relative(folder).string()] = Read(e.path());
    }
    return files;
}

// One removable disk, a folder of the test's, that can go away.
class FolderPanel : public cli::PanelSystem {
public:
    explicit FolderPanel(fs::path root, fs::path backups)
        : root_(std::move(root)), backups_(std::move(backups)) {}
    std::vector<Disk> RemovableDisks() override {
        // After Gone the list is empty, so a write finds no disk and exits 69.
        if (!io_.there) return {};
        // One disk: its path, the label "PANEL", and the root with its volume, or 0 when VolumeOf
        // has none; "disks" prints this as path, label and "removable" split by tabs.
        return {{root_.string(), "PANEL", {root_, VolumeOf(root_).value_or(0)}}};
    }
    PanelIo& Io() override { return io_; }
    fs::path BackupFolder() override { return backups_; }
    // A fixed clock makes each backup name known in advance: this stamp becomes
    // "2026-12-11_190542".
    Stamp Now() override { return {2026, 12, 11, 19, 5, 42}; }
    void Gone() { io_.there = false; }

private:
    struct FolderIo : PanelFiles {
        bool there = true;
        bool StillThere(const PanelDisk& disk) override {
            // Both the flag and an unchanged volume must hold for the disk to count as still
            // there.
            return there && VolumeOf(disk.root) == disk.volume;
        }
        // A fixed serial; it appears in each backup name and is what "backups --panel" matches.
        std::string DiskSerial(const PanelDisk&) override { return "1A2B-3C4D"; }
    };
    fs::path root_, backups_;
    FolderIo io_;
};

struct Result {
    int code;
    std::string out, err;
};

Result Write(cli::PanelSystem* panel, std::vector<std::string> args) {
    std::ostringstream out, err;
    // Runs the CLI in this process and captures both streams; a null panel stands for a build with
    // no disk access.
    const int code = cli::Run(args, out, err, nullptr, panel);
    return {code, out.str(), err.str()};
}

std::string CleanConfiguration() {
    T_Command_DEVICE d;
    d.Reset();
    // After Reset plus a key the check finds no fault, so this text is a write that succeeds.
    d.SetCryptoKey("site key"); // the defaults lack only a key
    return WriteConfigText(d);
}

// What the panel gets: the configuration as the editor stores it.
std::string Stored(const std::string& text) {
    T_Command_DEVICE d;
    LoadConfigText(d, text);
    ApplyUnloadRules(d);
    return WriteConfigText(d);
}

} // namespace

TEST(CliWrite, ACleanWriteLeavesTheFilesAndSaysWhereTheCopyIs) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "panel");
    const fs::path panel = dir.Path() / "panel";
    // The old config's line is what gives the backup copy its "Sklad" name.
    std::ofstream(panel / "config.ini", std::ios::binary) << "oa-Sklad\r\n";
    FolderPanel disks(panel, dir.Path() / "backups");
    const std::string file = dir.Write("site.ini", CleanConfiguration());
    // The trailing slash after the panel path is still taken as that disk.
    const Result r = Write(&disks, {"write", file, "--to", panel.string() + "/"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Name, disk serial, stamp, and "первая" since it is this panel's first copy.
    const fs::path copy =
        dir.Path() / "backups" / PathFromUtf8("Sklad_1A2B-3C4D_2026-12-11_190542_первая.ini");
    const std::u8string said = copy.u8string(); // the CLI says paths in UTF-8
    EXPECT_EQ(r.out, std::string(said.begin(), said.end()) + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Read(copy), "oa-Sklad\r\n");
    EXPECT_EQ(Read(panel / "config.ini"), Stored(CleanConfiguration()));
    EXPECT_EQ(Read(panel / "clock.txt"), "TRAVO 4GSM clock file");
    // Just the new config.ini and clock.txt: nothing else is left on the panel.
    EXPECT_EQ(Files(panel).size(), 2u);

    const Result listed = Write(&disks, {"disks"});
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.out, panel.string() + "\tPANEL\tremovable\n");
}

TEST(CliWrite, EveryRefusalHasItsCodeAndLeavesThePanel) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir, FolderPanel&)> arrange;
        std::vector<std::string> extra;
        int code;
        const char* errHas;
    } const cases[] = {
        {"faults", {}, {"--faulty"}, 65, "nothing written"},
        {"not a removable disk", {}, {"--to-other"}, 69, "is no removable disk"},
        {"disk gone", [](const fs::path&, FolderPanel& p) { p.Gone(); }, {}, 69, "removable"},
        {"armed",
         [](const fs::path& d, FolderPanel&) { std::ofstream(d / "panel" / "lock.txt") << ""; },
         {},
         77,
         "armed"},
        {"no copy can be kept",
         [](const fs::path& d, FolderPanel&) { std::ofstream(d / "backups") << "a file"; },
         {},
         73,
         "--no-backup"},
        {"read-only config.ini",
         [](const fs::path& d, FolderPanel&) {
             // With only owner_read the CLI must refuse with 73 and leave the panel as it was.
             fs::permissions(d / "panel" / "config.ini", fs::perms::owner_read);
         },
         {},
         73,
         "read-only"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path panel = dir.Path() / "panel";
        fs::create_directory(panel);
        std::ofstream(panel / "config.ini", std::ios::binary) << "oa-Sklad\r\n";
        FolderPanel disks(panel, dir.Path() / "backups");
        // Arranged before the snapshot, so files the case adds, such as lock.txt, are part of
        // "before".
        if (c.arrange) c.arrange(dir.Path(), disks);
        const auto before = Files(panel);
        // The extra entries only steer the test and are never passed to the CLI.
        const bool faulty = !c.extra.empty() && c.extra[0] == "--faulty";
        const bool other = !c.extra.empty() && c.extra[0] == "--to-other";
        T_Command_DEVICE defaults;
        // Without a key the check fails, giving 65 and an error listing faults by section.
        defaults.Reset(); // no key: the check refuses it
        const std::string file =
            dir.Write("site.ini", faulty ? WriteConfigText(defaults) : CleanConfiguration());
        const Result r =
            Write(&disks, {"write", file, "--to", other ? dir.Path().string() : panel.string()});
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << c.name << ": " << r.err;
        // Each refusal must leave every panel file unchanged.
        EXPECT_EQ(Files(panel), before) << c.name;
        if (faulty) {
            EXPECT_NE(r.err.find("Общие\t"), std::string::npos) << r.err;
        }
        // Restores write access so the next case and the temp folder's cleanup can go on.
        fs::permissions(panel / "config.ini", fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(CliWrite, WithoutACopyOnlyWhenAskedAndWithoutDisksNoWrite) {
    test::TempDir dir;
    const fs::path panel = dir.Path() / "panel";
    fs::create_directory(panel);
    std::ofstream(panel / "config.ini") << "old";
    // A file at the backups path blocks any copy; without --no-backup this is the 73 refusal.
    std::ofstream(dir.Path() / "backups") << "a file where the folder should be";
    FolderPanel disks(panel, dir.Path() / "backups");
    const std::string file = dir.Write("site.ini", CleanConfiguration());
    const Result r = Write(&disks, {"write", file, "--to", panel.string(), "--no-backup"});
    EXPECT_EQ(r.code, 0) << r.err;
    // No copy was made, so no path is printed.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Read(panel / "config.ini"), Stored(CleanConfiguration()));

    // A build that cannot reach the disks says so; usage faults are usage faults.
    EXPECT_EQ(Write(nullptr, {"write", file, "--to", panel.string()}).code, 69);
    // Both commands need disks; with no panel system they exit 69.
    EXPECT_EQ(Write(nullptr, {"disks"}).code, 69);
    // Missing "--to", a "--to" with no value and extra words are usage faults, 64, ahead of any
    // disk access.
    EXPECT_EQ(Write(&disks, {"write", file}).code, 64);
    EXPECT_EQ(Write(&disks, {"write", file, "--to"}).code, 64);
    EXPECT_EQ(Write(&disks, {"disks", "extra"}).code, 64);
}

// What each write kept is listed by backups, newest first, the panel's first copy
// marked; --panel takes the identifier in any form, or the alias.
TEST(CliWrite, BackupsListsWhatTheWritesKept) {
    test::TempDir dir;
    const fs::path panel = dir.Path() / "panel";
    fs::create_directory(panel);
    std::ofstream(panel / "config.ini") << "oa-Sklad\r\n";
    const fs::path backups = dir.Path() / "backups";
    FolderPanel disks(panel, backups);
    const std::string file = dir.Write("site.ini", CleanConfiguration());
    // Before any write there is no backups folder, and listing it gives empty output.
    EXPECT_EQ(Write(&disks, {"backups"}).out, ""); // none yet, and no folder: no fault
    ASSERT_EQ(Write(&disks, {"write", file, "--to", panel.string()}).code, 0);
    // Same fixed clock, so the copy's stamp matches the first; the copy is of what the first write
    // left.
    ASSERT_EQ(Write(&disks, {"write", file, "--to", panel.string()}).code, 0);
    // A file that is not a copy must be skipped by the listing.
    std::ofstream(backups / "notes.txt") << "not a copy";
    const Result listed = Write(&disks, {"backups"});
    EXPECT_EQ(listed.code, 0);
    const auto utf8 = [](const fs::path& path) {
        const std::u8string name = path.u8string();
        return std::string(name.begin(), name.end());
    };
    const std::string first =
        utf8(backups / PathFromUtf8("Sklad_1A2B-3C4D_2026-12-11_190542_первая.ini"));
    // The second write's copy is of what the first wrote, which names no device: a
    // panel of its own by the placeholder name.
    const std::string second =
        utf8(backups / PathFromUtf8("без-имени_1A2B-3C4D_2026-12-11_190542_первая.ini"));
    // Each name counts as a panel of its own, so both copies are marked "first".
    EXPECT_EQ(listed.out, "Sklad\t1A2B-3C4D\t2026-12-11 19:05:42\tfirst\t" + first + "\n" +
                              "без-имени\t1A2B-3C4D\t2026-12-11 19:05:42\tfirst\t" + second + "\n");
    EXPECT_EQ(listed.out.find("notes.txt"), std::string::npos);
    // The serial matches lowercase and without the dash as well as in its printed form.
    for (const std::string id : {"1a2b3c4d", "1A2B-3C4D"})
        EXPECT_EQ(Write(&disks, {"backups", "--panel", id}).out, listed.out) << id;
    // The alias picks out only the copies named "Sklad".
    EXPECT_EQ(Write(&disks, {"backups", "--panel", "Sklad"}).out,
              "Sklad\t1A2B-3C4D\t2026-12-11 19:05:42\tfirst\t" + first + "\n");
    // An identifier no copy has gives empty output, not an error.
    EXPECT_EQ(Write(&disks, {"backups", "--panel", "FFFF"}).out, "");
    EXPECT_EQ(Write(&disks, {"backups", "extra"}).code, 64);
    // A "--panel" with no value is a usage fault, as is an extra word.
    EXPECT_EQ(Write(&disks, {"backups", "--panel"}).code, 64);
}
