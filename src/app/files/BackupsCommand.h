#pragma once
// "Резервные копии...": the panels' history as the panel writes kept it, a copy
// compared with the editor's configuration, opened into the editor, or deleted.
#include <QString>
#include <functional>

namespace travo {

class FileCommands;
class FileHost;

class BackupsCommand {
public:
    // mayDiscardEdits: asks about unsaved edits before a copy replaces them.
    BackupsCommand(FileHost& host, FileCommands& files, QString folder,
                   std::function<bool()> mayDiscardEdits);
    void Show();

private:
    int Compare(const QString& path);
    void Open(const QString& path);

    FileHost& host_;
    FileCommands& files_;
    QString folder_;
    std::function<bool()> mayDiscardEdits_;
};

} // namespace travo
