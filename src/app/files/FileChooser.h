#pragma once
// The open and save dialogs behind one small interface: what to offer in, the
// chosen path out. The program shows Qt's dialogs; tests answer in their place.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace travo {

struct FileFilter {
    QString description; // as the dialog lists it: "Конфигурация прибора (*.ini)"
    QStringList patterns; // "*.ini"
};

struct FileRequest {
    std::vector<FileFilter> filters;
    int selectedFilter = 0; // from 0
    QString folder;         // empty: the dialog's own choice
    QString name;           // proposed, for saving
    QString defaultSuffix;  // "ini"
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to open, or nothing when the installer cancelled.
    virtual std::optional<QString> Open(const FileRequest& request) = 0;
    // The file to save to, the installer asked whether to replace an existing one;
    // nothing when he cancelled.
    virtual std::optional<QString> Save(const FileRequest& request) = 0;
};

// Qt's file dialogs over a window.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<QString> Open(const FileRequest& request) override;
    std::optional<QString> Save(const FileRequest& request) override;

private:
    QWidget* parent_;
};

} // namespace travo
