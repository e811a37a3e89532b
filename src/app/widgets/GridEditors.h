#pragma once
// In-place editing of grid cells: each editable column owns hidden editors that are
// laid over a cell when it opens and write the value back when they lose the focus.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "widgets/Editors.h"
#include "widgets/StringGrid.h"

class QLabel;

namespace travo {

enum class EditorKind { Digit, Text, Hex, Phone, Combo, CheckList };

// The editors of one column when the kind depends on the row.
class EditorList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::vector<QWidget*> editors;
};

class GridEditors : public QObject {
    Q_OBJECT
public:
    // owner: the window that owns every editor; whoever makes this object owns it.
    explicit GridEditors(QWidget* owner);

    MaskEdit* SG_Create_DigitEdit(StringGrid* grid, int col);
    MaskEdit* SG_Create_TextEdit(StringGrid* grid, int col);
    MaskEdit* SG_Create_HexEdit(StringGrid* grid, int col);
    MaskEdit* SG_Create_PhoneEdit(StringGrid* grid, int col);
    GridCombo* SG_Create_ComboBox(StringGrid* grid, EditorList* list, int col);
    CheckListBox* SG_Create_CheckListBox(StringGrid* grid, EditorList* list, int col);
    EditorList* SG_Create_ObjectList(StringGrid* grid, int col);

    // Binds a data cell to the column's editor of a kind: the single editor of the
    // column whatever the kind, or the first of that kind in its editor list. With no
    // kind, or none of it, the cell is left unbound (it cannot be edited now).
    void SG_Edit_Enable(std::optional<EditorKind> kind, StringGrid* grid, int row, int col);

    // What the page does when an editor opened for its grid loses the focus; the
    // editor is hidden afterwards.
    void SetExitHandler(QWidget* editor, std::function<void()> handler);
    // What the window does after any editor's exit handler has stored its value.
    void SetAfterExit(std::function<void(StringGrid* grid)> after) {
        afterExit_ = std::move(after);
    }

    // A grid's tuning before one of its editors opens over the current cell: it may
    // set the editor up and give a starting text (empty: the cell's text).
    using BeforeOpen = std::function<QString(QWidget* editor, int col, int row)>;
    void SetBeforeOpen(StringGrid* grid, BeforeOpen tune);

    void SG_Open_Edit(StringGrid* grid);
    // True once the editor was opened over its grid.
    bool OpenedForGrid(const QWidget* editor) const;
    // The grid an editor belongs to; null for a widget that is no editor of ours.
    StringGrid* GridOf(const QWidget* editor) const;
    EditorKind KindOf(const QWidget* editor) const;

    // Closes the editor open over a grid the way Esc does: the value is taken over.
    void CloseOpenEditor(StringGrid* grid);

    // Mouse presses outside the widget run close (used by the siren chooser too).
    void CaptureMouse(QWidget* widget, std::function<void()> close);
    void ReleaseMouse(QWidget* widget);

    QLabel* DescriptionWindow() const { return description_; }
    void SetWarningTipHider(std::function<void()> hide) { hideWarning_ = std::move(hide); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MaskEdit* CreateMaskEdit(StringGrid* grid, int col, EditorKind kind);
    void Attach(StringGrid* grid);
    void Register(QWidget* editor, StringGrid* grid, EditorKind kind);
    void StoreEditor(StringGrid* grid, EditorList* list, int col, QWidget* editor);
    void Place(StringGrid* grid, QWidget* editor);
    QString Tune(StringGrid* grid, QWidget* editor);
    void OpenMaskEdit(StringGrid* grid, MaskEdit* edit, const QString& text);
    void OpenComboBox(StringGrid* grid, GridCombo* combo);
    void OpenCheckListBox(StringGrid* grid, CheckListBox* list);
    void EndEdit(QWidget* editor);
    void Exited(QWidget* editor);

    // What is known of each editor: its grid, its kind, whether it was opened.
    struct Editor {
        StringGrid* grid = nullptr;
        EditorKind kind = EditorKind::Text;
        bool opened = false;
    };
    std::map<const QWidget*, Editor> editors_;
    QLabel* description_;
    std::map<StringGrid*, BeforeOpen> beforeOpen_;
    std::vector<StringGrid*> attached_;
    std::map<QWidget*, std::function<void()>> exitHandlers_;
    QPointer<QWidget> open_;
    QPointer<QWidget> captured_;
    std::function<void()> captureClose_;
    std::function<void()> hideWarning_;
    std::function<void(StringGrid*)> afterExit_;
};

} // namespace travo
