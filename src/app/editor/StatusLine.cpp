/*
 * Builds the status line's Russian words from the loaded kind, the device-version text and a date.
 * The read-only suffix is kept apart, so the caller appends it only for an armed device.
 */
#include "editor/StatusLine.h"

#include <QDate>
#include <QLocale>

#include "QtText.h"

namespace travo {

QString StatusText(StatusKind kind, const QString& ident, const QString& date) {
    switch (kind) {
    case StatusKind::Defaults: return QFromUtf8("Конфигурация \"по-умолчанию\"");
    case StatusKind::Saved:
        return QFromUtf8("Конфигурация сохраненная (") + ident + QFromUtf8(") от ") + date +
               QFromUtf8(" года ");
    case StatusKind::Device:
        return QFromUtf8("Конфигурация прибора (") + ident + QFromUtf8(") от ") + date +
               QFromUtf8(" года ");
    }
    // Reached only for a value outside the three kinds, giving an empty text.
    return {};
}

QString ReadOnlySuffix() {
    return QFromUtf8("(только чтение)");
}

QString StatusDate(const QDate& date, const QLocale& locale) {
    if (locale.language() == QLocale::Russian) return locale.toString(date, QLocale::ShortFormat);
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace travo
