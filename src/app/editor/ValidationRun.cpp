#include "editor/ValidationRun.h"

#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FormError.h"
#include "pages/EditorFrame.h"
#include "widgets/StringGrid.h"

namespace travo {

bool CheckPage(Page page, EditorFrame& frame, QWidget* pageWidget,
               const std::function<void()>& redraw) {
    const Dialogs& dialogs = frame.GetDialogs();
    for (const CheckStep& step : PageChecks(page)) {
        std::optional<Fault> fault = step(frame.Working());
        if (!fault) continue;
        dialogs.error->SetErrorContinue(QFromCp1251(fault->message),
                                        QFromCp1251(fault->recommendation), fault->defaultAllowed);
        const int result = dialogs.Show(*dialogs.error);
        if (result == mrOk && fault->setDefault) {
            fault->setDefault(frame.Working());
            if (redraw) redraw();
            continue;
        }
        if (result == mrRetry) {
            QWidget* control =
                pageWidget->findChild<QWidget*>(QString::fromLatin1(FieldName(fault->focus.field)));
            frame.GotoItem(pageWidget, control);
            if (auto* grid = qobject_cast<StringGrid*>(control); grid && fault->focus.row > 0) {
                grid->SetCurrent(fault->focus.column, fault->focus.row);
            }
        }
        return false;
    }
    return true;
}

} // namespace travo
