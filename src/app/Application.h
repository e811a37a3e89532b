#pragma once
// Start-up of the editor program.
#include <functional>

namespace travo {

class TForm2;

// Runs the editor until its window is closed; the exit code of the program. started,
// when given, is called once the window has opened its start-up file (a program that
// measures the start-up ends it there).
int RunEditor(int argc, char** argv, const std::function<void(TForm2&)>& started = {});

} // namespace travo
