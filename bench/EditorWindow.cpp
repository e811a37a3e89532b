// The editor as it starts, quitting after the first paint of its window with the
// start-up file open: what the start-up benchmark measures from outside.
#include "Application.h"
#include "QuitOnPaint.h"
#include "editor/MainForm.h"

int main(int argc, char** argv) {
    QuitOnPaint quitter;
    return travo::RunEditor(argc, argv, [&quitter](travo::TForm2& window) {
        window.installEventFilter(&quitter);
        window.update();
    });
}
