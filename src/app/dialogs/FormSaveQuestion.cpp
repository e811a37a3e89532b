/*
 * Builds the three-button question shown before unsaved edits are dropped. Each button ends the
 * dialog with its own modal result, which the caller reads from the return of the dialog's
 * showing. Esc goes through the cancel button, and each showing puts the focus on the save button.
 */
#include "dialogs/FormSaveQuestion.h"

#include <QKeyEvent>
#include <QLabel>

#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {
// Qt::Tool is added to the shared modal flags. faces_ is built in the initializer list, so it
// exists before the three buttons that are each given it.
TFormSaveQuestion::TFormSaveQuestion(QWidget* parent)
    : ModalDialog(parent, Qt::Tool),
      faces_(
          MakeFaces({DrawPicture(Glyph::Cancel, 24, 22), DrawPicture(Glyph::Discard, 24, 22),
                     DrawPicture(Glyph::Save, 24, 22)},
                    {QFromUtf8("Отказаться"), QFromUtf8("Не сохранять"), QFromUtf8("Сохранить")})) {
    SetUpMessageDialog(this, "TFormSaveQuestion", QSize(617, 282), colors::Lime);
    StaticTextMessage =
        MessageLabel(this, "StaticTextMessage", QRect(8, 40, 601, 73), 27, QColor(Qt::black));
    StaticTextMessage->setText(QFromUtf8("Конфигурация изменена и не сохранена"));
    StaticTextRecomendation =
        MessageLabel(this, "StaticTextRecomendation", QRect(8, 128, 601, 73), 24, colors::Maroon);
    StaticTextRecomendation->setText(QFromUtf8("(сохраните её, или изменения будут потеряны)"));

    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(16, 224, 185, 49);
    BitBtnDiscard = MakeDialogButton(this, "BitBtnDiscard", kTagDiscard, faces_, 10);
    BitBtnDiscard->setGeometry(216, 224, 185, 49);
    BitBtnSave = MakeDialogButton(this, "BitBtnSave", kTagSave, faces_, 10);
    BitBtnSave->setGeometry(416, 224, 185, 49);
    // Cancel is made the default button, and its result, mrCancel, is also what Esc and the close
    // box give.
    BitBtnCancel->setDefault(true);
    connect(BitBtnSave, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnDiscard, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormSaveQuestion::keyPressEvent(QKeyEvent* e) {
    // Esc is consumed here even when the cancel button is hidden; every other key keeps QDialog's
    // handling.
    if (!EscapePressesCancel(e, BitBtnCancel)) QDialog::keyPressEvent(e);
}

void TFormSaveQuestion::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    BitBtnSave->setFocus();
    PaintFormButtons(this);
}

} // namespace travo
