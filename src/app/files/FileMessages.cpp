#include "files/FileMessages.h"

#include "FileWriter.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"

namespace travo {

void ShowFileError(const Dialogs& dialogs, const char* message, const char* recommendation) {
    dialogs.error->SetMessages(QFromUtf8(message), QFromUtf8(recommendation), false, true);
    dialogs.Show(*dialogs.error);
}

void ShowOpenError(const Dialogs& dialogs) {
    ShowFileError(dialogs, "Ошибка открытия файла", "Проверьте наличие файла");
}

void ShowDone(const Dialogs& dialogs, const QString& secondLine) {
    dialogs.ok->SetMessages(QFromUtf8("Операция выполнена"), secondLine, false);
    dialogs.Show(*dialogs.ok);
}

bool ReportWriteFault(const Dialogs& dialogs, WriteFault fault) {
    switch (fault) {
    case WriteFault::None: return true;
    case WriteFault::ReadOnly:
        ShowFileError(dialogs, "Ошибка записи в файл - файл не может быть записан",
                      "Проверьте отсутствие запрета записи");
        return false;
    case WriteFault::CannotCreate:
    case WriteFault::CannotWrite: break;
    }
    ShowFileError(dialogs, "Ошибка записи в файл - файл не может быть создан",
                  "Проверьте отсутствие запрета записи и наличие свободного места");
    return false;
}

} // namespace travo
