/*
 * Adapts Qt strings and byte arrays to the std::filesystem paths and string views that the
 * safe-file routines take. Paths go through UTF-16, and the bytes are passed as a view over the
 * QByteArray's data for the length of the call.
 */
#include "FileWriter.h"

namespace travo {

std::filesystem::path PathFromQ(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString QFromPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

WriteFault ReplaceFile(const QString& path, const QByteArray& bytes,
                       const ReplaceOptions& options) {
    return ReplaceFileBytes(PathFromQ(path), std::string_view(bytes.data(), bytes.size()), options);
}

ReadBack CheckWritten(const QString& path, const QByteArray& expected) {
    return ReadBackFromDevice(PathFromQ(path), std::string_view(expected.data(), expected.size()));
}

} // namespace travo
