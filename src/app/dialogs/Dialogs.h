#pragma once
// The modal dialogs, created once at start and handed to whoever shows them.
#include <functional>

#include "dialogs/ModalDialog.h"

namespace travo {

class TFormErrorMessage;
class TFormOkMessage;
class TFormDialogSetKeyConfig;

// Shows a dialog modally and gives its result; tests may answer in its place.
using ModalRunner = std::function<int(QDialog&)>;

struct Dialogs {
    TFormErrorMessage* error = nullptr;
    TFormOkMessage* ok = nullptr;
    TFormDialogSetKeyConfig* keyPrompt = nullptr;
    ModalRunner run = [](QDialog& d) { return d.exec(); };

    int Show(QDialog& dialog) const { return run(dialog); }
};

} // namespace travo
