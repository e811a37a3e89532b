// disks: the removable disks the disk chooser lists, one a line.
#include "Command.h"
#include "Input.h"
#include "PanelAccess.h"

namespace travo::cli::commands {
namespace {

int Run(const Args&, Context& c) {
    for (const PanelSystem::Disk& d : NeedPanel(c.panel).RemovableDisks())
        c.out << d.name << '\t' << d.label << "\tremovable\n";
    return kExitOk;
}

} // namespace

extern const Command Disks{"disks", "disks", Files::None, {}, &Run};

} // namespace travo::cli::commands
