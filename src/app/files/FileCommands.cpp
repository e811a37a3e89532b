/*
 * Carries out the file commands: opening a configuration through the chooser, saving it to a
 * chosen file, and writing it onto a panel disk. Both saves first pull the pages into the working
 * configuration with UnLoad_All and stop if Check_All fails. The bytes are the plain configuration
 * text, or, for a .cry name, the configuration enciphered under its own key. Writes and read-backs
 * go through writes_, which Real fills with the actual file operations and SetWrites can replace.
 * PanelAccess routes paths directly in the disk root to writes_ and all others to the base file
 * operations.
 */
#include "files/FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "FileWriter.h"
#include "QtText.h"
#include "SystemPanelIo.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormBackupQuestion.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "files/ConfigLoad.h"
#include "files/FileBytes.h"
#include "files/FileChooser.h"
#include "files/FileMessages.h"
#include "files/MaskFileName.h"
#include "files/PanelWrite.h"
#include "files/ProtectedSave.h"
#include "files/Settings.h"
#include "model/Device.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"

namespace travo {
namespace {

FileFilter Filter(const char* description, QStringList patterns) {
    return {QFromUtf8(description), std::move(patterns)};
}

// The configuration files' types, in the order the dialogs list them.
constexpr int kProtectedFilter = 2, kAnyConfigurationFilter = 3;

FileRequest ConfigurationRequest(int selectedFilter) {
    FileRequest r;
    // Each description already names its patterns; the chooser appends the patterns again in Qt's
    // syntax, hidden from view.
    r.filters = {
        Filter("Конфигурация прибора (*.ini)", {QStringLiteral("*.ini")}),
        Filter("Конфигурация GSM-прибора (*.gsm)", {QStringLiteral("*.gsm")}),
        Filter("Шифрованная конфигурация (*.cry)", {QStringLiteral("*.cry")}),
        Filter("Все поддерживаемые форматы (*.ini, *.gsm, *.cry)",
               {QStringLiteral("*.ini"), QStringLiteral("*.gsm"), QStringLiteral("*.cry")})};
    r.selectedFilter = selectedFilter;
    // The suffix given to a name typed without one; B_SaveClick switches it to cry for a protected
    // configuration.
    r.defaultSuffix = QStringLiteral("ini");
    return r;
}

FileRequest OpenRequest() {
    // Opening starts on the combined filter, so all three kinds are listed at once.
    return ConfigurationRequest(kAnyConfigurationFilter);
}

// A name ending in .cry is saved protected, whichever filter showed it.
FileRequest SaveRequest() {
    return ConfigurationRequest(0);
}

} // namespace

bool IsProtectedName(const QString& path) {
    // QFileInfo::suffix is the text after the last dot, so "a.b.CRY" counts as protected and
    // "a.cry.ini" does not.
    return QFileInfo(path).suffix().compare(u"cry", Qt::CaseInsensitive) == 0;
}

namespace {

// The panel's side of the system; the files on the panel's disk are written and read
// back as the commands were given (the copies kept on this workstation are not).
class PanelAccess : public SystemPanelIo {
public:
    PanelAccess(DriveList& drives, const FileWrites& writes, std::filesystem::path root)
        : SystemPanelIo(drives), writes_(writes), root_(std::move(root)) {}
    WriteFault Replace(const std::filesystem::path& path, const std::string& bytes,
                       std::optional<std::uint64_t> volume) override {
        // Paths outside the panel's root, such as the backup copies on this workstation, bypass
        // writes_ and use the base class's own file operations.
        if (!OnPanel(path)) return PanelFiles::Replace(path, bytes, volume);
        return writes_.replace(QFromPath(path), QByteArray::fromStdString(bytes), volume);
    }
    ReadBack ReadBackFromDisk(const std::filesystem::path& path,
                              const std::string& expected) override {
        if (!OnPanel(path)) return PanelFiles::ReadBackFromDisk(path, expected);
        return writes_.check(QFromPath(path), QByteArray::fromStdString(expected));
    }

private:
    bool OnPanel(const std::filesystem::path& path) const {
        // Appending "" gives the parent a trailing separator, so it can equal root_, which
        // B_SaveToDeviceClick builds the same way. Only files directly in the root match; a file
        // in a subfolder does not.
        return path.parent_path() / "" == root_;
    }
    const FileWrites& writes_;
    std::filesystem::path root_;
};

Stamp StampOf(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    // Calendar fields of the clock's reading, with month and day counted from 1 as QDate gives
    // them.
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

} // namespace

// writes_ starts as the real file operations; tests replace them with SetWrites after
// construction.
FileCommands::FileCommands(FileHost& host, FileChooser& chooser, TFormLogicalDisks& disks,
                           DriveList& drives, QString backups, Clock clock)
    : host_(host), chooser_(chooser), disks_(disks), drives_(drives), backups_(std::move(backups)),
      clock_(std::move(clock)), writes_(FileWrites::Real()) {}

FileWrites FileWrites::Real() {
    return {[](const QString& path, const QByteArray& bytes, std::optional<std::uint64_t> volume) {
                return ReplaceFile(path, bytes, ReplaceOptions{volume, {}});
            },
            [](const QString& path, const QByteArray& expected) {
                return CheckWritten(path, expected);
            }};
}

QByteArray FileCommands::ConfigurationText() {
    return QByteArray::fromStdString(WriteConfigText(host_.Working()));
}

std::optional<QByteArray> FileCommands::ProtectedText() {
    const T_Command_DEVICE& device = host_.Working();
    // The key is the one stored in the configuration itself; random_ feeds the encipherment.
    const ProtectedFile file = ProtectConfiguration(device, device.GetCryptoKey(), random_);
    switch (file.fault) {
    case ProtectFault::None: return QByteArray::fromStdString(file.bytes);
    case ProtectFault::NoKey:
        ShowFileError(host_.GetDialogs(), "Не задан ключ шифрования файла конфигурации",
                      "Шифрованный файл сохраняется под ключом со страницы \"Общие\": задайте "
                      "его или сохраните файл без шифрования (*.ini)");
        // After the error box, the Common page's key field is brought forward for the installer to
        // fill.
        host_.ShowFileKey(); // "Исправить" leads to the field to fix
        return std::nullopt;
    case ProtectFault::TooLarge:
        ShowFileError(host_.GetDialogs(), "Конфигурация слишком велика для шифрованного файла",
                      "Сохраните её без шифрования (*.ini)");
        return std::nullopt;
    }
    // A fault value outside the listed cases saves nothing.
    return std::nullopt;
}

std::optional<T_Command_DEVICE> FileCommands::ReadPanelConfiguration(const QString& config) {
    // Any read status but Read gives no configuration.
    const WholeRead read = ReadWholeFile(PathFromQ(config), kConfigReadLimit);
    if (read.status != ReadStatus::Read) return std::nullopt;
    std::string text = read.bytes;
    // A signed file is tried with the working configuration's key first, then with the key last
    // typed at the prompt. The first key that decodes replaces text with its payload; if neither
    // does, the result is empty.
    if (AfterSignature(text)) {
        const std::string keys[] = {host_.Working().GetCryptoKey(),
                                    host_.GetDialogs().keyPrompt->LastFileKey()};
        const auto opens = std::find_if(std::begin(keys), std::end(keys), [&](const auto& key) {
            CryptoResult r = DecodeCryptoBytes(read.bytes, ExpandKeyText(key));
            if (r.code == CryptoRead) text = std::move(r.payload);
            return r.code == CryptoRead;
        });
        if (opens == std::end(keys)) return std::nullopt;
    }
    text = JoinLines(SplitLines(text));
    // Text that fails HoldsConfiguration gives nothing, so callers show the file as unreadable.
    if (!HoldsConfiguration(text)) return std::nullopt;
    T_Command_DEVICE panel;
    LoadConfigText(panel, std::move(text));
    // As the editor would store it: what the type rules decide (a locked time, say)
    // is no change the installer makes.
    ApplyUnloadRules(panel);
    return panel;
}

bool FileCommands::ConfirmChanges(const QString& config) {
    // With no config.ini on the disk there is nothing to compare, and writing goes on without the
    // dialog.
    if (!QFileInfo::exists(config)) return true;
    const Dialogs& d = host_.GetDialogs();
    if (const auto panel = ReadPanelConfiguration(config))
        d.changes->ShowDifferences(
            CompareConfigurations(*panel, host_.Working(), host_.CodesShown()));
    else
        d.changes->ShowUnreadable();
    // The same dialog either lists the differences or reports an unreadable file; only OK
    // continues.
    return d.Show(*d.changes) == mrOk;
}

void FileCommands::OpenFileDirectly() {
    const std::optional<QString> path = chooser_.Open(OpenRequest());
    if (!path) return;
    // The kind is decided by the chosen name's suffix, whereas a backup copy is judged by its
    // bytes.
    if (IsProtectedName(*path)) {
        // The prompt's current text is the starting key; the loader may replace it with the key
        // that opened the file.
        std::string key = host_.GetDialogs().keyPrompt->FieldText();
        if (!host_.LoadProtectedFile(*path, key)) return;
    } else if (!host_.LoadPlainFile(*path)) {
        return;
    }
    host_.ShowOpened(*path, StatusKind::Saved);
}

bool FileCommands::B_SaveClick() {
    // Flushes the pages into Working() before validation and before the text is built from it.
    host_.UnLoad_All();
    if (!host_.Check_All(false)) return false;
    // The plain text is built before the dialog even if a .cry name is chosen later; ProtectedText
    // then builds its own bytes.
    const QByteArray text = ConfigurationText();
    const TParamWork& settings = host_.CurrentSettings();
    FileRequest request = SaveRequest();
    // In list mode the save folder is offered first, once; it stays for the run.
    if (settings.ListModeOpenSave && saveFolder_.isEmpty())
        saveFolder_ = QFromPath(settings.ListPathSave);
    request.folder = saveFolder_;
    // In mask mode the name comes from the settings' mask, converted with QFromCp1251; otherwise
    // config.ini is offered.
    request.name = settings.MaskMode ? QFromCp1251(MakeMaskFileName(settings, {}, {}))
                                     : QStringLiteral("config.ini");
    if (host_.OpenedProtected()) {
        // A protected file's codes are not offered to be saved in the clear by one Enter.
        request.name = QFileInfo(request.name).completeBaseName() + QStringLiteral(".cry");
        request.selectedFilter = kProtectedFilter;
        request.defaultSuffix = QStringLiteral("cry");
    }
    const std::optional<QString> path = chooser_.Save(request);
    if (!path) return false;
    // The chosen name, not the selected filter, decides the format, so a .cry name typed under the
    // .ini filter is still enciphered.
    const std::optional<QByteArray> bytes = IsProtectedName(*path) ? ProtectedText() : text;
    if (!bytes) return false;
    // No volume is required here; a write fault is reported and the configuration is not marked
    // stored.
    if (!ReportWriteFault(host_.GetDialogs(), writes_.replace(*path, *bytes, std::nullopt)))
        return false;
    host_.ConfigurationStored();
    ShowDone(host_.GetDialogs(), QFromUtf8("Конфигурация сохранена"));
    return true;
}

bool FileCommands::B_SaveToDeviceClick() {
    host_.UnLoad_All();
    if (!host_.Check_All(false)) return false;
    const Dialogs& d = host_.GetDialogs();
    // The disk dialog must be confirmed and must yield a disk before anything is checked or
    // written.
    if (d.Show(disks_) != mrOk) return false;
    const std::optional<PanelDisk> disk = disks_.SelectedDisk();
    if (!disk) return false;
    // The root with a trailing separator, matching the comparison in PanelAccess::OnPanel.
    PanelAccess panel(drives_, writes_, disk->root / "");
    // An armed panel or a disk gone is said at once, before the list of changes.
    if (const PanelWriteResult refused = CheckPanel(panel, *disk);
        refused != PanelWriteResult::Written)
        return ReportPanelWrite(d, {refused, {}});
    const QByteArray text = ConfigurationText();
    // Differences are taken against config.ini in the disk root, after the text was built.
    if (!ConfirmChanges(QFromPath(disk->root / "config.ini"))) return false;

    PanelWriteRequest request;
    request.disk = *disk;
    request.text = text.toStdString();
    request.backups = PathFromQ(backups_);
    request.now = StampOf(clock_());
    // Asked from WriteToPanel; true lets the write go on without a copy kept in backups_.
    request.writeWithoutBackup = [this, &d] {
        d.backupQuestion->SetFolder(backups_);
        return d.Show(*d.backupQuestion) == mrOk;
    };
    const PanelWriteOutcome outcome = WriteToPanel(panel, request);
    // A configuration written while the clock was not written still counts as stored. Any other
    // result leaves it unstored, and the outcome is reported either way.
    const bool written = outcome.result == PanelWriteResult::Written ||
                         outcome.result == PanelWriteResult::ClockNotWritten;
    if (written) host_.ConfigurationStored();
    ReportPanelWrite(d, outcome);
    return written;
}

} // namespace travo
