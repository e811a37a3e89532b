#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace travo {
namespace {

bool Fails(const WriteFaultInjector& fail, WriteStep step) {
    return fail && fail(step);
}

// The read-only flag (the owner's write bit), whoever runs the program: the
// superuser may write anything, and a rename would replace the file regardless.
bool IsReadOnly(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace

WriteFault ReplaceFile(const QString& path, const QByteArray& bytes,
                       const WriteFaultInjector& fail) {
    if (IsReadOnly(path)) return WriteFault::ReadOnly;
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never write over the target itself
    if (Fails(fail, WriteStep::Create) || !file.open(QIODevice::WriteOnly))
        return WriteFault::CannotCreate;
    if (Fails(fail, WriteStep::Write)) {
        file.write(bytes.left(bytes.size() / 2)); // as far as a full disk lets it come
        file.cancelWriting();
        return WriteFault::CannotWrite;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteFault::CannotWrite;
    }
    if (Fails(fail, WriteStep::Commit)) {
        file.cancelWriting();
        return WriteFault::CannotWrite;
    }
    return file.commit() ? WriteFault::None : WriteFault::CannotWrite;
}

ReadBack CheckWritten(const QString& path, const QByteArray& expected) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ReadBack::Unreadable;
    const QByteArray bytes = file.read(expected.size() + 1);
    if (file.error() != QFileDevice::NoError) return ReadBack::Unreadable;
    return bytes == expected ? ReadBack::Same : ReadBack::Differs;
}

QString BackUpFile(const QString& path, const QString& folder, const QString& prefix,
                   const QDateTime& when) {
    QFile source(path);
    if (!source.exists() || !source.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return {};
    if (!QDir().mkpath(folder)) return {};
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString suffix = QFileInfo(path).suffix().isEmpty()
                               ? QString()
                               : QStringLiteral(".") + QFileInfo(path).suffix();
    QString target = QDir(folder).filePath(prefix + "-" + stamp + suffix);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QDir(folder).filePath(prefix + "-" + stamp + "-" + QString::number(n) + suffix);
    return ReplaceFile(target, bytes) == WriteFault::None ? target : QString();
}

} // namespace travo
