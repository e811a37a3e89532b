#pragma once
// The modal dialogs, created once at start and handed to whoever shows them.
#include <functional>

#include "dialogs/ModalDialog.h"

namespace travo {

class TFormErrorMessage;
class TFormOkMessage;
class TFormDialogSetKeyConfig;
class TFormLogicalDisks;
class TDialogConfig;
class TFormSelectPathTree;
class TFormChanges;
class TFormSaveQuestion;
class TFormBackupQuestion;

// Shows a dialog modally and gives its result; tests may answer in its place.
using ModalRunner = std::function<int(QDialog&)>;

struct Dialogs {
    TFormLogicalDisks* disks = nullptr;
    TFormErrorMessage* error = nullptr;
    TFormOkMessage* ok = nullptr;
    TDialogConfig* config = nullptr;
    TFormDialogSetKeyConfig* keyPrompt = nullptr;
    TFormSelectPathTree* pathTree = nullptr;
    TFormChanges* changes = nullptr;
    TFormChanges* usersImport = nullptr;
    TFormSaveQuestion* saveQuestion = nullptr;
    TFormBackupQuestion* backupQuestion = nullptr;
    ModalRunner run = [](QDialog& d) { return d.exec(); };

    int Show(QDialog& dialog) const { return run(dialog); }
};

} // namespace travo
