#pragma once
// The Keys page's two table buttons: the users out to a CSV file and in from one,
// with a preview of what a table changes and of the rows it refuses.
#include <functional>

namespace travo {

class FileChooser;
class T_Command_DEVICE;
struct Dialogs;

class UsersCsvCommand {
public:
    // codesShown: whether the Keys page shows the codes, and so may export them;
    // redraw: the pages after an import.
    UsersCsvCommand(FileChooser& chooser, const Dialogs& dialogs, T_Command_DEVICE& working,
                    std::function<bool()> codesShown, std::function<void()> redraw);

    void Export();
    void Import();

private:
    FileChooser& chooser_;
    const Dialogs& dialogs_;
    T_Command_DEVICE& working_;
    std::function<bool()> codesShown_;
    std::function<void()> redraw_;
};

} // namespace travo
