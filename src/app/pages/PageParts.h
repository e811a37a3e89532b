#pragma once
// The "Разделы" page: the exit delay of each partition, edited in a grid.
#include <QWidget>

#include "pages/EditorPage.h"

namespace travo {

class EditorFrame;
class MaskEdit;
class StringGrid;

class PageParts : public EditorPage {
public:
    PageParts(EditorFrame& frame, QWidget* tab);

    void Create_Parts();
    void Redraw_Parts();
    bool Check_Parts(bool flag);
    void Parts_SaveDelay(int row, int seconds);

    void Create() override { Create_Parts(); }
    void Redraw() override { Redraw_Parts(); }
    bool Check(bool flag) override { return Check_Parts(flag); }
    QWidget* FieldControl(Field field) const override;

    StringGrid* SG_Parts = nullptr;
    MaskEdit* DelayEditor = nullptr;
};

} // namespace travo
