#pragma once
// Runs one page's validation rules with the error dialog: a default set on request
// lets the run go on, "Исправить" takes the installer to the faulty field.
#include <functional>

#include "rules/Validation.h"

namespace travo {

struct Dialogs;

struct ValidationContext {
    const Dialogs& dialogs;
    T_Command_DEVICE& device;
    // Brings the field's page forward, focuses the field and, for a grid, its cell.
    std::function<void(const FocusTarget&)> gotoField;
};

// True when the page may pass; redraw runs after a default was set.
bool CheckPage(Page page, const ValidationContext& context, const std::function<void()>& redraw);

} // namespace travo
