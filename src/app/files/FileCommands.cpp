#include "files/FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "FileWriter.h"
#include "QtText.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"
#include "dialogs/Dialogs.h"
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
#include "files/Settings.h"
#include "model/Device.h"
#include "rules/ConfigDiff.h"
#include "rules/TypeRules.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"

namespace travo {
namespace {

const QByteArray kClockText = QByteArrayLiteral("TRAVO 4GSM clock file");

FileFilter Filter(const char* description, QStringList patterns) {
    return {QFromUtf8(description), std::move(patterns)};
}

FileRequest OpenRequest() {
    FileRequest r;
    r.filters = {
        Filter("Конфигурация прибора (*.ini)", {"*.ini"}),
        Filter("Конфигурация GSM-прибора (*.gsm)", {"*.gsm"}),
        Filter("Шифрованная конфигурация (*.cry)", {"*.cry"}),
        Filter("Все поддерживаемые форматы (*.ini, *.gsm, *.cry)", {"*.ini", "*.gsm", "*.cry"})};
    r.selectedFilter = 3;
    r.defaultSuffix = "ini";
    return r;
}

FileRequest SaveRequest() {
    FileRequest r;
    // No protected files: the program writes plain text only, whatever the name.
    r.filters = {Filter("Конфигурация прибора (*.ini)", {"*.ini"}),
                 Filter("Конфигурация GSM-прибора (*.gsm)", {"*.gsm"}),
                 Filter("Все поддерживаемые форматы (*.ini, *.gsm)", {"*.ini", "*.gsm"})};
    r.selectedFilter = 0;
    r.defaultSuffix = "ini";
    return r;
}

} // namespace

FileCommands::FileCommands(FileHost& host, FileChooser& chooser, TFormLogicalDisks& disks,
                           QString backups, Clock clock)
    : host_(host), chooser_(chooser), disks_(disks), backups_(std::move(backups)),
      clock_(std::move(clock)), writes_(FileWrites::Real()) {}

FileWrites FileWrites::Real() {
    return {[](const QString& path, const QByteArray& bytes) { return ReplaceFile(path, bytes); },
            [](const QString& path, const QByteArray& expected) {
                return CheckWritten(path, expected);
            }};
}

QByteArray FileCommands::ConfigurationText() {
    return QByteArray::fromStdString(WriteConfigText(host_.Working()));
}

std::optional<T_Command_DEVICE> FileCommands::ReadPanelConfiguration(const QString& config) {
    const WholeRead read = ReadWholeFile(PathFromQ(config), kConfigReadLimit);
    if (read.status != ReadStatus::Read) return std::nullopt;
    std::string text = read.bytes;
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
    if (!HoldsConfiguration(text)) return std::nullopt;
    T_Command_DEVICE panel;
    LoadConfigText(panel, std::move(text));
    // As the editor would store it: what the type rules decide (a locked time, say)
    // is no change the installer makes.
    ApplyUnloadRules(panel);
    return panel;
}

bool FileCommands::ConfirmChanges(const QString& config) {
    if (!QFileInfo::exists(config)) return true;
    const Dialogs& d = host_.GetDialogs();
    if (const auto panel = ReadPanelConfiguration(config))
        d.changes->ShowDifferences(
            CompareConfigurations(*panel, host_.Working(), host_.CodesShown()));
    else
        d.changes->ShowUnreadable();
    return d.Show(*d.changes) == mrOk;
}

void FileCommands::OpenFileDirectly() {
    const std::optional<QString> path = chooser_.Open(OpenRequest());
    if (!path) return;
    if (QFileInfo(*path).suffix().compare("cry", Qt::CaseInsensitive) == 0) {
        std::string key = host_.GetDialogs().keyPrompt->FieldText();
        if (!host_.LoadProtectedFile(*path, key)) return;
    } else if (!host_.LoadPlainFile(*path)) {
        ShowOpenError(host_.GetDialogs());
        return;
    }
    host_.ShowOpened(*path, StatusKind::Saved);
}

bool FileCommands::B_SaveClick() {
    host_.UnLoad_All();
    if (!host_.Check_All(false)) return false;
    const QByteArray text = ConfigurationText();
    const TParamWork& settings = host_.CurrentSettings();
    FileRequest request = SaveRequest();
    // In list mode the save folder is offered first, once; it stays for the run.
    if (settings.ListModeOpenSave && saveFolder_.isEmpty())
        saveFolder_ = QFromPath(settings.ListPathSave);
    request.folder = saveFolder_;
    request.name = settings.MaskMode ? QFromCp1251(MakeMaskFileName(settings, {}, {}))
                                     : QStringLiteral("config.ini");
    const std::optional<QString> path = chooser_.Save(request);
    if (!path) return false;
    if (!ReportWriteFault(host_.GetDialogs(), writes_.replace(*path, text))) return false;
    host_.ConfigurationStored();
    ShowDone(host_.GetDialogs(), QFromUtf8("Конфигурация сохранена"));
    return true;
}

bool FileCommands::B_SaveToDeviceClick() {
    host_.UnLoad_All();
    if (!host_.Check_All(false)) return false;
    const Dialogs& d = host_.GetDialogs();
    if (d.Show(disks_) != mrOk) return false;
    const QString root = disks_.SelectedDiskLetter();
    if (root.isEmpty()) return false;
    const QByteArray text = ConfigurationText();
    const QString config = root + "config.ini";
    if (!ConfirmChanges(config)) return false;

    // What the panel had, kept on this workstation before it is replaced.
    const bool hadConfig = QFileInfo::exists(config);
    const bool backedUp = !hadConfig || !BackUpFile(config, backups_, "config", clock_()).isEmpty();
    if (!ReportWriteFault(host_.GetDialogs(), writes_.replace(config, text))) return false;
    switch (writes_.check(config, text)) {
    case ReadBack::Same: break;
    case ReadBack::Differs:
        ShowFileError(host_.GetDialogs(),
                      "Ошибка проверки записи - файл в устройстве отличается от записанного",
                      "Повторите запись; если ошибка повторится, проверьте устройство");
        return false;
    case ReadBack::Unreadable: ShowOpenError(host_.GetDialogs()); return false;
    }
    const bool clockWritten = writes_.replace(root + "clock.txt", kClockText) == WriteFault::None;

    QString result =
        clockWritten ? QFromUtf8("Файлы успешно записаны в устройство")
                     : QFromUtf8("Конфигурация записана в устройство, файл clock.txt не записан");
    if (!backedUp) result += QFromUtf8(" (копия прежней конфигурации не сохранена)");
    host_.ConfigurationStored();
    ShowDone(host_.GetDialogs(), result);
    return true;
}

} // namespace travo
