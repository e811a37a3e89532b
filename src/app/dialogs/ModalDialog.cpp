/*
 * Implements the shared base of the program's dialogs and the helpers its message dialogs use.
 * Each showing centres the dialog on its owner's window and asks for a fixed native frame. A
 * minimise is undone for both the dialog and its owner, and every reject ends with mrCancel. The
 * free functions set a message dialog's size and colour, make its bold italic labels, shrink a
 * label's font until its text fits, and send Esc to a cancel button.
 */
#include "dialogs/ModalDialog.h"

#include "WindowFrame.h"

#include <QLabel>

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace travo {

ModalDialog::ModalDialog(QWidget* parent, Qt::WindowFlags extra)
    // No minimise box: a minimised modal dialog would hide the whole program with it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extra) {
    setWindowTitle(BlankTitle());
}

void ModalDialog::showEvent(QShowEvent* e) {
    CentreOnOwner(this);
    QDialog::showEvent(e);
    AskFixedFrame(winId(), false); // the native window is made by now, and not yet mapped
}

void ModalDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
    // Queued, so the restore runs after this state change has been handled. The owner is restored
    // before the dialog, so the dialog comes back above it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
                owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            activateWindow();
        },
        Qt::QueuedConnection);
}

// Every reject path, QDialog's own Esc handling and the close box among them, ends with mrCancel
// instead of QDialog's Rejected.
void ModalDialog::reject() {
    done(mrCancel);
}

QString BlankTitle() {
    return QStringLiteral(" ");
}

// Nothing moves when there is no owner or the owner is hidden. Example: an owner of 792 by 556 at
// (100, 50) and a dialog of 617 by 282 give offsets (792 - 617) / 2 = 87 and (556 - 282) / 2 =
// 137, which puts the dialog at (187, 187).
void CentreOnOwner(QWidget* dialog) {
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) return;
    // Inner rectangle on inner rectangle: the frames, drawn by one window manager,
    // are then centred too, and neither frame needs to be known yet (a dialog's is
    // not before its first showing).
    const QRect around = owner->geometry();
    dialog->setGeometry(QRect(around.topLeft() + QPoint((around.width() - dialog->width()) / 2,
                                                        (around.height() - dialog->height()) / 2),
                              dialog->size()));
}

void SetUpMessageDialog(QDialog* dialog, const char* name, QSize size, QColor background) {
    dialog->setObjectName(name);
    dialog->setFixedSize(size);
    QPalette p = dialog->palette();
    p.setColor(QPalette::Window, background);
    dialog->setPalette(p);
    dialog->setAutoFillBackground(true);
}

QLabel* MessageLabel(QWidget* dialog, const char* name, QRect geometry, int pixels, QColor color) {
    auto* label = new QLabel(dialog);
    label->setObjectName(name);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

void SetFittedText(QLabel* label, const QString& text, int pixels) {
    label->setText(text);
    QFont f = label->font();
    constexpr int kSmallest = 11;
    // Tries each pixel size from the designed one down to 11 and stops at the first one where the
    // wrapped text's height fits the label's height. If no size fits, the font stays at 11.
    for (int size = pixels; size >= kSmallest; --size) {
        f.setPixelSize(size);
        label->setFont(f);
        if (label->heightForWidth(label->width()) <= label->height()) return;
    }
}

bool EscapePressesCancel(const QKeyEvent* e, QPushButton* cancel) {
    if (e->key() != Qt::Key_Escape) return false;
    // Returns true even when the button is hidden, so the base key handler never sees that Esc and
    // cannot reject on its own.
    if (!cancel->isHidden()) cancel->click();
    return true;
}

} // namespace travo
