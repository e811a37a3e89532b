#pragma once
// What the window manager draws around a window of a fixed size: no maximise (and,
// for a dialog, no minimise) button, where the system lets a program say so.
#include <QWindow>

namespace travo {

// Asks the window manager for a frame that moves and closes (and minimises, when
// asked) but neither resizes nor maximises. Qt's own hints always offer resizing,
// which some window managers take for a maximise button.
void AskFixedFrame(WId window, bool minimizable);

} // namespace travo
