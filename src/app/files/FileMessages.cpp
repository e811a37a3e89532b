/*
 * Turns the outcomes of the file operations into the error and success dialogs. Each Report
 * function maps one result value to a pair of messages, shows them through Dialogs::Show and
 * returns whether the operation counts as done, so a caller can stop on false. Panel write results
 * that are plain file faults reuse ReportWriteFault's wording. The two read-back results also add
 * where the panel's previous configuration was kept.
 */
#include "files/FileMessages.h"

#include <QDir>

#include "FileWriter.h"
#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "files/PanelWrite.h"

namespace travo {

// Both texts are UTF-8 literals converted for the error dialog, which is filled first and only
// then shown.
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

// ReadOnly alone has its own wording. The other four values break out of the switch to the shared
// "cannot be created" message below.
bool ReportWriteFault(const Dialogs& dialogs, WriteFault fault) {
    switch (fault) {
    case WriteFault::None: return true;
    case WriteFault::ReadOnly:
        ShowFileError(dialogs, "Ошибка записи в файл - файл не может быть записан",
                      "Проверьте отсутствие запрета записи");
        return false;
    case WriteFault::NotRegular:
    case WriteFault::CannotCreate:
    case WriteFault::CannotWrite:
    case WriteFault::OtherVolume: break;
    }
    ShowFileError(dialogs, "Ошибка записи в файл - файл не может быть создан",
                  "Проверьте отсутствие запрета записи и наличие свободного места");
    return false;
}

namespace {

// Where the panel's previous configuration is, for a write that went wrong.
QString KeptCopy(const PanelWriteOutcome& outcome) {
    // With no backup path nothing is appended, and the recommendation stands alone.
    if (outcome.backup.empty()) return {};
    // The path is shown with the platform's separators, set apart from the recommendation by a
    // carriage return.
    return QFromUtf8("\rПрежняя конфигурация: ") +
           QDir::toNativeSeparators(QFromPath(outcome.backup));
}

void ShowPanelError(const Dialogs& dialogs, const char* message, const QString& recommendation) {
    dialogs.error->SetMessages(QFromUtf8(message), recommendation, false, true);
    dialogs.Show(*dialogs.error);
}

} // namespace

// Written and ClockNotWritten both count as success, because the configuration itself reached the
// panel; only the missing clock file changes the message.
bool ReportPanelWrite(const Dialogs& dialogs, const PanelWriteOutcome& outcome) {
    switch (outcome.result) {
    case PanelWriteResult::Written:
        ShowDone(dialogs, QFromUtf8("Файлы успешно записаны в устройство"));
        return true;
    case PanelWriteResult::ClockNotWritten:
        ShowDone(dialogs,
                 QFromUtf8("Конфигурация записана в устройство, файл clock.txt не записан"));
        return true;
    case PanelWriteResult::DiskGone:
        ShowPanelError(dialogs, "Диск устройства недоступен - запись не выполнена",
                       QFromUtf8("Подключите устройство и выберите его диск снова"));
        return false;
    case PanelWriteResult::Armed:
        ShowPanelError(dialogs,
                       "Прибор находится во взятом состоянии, запись конфигурации невозможна",
                       QFromUtf8("Для изменения параметров работы прибора необходимо снять его "
                                 "с охраны"));
        return false;
    case PanelWriteResult::BackupFailed:
        ShowPanelError(dialogs, "Копия конфигурации прибора не сохранена - запись не выполнена",
                       QFromUtf8("Проверьте доступ к папке копий"));
        return false;
    // These two file faults borrow ReportWriteFault's messages. Its return value is ignored
    // because both cases are failures either way.
    case PanelWriteResult::ReadOnly: ReportWriteFault(dialogs, WriteFault::ReadOnly); return false;
    case PanelWriteResult::CannotWrite:
        ReportWriteFault(dialogs, WriteFault::CannotWrite);
        return false;
    // Only the two read-back results append the kept copy's location, through KeptCopy.
    case PanelWriteResult::ReadBackDiffers:
        ShowPanelError(dialogs,
                       "Ошибка проверки записи - файл в устройстве отличается от записанного",
                       QFromUtf8("Повторите запись; если ошибка повторится, проверьте устройство") +
                           KeptCopy(outcome));
        return false;
    case PanelWriteResult::ReadBackUnreadable:
        ShowPanelError(dialogs, "Ошибка проверки записи - записанный файл не читается",
                       QFromUtf8("Повторите запись; если ошибка повторится, проверьте "
                                 "устройство") +
                           KeptCopy(outcome));
        return false;
    }
    // A value outside the listed cases shows no dialog and counts as not written.
    return false;
}

} // namespace travo
