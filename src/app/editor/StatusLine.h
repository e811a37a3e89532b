#pragma once
// The status line's words: what is loaded, from which device version and date.
#include <QString>

class QDate;
class QLocale;

namespace travo {

enum class StatusKind { Defaults = 0, Saved = 1, Device = 2 };

// Without the armed-device suffix; ident is the device-version text.
QString StatusText(StatusKind kind, const QString& ident, const QString& date);
// "(только чтение)", appended for an armed device (the kinds 1 and 2 end in a blank).
QString ReadOnlySuffix();

// The short date of the locale when it is a Russian one; otherwise dd.MM.yyyy, so
// that the Russian sentence around it never holds an English month.
QString StatusDate(const QDate& date, const QLocale& locale);

} // namespace travo
