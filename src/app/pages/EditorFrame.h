#pragma once
// What the pages of the editor need of the main window that owns them.
#include <functional>

#include "rules/Validation.h"

class QWidget;

namespace travo {

class T_Command_DEVICE;
class GridEditors;
class EditorPage;
struct Dialogs;

class EditorFrame {
public:
    virtual ~EditorFrame() = default;
    virtual T_Command_DEVICE& Working() = 0;
    virtual GridEditors& Grids() = 0;
    virtual const Dialogs& GetDialogs() const = 0;
    // Focus colouring for the control, and the page's focus memory when it gets the focus.
    virtual void Track(QWidget* control, const EditorPage& page) = 0;
    // Brings the page to the front and focuses the control on it.
    virtual void GotoItem(QWidget* page, QWidget* control) = 0;

    // Runs a page's validation rules through the error dialog; redraw runs after a
    // default was set. True when the validation run may go on.
    virtual bool RunChecks(Page page, const std::function<void()>& redraw) = 0;
    // Shows an in-grid warning tip for 2 seconds; opening any cell editor hides it sooner.
    virtual void ShowWarningTip(QWidget* tip) = 0;
};

} // namespace travo
