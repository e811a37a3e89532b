/*
 * Picks the removable drives out of the full list, keeping their order.
 */
#include "Drives.h"

namespace travo {

std::vector<Drive> DriveList::RemovableDisks() {
    std::vector<Drive> disks;
    for (Drive& d : Drives()) {
        if (d.kind == DriveKind::Removable) disks.push_back(std::move(d));
    }
    return disks;
}

} // namespace travo
