// The frame's hints where the window's flags are all a program can give: Windows
// draws no maximise button for a window without Qt's maximise hint.
#include "WindowFrame.h"

namespace travo {

void AskFixedFrame(WId, bool) {}

} // namespace travo
