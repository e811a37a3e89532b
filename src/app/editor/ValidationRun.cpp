/*
 * Runs a page's checks in order against the working device. It returns true only when every step
 * passes or its fault was resolved by accepting the default.
 */
#include "editor/ValidationRun.h"

#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"

namespace travo {

bool CheckPage(Page page, const ValidationContext& context, const std::function<void()>& redraw) {
    for (const CheckStep& step : PageChecks(page)) {
        std::optional<Fault> fault = step(context.device);
        if (!fault) continue;
        TFormErrorMessage& dialog = *context.dialogs.error;
        dialog.SetErrorContinue(QFromCp1251(fault->message), QFromCp1251(fault->recommendation),
                                fault->defaultAllowed);
        const int result = context.dialogs.Show(dialog);
        // Ok applies the fault's defaults, redraws and goes on to the next step; Ok on a fault
        // without setDefault fails the page.
        if (result == mrOk && fault->setDefault) {
            fault->setDefault(context.device);
            if (redraw) redraw();
            continue;
        }
        // Retry also moves focus to the faulty field; any other answer fails without moving it.
        if (result == mrRetry) context.gotoField(fault->focus);
        return false;
    }
    return true;
}

} // namespace travo
