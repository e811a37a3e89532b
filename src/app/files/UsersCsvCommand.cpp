/*
 * Exports the working configuration's users to a CSV file and imports them back with a preview.
 * Export asks for a path, builds the table and replaces the file. Import reads a file and applies
 * its rows to a copy, to show the differences and the refused rows. The working configuration is
 * changed only once that preview is confirmed.
 */
#include "files/UsersCsvCommand.h"

#include "FileWriter.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormChanges.h"
#include "files/FileBytes.h"
#include "files/FileChooser.h"
#include "files/FileMessages.h"
#include "files/UsersCsv.h"
#include "rules/ConfigDiff.h"

namespace travo {
namespace {

// Export and import share this request: a CSV and a text filter, "csv" as the default suffix and
// users.csv as the suggested name.
FileRequest TableRequest() {
    FileRequest r;
    r.filters = {{QFromUtf8("Таблица CSV (*.csv)"), {QStringLiteral("*.csv")}},
                 {QFromUtf8("Текст (*.txt)"), {QStringLiteral("*.txt")}}};
    r.defaultSuffix = QStringLiteral("csv");
    r.name = QStringLiteral("users.csv");
    return r;
}

} // namespace

UsersCsvCommand::UsersCsvCommand(FileChooser& chooser, const Dialogs& dialogs,
                                 T_Command_DEVICE& working, std::function<bool()> codesShown,
                                 std::function<void()> redraw)
    : chooser_(chooser), dialogs_(dialogs), working_(working), codesShown_(std::move(codesShown)),
      redraw_(std::move(redraw)) {}

void UsersCsvCommand::Export() {
    const std::optional<QString> path = chooser_.Save(TableRequest());
    if (!path) return;
    // Codes unlock the site: they leave only when the installer shows them.
    const std::string table = ExportUsersCsv(working_, codesShown_());
    // A failed replace has already been reported by ReportWriteFault, so the success note is
    // skipped.
    if (!ReportWriteFault(dialogs_, ReplaceFile(*path, QByteArray::fromStdString(table)))) return;
    ShowDone(dialogs_, codesShown_() ? QFromUtf8("Пользователи записаны в таблицу с кодами")
                                     : QFromUtf8("Пользователи записаны в таблицу без кодов"));
}

void UsersCsvCommand::Import() {
    const std::optional<QString> path = chooser_.Open(TableRequest());
    if (!path) return;
    // Any read status but Read ends in the open-error dialog, and nothing is applied.
    const WholeRead read = ReadWholeFile(PathFromQ(*path), kConfigReadLimit);
    if (read.status != ReadStatus::Read) {
        ShowOpenError(dialogs_);
        return;
    }
    const UsersImport table = ReadUsersCsv(read.bytes, working_);
    // The copy lets the preview compare before and after without touching the working
    // configuration, so a cancelled dialog leaves it as it was.
    T_Command_DEVICE after = working_;
    ApplyUsers(after, table.rows);
    dialogs_.usersImport->ShowImport(CompareConfigurations(working_, after, codesShown_()),
                                     table.refused);
    if (dialogs_.Show(*dialogs_.usersImport) != mrOk) return;
    ApplyUsers(working_, table.rows); // all at once, or nothing
    redraw_();
}

} // namespace travo
