#pragma once
// What every dialog of the program shares: one vocabulary of modal results, no
// title text, the system menu with its close box only, and its place over the
// window that owns it.
#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace travo {

// Modal results, as the dialogs' buttons give them.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrRetry = 4, mrNo = 7 };

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModalDialog(QWidget* parent, Qt::WindowFlags extra = {});

protected:
    // Centres the dialog on its owner each time it comes up; the close box gives mrCancel.
    void showEvent(QShowEvent* e) override;
    // A window manager that offers minimising anyway would hide the whole program
    // with a modal dialog: that is undone at once.
    void changeEvent(QEvent* e) override;
    void reject() override;
};

// The blank that stands for "no title": the platform would show the program's
// name in place of an empty one.
QString BlankTitle();

// Places a top-level widget, frame included, at the centre of its owner's frame.
void CentreOnOwner(QWidget* dialog);

// What both message dialogs start from: a fixed client area and one background colour.
void SetUpMessageDialog(QDialog* dialog, const char* name, QSize size, QColor background);

// A message dialog's line: bold italic Arial of the given pixel size, centred and
// wrapped in its rectangle.
QLabel* MessageLabel(QWidget* dialog, const char* name, QRect geometry, int pixels, QColor color);

// Shows text in a message label at its designed pixel size, or smaller where the
// text would not fit its rectangle otherwise (a long path, say).
void SetFittedText(QLabel* label, const QString& text, int pixels);

// Esc presses the dialog's cancel button, and does nothing while that is hidden
// (the close box still closes); true when the key was Esc.
bool EscapePressesCancel(const QKeyEvent* e, QPushButton* cancel);

} // namespace travo
