#pragma once
// The "Ключи" page: alias, mode, key code and partitions of the 250 users; codes
// masked unless asked for, and a code another user holds refused.
#include <QFont>
#include <QWidget>

#include "model/PartSet.h"
#include "pages/EditorPage.h"

class QCheckBox;
class QPushButton;
class QLabel;

namespace travo {

class CheckListBox;
class GridCombo;
class MaskEdit;
class StringGrid;
class UserSearch;
struct CellState;

class PageKeys : public EditorPage {
public:
    PageKeys(EditorFrame& frame, QWidget* tab);

    void Create_Keys();
    void Redraw_Keys();
    void UnLoad_Keys() {} // every cell is stored as its editor closes
    bool Check_Keys(bool flag);

    void Keys_SaveName(int row, const QString& name);
    // A mode outside the table keeps the user's mode.
    void Keys_SaveType(int row, int mode);
    // Refused, with the note over the cell, when another user holds the code.
    void Keys_SaveCode(int row, const QString& code);
    void Keys_SaveParts(int row, PartSet parts);

    void Create() override { Create_Keys(); }
    void Redraw() override { Redraw_Keys(); }
    bool Check(bool flag) override { return Check_Keys(flag); }
    QWidget* FieldControl(Field field) const override;

    bool ShowCodes() const { return showCodes_; }

    StringGrid* SG_Keys = nullptr;
    MaskEdit* NameEditor = nullptr;
    GridCombo* ModeEditor = nullptr;
    MaskEdit* CodeEditor = nullptr;
    CheckListBox* PartsEditor = nullptr;
    QCheckBox* CB_HideKeyCodes = nullptr;
    // The users to a spreadsheet table and from one; the window does the work.
    QPushButton* B_Keys_Export = nullptr;
    QPushButton* B_Keys_Import = nullptr;
    QLabel* ST_MessText = nullptr;
    UserSearch* Search = nullptr; // Ctrl+F; F3 and Shift+F3 step through what it found

private:
    void CreateEditors();
    QString TuneEditor(QWidget* editor, int col, int row);
    void SG_Keys_DrawCell(QPainter& p, int col, int row, const QRect& rect, CellState state);
    void DrawCode(QPainter& p, const QString& code, const QRect& rect, bool revealed) const;
    void RewriteRow(int row);

    bool showCodes_ = false;
    QFont codeFont_;
};

} // namespace travo
