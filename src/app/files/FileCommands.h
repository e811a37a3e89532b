#pragma once
// "Открыть", "Сохранить" and "В устройство...": a configuration from a file, into
// a file, and onto the panel's disk, with writes that never lose the old file.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "crypto/CryptoWrite.h"
#include "editor/StatusLine.h"
#include "model/Device.h"

namespace travo {

class DriveList;
class FileChooser;
enum class WriteFault;
enum class ReadBack;
class TFormLogicalDisks;
struct Dialogs;
struct TParamWork;

// A file named *.cry, in any letter case: opened and saved protected.
bool IsProtectedName(const QString& path);

// What the file operations need of the main window.
class FileHost {
public:
    virtual ~FileHost() = default;
    virtual T_Command_DEVICE& Working() = 0;
    virtual const TParamWork& CurrentSettings() const = 0;
    virtual const Dialogs& GetDialogs() const = 0;
    // A plain file's lines through the text page into the working configuration;
    // false, after saying why, when it cannot be read, is too large, or holds no
    // configuration and the installer would not open it (the configuration is then
    // unchanged).
    virtual bool LoadPlainFile(const QString& path) = 0;
    // A protected file through the key prompt; key in, the key that opened it out.
    virtual bool LoadProtectedFile(const QString& path, std::string& key) = 0;
    // The status line, the caption and the pages after a file was read.
    virtual void ShowOpened(const QString& path, StatusKind kind) = 0;
    virtual void UnLoad_All() = 0;
    virtual bool Check_All(bool flag) = 0;
    // Whether the Keys page shows the codes, so that a list of changes may show them.
    virtual bool CodesShown() const = 0;
    // The working configuration went into a file or onto the panel as it stands.
    virtual void ConfigurationStored() = 0;
    // The Common page's file key field, shown and focused for the installer to fill.
    virtual void ShowFileKey() = 0;
    // The configuration came from a protected file: it is saved protected again unless
    // the installer chooses otherwise.
    virtual bool OpenedProtected() const = 0;
};

// How the commands write and read back a file; tests make them fail on purpose. A
// volume, where given, is the one the file must land on.
struct FileWrites {
    std::function<WriteFault(const QString& path, const QByteArray& bytes,
                             std::optional<std::uint64_t> volume)>
        replace;
    std::function<ReadBack(const QString& path, const QByteArray& expected)> check;
    static FileWrites Real();
};

class FileCommands {
public:
    using Clock = std::function<QDateTime()>;
    // drives: where the panel's disk is looked for again before it is written;
    // backups: where the panel's previous config.ini is kept before it is replaced.
    FileCommands(FileHost& host, FileChooser& chooser, TFormLogicalDisks& disks, DriveList& drives,
                 QString backups, Clock clock);

    void SetWrites(FileWrites writes) { writes_ = std::move(writes); }

    void OpenFileDirectly();
    // Both true when the configuration was stored.
    bool B_SaveClick();
    bool B_SaveToDeviceClick();

    // A panel's configuration, or a copy of one: plain, or protected with the
    // configuration's key or the key typed last; nothing when it reads as no
    // configuration.
    std::optional<T_Command_DEVICE> ReadPanelConfiguration(const QString& config);

private:
    QByteArray ConfigurationText();
    // The configuration enciphered under its own key; nothing, after saying why,
    // when it has none.
    std::optional<QByteArray> ProtectedText();
    // Shows what writing will change in the panel's config.ini, if it has one; true
    // when the installer goes on.
    bool ConfirmChanges(const QString& config);

    FileHost& host_;
    FileChooser& chooser_;
    TFormLogicalDisks& disks_;
    DriveList& drives_;
    QString backups_;
    Clock clock_;
    FileWrites writes_;
    RandomBits random_ = SystemRandomBits();
    QString saveFolder_; // the save dialog's initial folder once list mode set it
};

} // namespace travo
