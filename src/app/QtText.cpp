/*
 * Converts between the core's Windows-1251 byte strings and Qt's QString. The exact paths go
 * through UTF-8 with the core's converters; the lossy path maps one code point at a time.
 */
#include "QtText.h"

#include <QList>

#include "text/Cp1251.h"

namespace travo {

QString QFromCp1251(std::string_view cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

QString QFromUtf8(std::string_view utf8) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Each CR becomes a line feed, so a CR LF pair turns into two line feeds.
    s.replace(u'\r', u'\n');
    return s;
}

std::optional<std::string> ToCp1251(const QString& text) {
    return Utf8ToCp1251(text.toStdString());
}

std::string ToCp1251Lossy(const QString& text) {
    std::string out;
    // Code points the page cannot hold are skipped instead of failing the whole text.
    for (const char32_t cp : text.toUcs4()) {
        if (const auto b = UnicodeToCp1251(cp)) out += static_cast<char>(*b);
    }
    return out;
}

} // namespace travo
