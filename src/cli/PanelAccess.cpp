/*
 * Turns a build with no panel system into exit 69.
 */
#include "PanelAccess.h"

namespace travo::cli {

PanelSystem& NeedPanel(PanelSystem* panel) {
    if (!panel) throw Exit{kExitUnavailable, "this build of travo4gsm-cli has no access to disks"};
    return *panel;
}

} // namespace travo::cli
