// The drive list of a system without drive letters.
#include <QDir>

#include "MountedVolumes.h"

namespace travo {

std::unique_ptr<DriveList> SystemDrives() {
    return std::make_unique<MountedVolumes>(QStringLiteral("/sys"), MountedVolumes::MountSource{},
                                            QDir::homePath());
}

} // namespace travo
