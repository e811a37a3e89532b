#pragma once
// Writing a file so that a failure never loses the old one: a temporary file in the
// same folder, flushed to disk, then renamed over the target. Reading it back and
// keeping a copy of what it replaces.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace travo {

enum class WriteFault {
    None,
    ReadOnly,     // the target exists and may not be written
    CannotCreate, // no temporary file next to the target
    CannotWrite,  // writing, flushing or renaming failed: the disk is full or gone
};

// The steps of a write, where a test can make it fail as the system would.
enum class WriteStep { Create, Write, Commit };
using WriteFaultInjector = std::function<bool(WriteStep)>;

// Replaces the file's bytes, or leaves the file as it was and says why.
WriteFault ReplaceFile(const QString& path, const QByteArray& bytes,
                       const WriteFaultInjector& fail = {});

enum class ReadBack { Same, Differs, Unreadable };
// Reads the file again and compares it with what was written.
ReadBack CheckWritten(const QString& path, const QByteArray& expected);

// Copies the file into folder (made when missing) under prefix and the time,
// "config-2026-12-11_19-05-42.ini", never over an earlier copy; the copy's path, or
// nothing when there was no file to copy or it could not be copied.
QString BackUpFile(const QString& path, const QString& folder, const QString& prefix,
                   const QDateTime& when);

} // namespace travo
