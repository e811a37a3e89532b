#include "files/UsersCsvCommand.h"

#include "FileWriter.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormChanges.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "files/FileBytes.h"
#include "files/FileChooser.h"
#include "files/UsersCsv.h"
#include "rules/ConfigDiff.h"

namespace travo {
namespace {

FileRequest TableRequest() {
    FileRequest r;
    r.filters = {{QFromUtf8("Таблица CSV (*.csv)"), {"*.csv"}},
                 {QFromUtf8("Текст (*.txt)"), {"*.txt"}}};
    r.defaultSuffix = "csv";
    r.name = "users.csv";
    return r;
}

} // namespace

UsersCsvCommand::UsersCsvCommand(FileChooser& chooser, const Dialogs& dialogs,
                                 T_Command_DEVICE& working, std::function<bool()> codesShown,
                                 std::function<void()> redraw)
    : chooser_(chooser), dialogs_(dialogs), working_(working), codesShown_(std::move(codesShown)),
      redraw_(std::move(redraw)) {}

void UsersCsvCommand::ShowError(const char* message, const char* recommendation) {
    dialogs_.error->SetMessages(QFromUtf8(message), QFromUtf8(recommendation), false, true);
    dialogs_.Show(*dialogs_.error);
}

void UsersCsvCommand::Export() {
    const std::optional<QString> path = chooser_.Save(TableRequest());
    if (!path) return;
    // Codes unlock the site: they leave only when the installer shows them.
    const std::string table = ExportUsersCsv(working_, codesShown_());
    if (ReplaceFile(*path, QByteArray::fromStdString(table)) != WriteFault::None) {
        ShowError("Ошибка записи в файл - файл не может быть создан",
                  "Проверьте отсутствие запрета записи и наличие свободного места");
        return;
    }
    dialogs_.ok->SetMessages(QFromUtf8("Операция выполнена"),
                             codesShown_() ? QFromUtf8("Пользователи записаны в таблицу с кодами")
                                           : QFromUtf8("Пользователи записаны в таблицу без кодов"),
                             false);
    dialogs_.Show(*dialogs_.ok);
}

void UsersCsvCommand::Import() {
    const std::optional<QString> path = chooser_.Open(TableRequest());
    if (!path) return;
    const WholeRead read = ReadWholeFile(PathFromQ(*path), kConfigReadLimit);
    if (read.status != ReadStatus::Read) {
        ShowError("Ошибка открытия файла", "Проверьте наличие файла");
        return;
    }
    const UsersImport table = ReadUsersCsv(read.bytes, working_);
    T_Command_DEVICE after = working_;
    ApplyUsers(after, table.rows);
    dialogs_.usersImport->ShowImport(CompareConfigurations(working_, after, codesShown_()),
                                     table.refused);
    if (dialogs_.Show(*dialogs_.usersImport) != mrOk) return;
    ApplyUsers(working_, table.rows); // all at once, or nothing
    redraw_();
}

} // namespace travo
