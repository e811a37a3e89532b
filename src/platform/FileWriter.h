#pragma once
// The safe writes for Qt's side of the program: every file the editor replaces goes
// through these.
#include <QByteArray>
#include <QString>

#include "SafeFile.h"

namespace travo {

// Paths in the system's own encoding, never through a code page.
std::filesystem::path PathFromQ(const QString& path);
QString QFromPath(const std::filesystem::path& path);

// Replaces the file's bytes, or leaves the file as it was and says why.
WriteFault ReplaceFile(const QString& path, const QByteArray& bytes,
                       const ReplaceOptions& options = {});
inline WriteFault ReplaceFile(const QString& path, const QByteArray& bytes,
                              const WriteFaultInjector& fail) {
    return ReplaceFile(path, bytes, ReplaceOptions{std::nullopt, fail});
}

// Reads the file again from the device and compares it with what was written.
ReadBack CheckWritten(const QString& path, const QByteArray& expected);

} // namespace travo
