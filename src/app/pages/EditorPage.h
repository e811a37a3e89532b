#pragma once
// One page of the main window as the frame sees it: created once, filled from the
// working configuration, written back, checked. The frame holds the pages in one
// table and runs its fixed orders over it.
#include "rules/Validation.h"

class QWidget;

namespace travo {

class EditorFrame;

class EditorPage {
public:
    EditorPage(EditorFrame& frame, QWidget* tab, Page id) : frame_(frame), tab_(tab), id_(id) {}
    virtual ~EditorPage() = default;
    EditorPage(const EditorPage&) = delete;
    EditorPage& operator=(const EditorPage&) = delete;

    Page Id() const { return id_; }
    QWidget* Tab() const { return tab_; }

    virtual void Create() = 0;
    // Working configuration to controls.
    virtual void Redraw() = 0;
    // Plain controls to the working configuration; grid cells are stored as their
    // editors close, so a page of grids alone has nothing to do.
    virtual void UnLoad() {}
    // The plain controls' values alone into the working configuration, nothing the
    // type rules make of them: what an edit has changed, for the history of edits.
    virtual void StoreFields() {}
    // The page's validation rules; true when the run may go on.
    virtual bool Check(bool flag) = 0;
    // The control a fault names, when it stands on this page; null otherwise.
    virtual QWidget* FieldControl(Field field) const = 0;

protected:
    EditorFrame& frame_;
    QWidget* tab_;

private:
    Page id_;
};

} // namespace travo
