#pragma once
// What the panel's commands share: the system's disks, which a build without Qt has not.
#include "Command.h"

namespace travo::cli {

// The system's disks, or an exit (69) in a build that cannot reach them.
PanelSystem& NeedPanel(PanelSystem* panel);

} // namespace travo::cli
