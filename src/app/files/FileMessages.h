#pragma once
// What the file operations say in the error and success dialogs, in one place.
#include <QString>

namespace travo {

struct Dialogs;
struct PanelWriteOutcome;
enum class WriteFault;

void ShowFileError(const Dialogs& dialogs, const char* message, const char* recommendation);
// "Ошибка открытия файла": a file that is gone, unreadable or no configuration.
void ShowOpenError(const Dialogs& dialogs);
// "Операция выполнена" with the line that says what was done.
void ShowDone(const Dialogs& dialogs, const QString& secondLine);
// A failed replace in the error dialog's words; true when there was none.
bool ReportWriteFault(const Dialogs& dialogs, WriteFault fault);
// How a write to the panel ended, in the success or the error dialog; true when
// the configuration is on the panel.
bool ReportPanelWrite(const Dialogs& dialogs, const PanelWriteOutcome& outcome);

} // namespace travo
