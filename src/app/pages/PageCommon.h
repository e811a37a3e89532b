#pragma once
// The "Общие" page: the file key, the old key and the administrator password.
#include <QWidget>

#include "pages/EditorPage.h"

namespace travo {

class EditorFrame;
class MaskEdit;
class FocusLabel;

class PageCommon : public EditorPage {
public:
    PageCommon(EditorFrame& frame, QWidget* tab);

    void Create_Common();
    void Redraw_Common();
    void UnLoad_Common();
    bool Check_Common(bool flag);

    void Create() override { Create_Common(); }
    void Redraw() override { Redraw_Common(); }
    void UnLoad() override { UnLoad_Common(); }
    void StoreFields() override { UnLoad_Common(); } // fields are all it stores
    bool Check(bool flag) override { return Check_Common(flag); }
    QWidget* FieldControl(Field field) const override;

    MaskEdit* E_Common_KEY = nullptr;
    MaskEdit* E_Common_KEYOld = nullptr;
    MaskEdit* E_Common_Password = nullptr;

private:
    MaskEdit* Row(const char* name, const char* labelName, const QString& caption, int top,
                  int width, int maxLength, int hint);
};

} // namespace travo
