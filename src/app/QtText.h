#pragma once
// Where the Windows-1251 text of the core meets Qt's Unicode.
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FileWriter.h" // PathFromQ and QFromPath

namespace travo {

// File text and core strings (Windows-1251 bytes) for Qt to show.
QString QFromCp1251(std::string_view cp1251);
// This program's own texts (UTF-8 source literals); CR line breaks become line feeds.
QString QFromUtf8(std::string_view utf8);

// Nothing when the text holds a character the code page lacks.
std::optional<std::string> ToCp1251(const QString& text);
// Characters the code page lacks are dropped; for text a filter has already cleaned.
std::string ToCp1251Lossy(const QString& text);

} // namespace travo
