/*
 * Shows the backups dialog over the folder of copies and wires its callbacks. Comparing a copy
 * runs Compare, which first flushes the pages with UnLoad_All and then shows either the
 * differences or that the copy is unreadable. Deleting asks through the shared OK dialog. When the
 * dialog closes with OK and a path is selected, Open asks mayDiscardEdits_. It then loads the copy
 * as protected or plain by its first bytes, and the status line shows it as saved.
 */
#include "files/BackupsCommand.h"

#include "QtText.h"
#include "crypto/CryptoFile.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormBackups.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "files/FileBytes.h"
#include "files/FileCommands.h"
#include "files/FileMessages.h"
#include "rules/ConfigDiff.h"

namespace travo {

BackupsCommand::BackupsCommand(FileHost& host, FileCommands& files, QString folder,
                               std::function<bool()> mayDiscardEdits)
    : host_(host), files_(files), folder_(std::move(folder)),
      mayDiscardEdits_(std::move(mayDiscardEdits)) {}

void BackupsCommand::Show() {
    const Dialogs& d = host_.GetDialogs();
    TFormBackups& dialog = *d.backups;
    // The callbacks capture the command and the dialogs by reference and are set again on each
    // Show.
    dialog.compare = [this](const QString& path) { return Compare(path); };
    dialog.confirmDelete = [&d](const QString&, const QString& shown) {
        d.ok->SetMessages(QFromUtf8("Удалить резервную копию?"), shown, true);
        return d.Show(*d.ok) == mrOk;
    };
    dialog.deleteFailed = [&d] {
        ShowFileError(d, "Копия не удалена", "Проверьте права на запись в папку копий");
    };
    dialog.SetFolder(folder_);
    if (d.Show(dialog) != mrOk) return;
    const QString path = dialog.SelectedPath();
    if (!path.isEmpty()) Open(path);
}

int BackupsCommand::Compare(const QString& path) {
    const Dialogs& d = host_.GetDialogs();
    host_.UnLoad_All(); // the editor's configuration as it would be written
    // A copy that cannot be read or decoded comes back empty and is shown as unreadable rather
    // than as a list of differences.
    if (const auto copy = files_.ReadPanelConfiguration(path))
        d.backupChanges->ShowBackupDifferences(
            CompareConfigurations(*copy, host_.Working(), host_.CodesShown()));
    else
        d.backupChanges->ShowBackupUnreadable();
    return d.Show(*d.backupChanges);
}

void BackupsCommand::Open(const QString& path) {
    if (!mayDiscardEdits_()) return;
    // A copy holds the panel's file as it was: plain, or protected whatever its name.
    const auto head = ReadFileBytes(PathFromQ(path), 100);
    // A head that is missing or lacks the signature goes to the plain loader, which says itself
    // why it failed.
    if (head && AfterSignature(*head)) {
        // The prompt's current text is the starting key; it is passed by reference so the loader
        // can hand back the key that opened the file.
        std::string key = host_.GetDialogs().keyPrompt->FieldText();
        if (!host_.LoadProtectedFile(path, key)) return;
    } else if (!host_.LoadPlainFile(path)) {
        return;
    }
    host_.ShowOpened(path, StatusKind::Saved);
}

} // namespace travo
