/*
 * Builds the "Общие" page's three edit rows and moves their text between the controls and the
 * working configuration. Create_Common must run before Redraw_Common, UnLoad_Common or
 * FieldControl, because those use the edits it makes. Text goes through Windows-1251 in both
 * directions.
 */
#include "pages/PageCommon.h"

#include "QtText.h"
#include "model/Device.h"
#include "pages/EditorFrame.h"
#include "widgets/Editors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace travo {

PageCommon::PageCommon(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Common) {}

// Each row is an edit at x 300 with a 280-pixel label at x 16 that is tied to it. Both carry the
// same help hint, and the edit is registered with the frame for focus colouring.
MaskEdit* PageCommon::Row(const char* name, const char* labelName, const QString& caption, int top,
                          int width, int maxLength, int hint) {
    auto* edit = new MaskEdit(tab_);
    edit->setObjectName(name);
    edit->setGeometry(300, top, width, 24);
    edit->SetMaxLength(maxLength);
    auto* label = new FocusLabel(caption, tab_, edit);
    label->setObjectName(labelName);
    label->setGeometry(16, top, 280, 24);
    SetHelpHint(label, hint);
    SetHelpHint(edit, hint);
    frame_.Track(edit, *this);
    return edit;
}

void PageCommon::Create_Common() {
    SetHelpHint(tab_, help::CommonPage);
    const auto& textSpace = FilterSet(FilterKind::TextSpace);
    const auto& digits = FilterSet(FilterKind::Digits);
    E_Common_KEY = Row("E_Common_KEY", "L_Common_KEY", QFromUtf8("Ключ шифрования конфигурации :"),
                       40, 330, 32, help::CryptoKey);
    E_Common_KEYOld =
        Row("E_Common_KEYOld", "L_Common_KEYOld", QFromUtf8("\"Старый\" ключ (для смены ключа):"),
            72, 330, 32, help::CryptoKeyOld);
    E_Common_Password =
        Row("E_Common_Password", "L_Common_Password",
            QFromUtf8("Пароль администратора                  :"), 104, 80, 5, help::Password);
    // Both keys use the TextSpace set, both for typing and for changes; the password takes digits
    // only, at most 5.
    for (MaskEdit* key : {E_Common_KEY, E_Common_KEYOld}) {
        key->SetKeyFilter(&textSpace);
        key->SetChangeFilter(&textSpace);
    }
    E_Common_Password->SetKeyFilter(&digits);
    E_Common_Password->SetChangeFilter(&digits);
}

void PageCommon::Redraw_Common() {
    const T_Command_DEVICE& d = frame_.Working();
    E_Common_KEY->setText(QFromCp1251(d.GetCryptoKey()));
    E_Common_KEYOld->setText(QFromCp1251(d.GetCryptoKeyOld()));
    E_Common_Password->setText(QFromCp1251(d.GetPassword()));
}

void PageCommon::UnLoad_Common() {
    T_Command_DEVICE& d = frame_.Working();
    // Characters that Windows-1251 cannot hold are converted lossily on the way into the
    // configuration.
    d.SetCryptoKey(ToCp1251Lossy(E_Common_KEY->text()));
    d.SetCryptoKeyOld(ToCp1251Lossy(E_Common_KEYOld->text()));
    d.SetPassword(ToCp1251Lossy(E_Common_Password->text()));
}

bool PageCommon::Check_Common(bool) {
    // The flag is not used. When a rule sets a default, the page is redrawn from the
    // configuration.
    return frame_.RunChecks(Page::Common, [this] { Redraw_Common(); });
}

// The old key has no case here, so a fault naming it, like any other unlisted field, finds no
// control.
QWidget* PageCommon::FieldControl(Field field) const {
    switch (field) {
    case Field::E_Common_KEY: return E_Common_KEY;
    case Field::E_Common_Password: return E_Common_Password;
    default: return nullptr;
    }
}

} // namespace travo
