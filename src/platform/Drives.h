#pragma once
// The drives of the system as the folder chooser and the panel-disk chooser show
// them: drive letters on Windows, mounted volumes elsewhere.
#include <QString>
#include <memory>
#include <vector>

namespace travo {

enum class DriveKind { Removable, Fixed, Remote, CdRom, Other };

struct Drive {
    QString root; // where its folders start, with the trailing separator: "E:\", "/media/stick/"
    QString name; // as a tree's top node and the disk list show it: "E:", "/media/stick"
    DriveKind kind = DriveKind::Other;
    QString label = {};  // the volume's name, where it has one
    QString serial = {}; // the volume's serial number or UUID, where the system tells it
    bool operator==(const Drive&) const = default;
};

class DriveList {
public:
    virtual ~DriveList() = default;
    // Every drive, in the order the folder chooser shows them.
    virtual std::vector<Drive> Drives() = 0;
    // The removable ones, one of which is the panel's disk.
    std::vector<Drive> RemovableDisks();
};

// The system's drives: drive letters on Windows, the root, the home folder and the
// mounted volumes elsewhere.
std::unique_ptr<DriveList> SystemDrives();

} // namespace travo
