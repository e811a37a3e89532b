/*
 * Shows a confirmation or success message on a lime ground: the message in 27 px black, a second
 * line in 24 px maroon. "Продолжить" ends the dialog with mrOk and "Отказаться" with mrCancel;
 * SetMessages decides whether "Отказаться" shows and moves "Продолжить" to match.
 */
#include "dialogs/FormOk.h"

#include <QLabel>

#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Look.h"

namespace travo {
TFormOkMessage::TFormOkMessage(QWidget* parent)
    : ModalDialog(parent, Qt::Tool),
      faces_(MakeFaces(OkDialogPictures(), {QFromUtf8("Отказаться"), QFromUtf8("Продолжить")})) {
    SetUpMessageDialog(this, "TFormOkMessage", QSize(617, 282), colors::Lime);

    StaticTextMessage =
        MessageLabel(this, "StaticTextMessage", QRect(8, 40, 601, 73), 27, QColor(Qt::black));
    StaticTextRecomendation =
        MessageLabel(this, "StaticTextRecomendation", QRect(8, 128, 601, 73), 24, colors::Maroon);

    BitBtnContinue = MakeDialogButton(this, "BitBtnContinue", kTagContinue, faces_, 10);
    BitBtnContinue->setGeometry(328, 224, 200, 49);
    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(48, 224, 200, 49);
    // Cancel is the default button, yet showEvent gives the focus to "Продолжить".
    BitBtnCancel->setDefault(true);
    connect(BitBtnContinue, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormOkMessage::SetMessages(const QString& message, const QString& secondLine,
                                 bool withCancel) {
    StaticTextMessage->setText(message);
    StaticTextRecomendation->setText(secondLine);
    // With "Отказаться" at x 48, "Продолжить" sits at 328 beside it; shown alone it moves to x
    // 184.
    BitBtnContinue->move(withCancel ? 328 : 184, 224);
    BitBtnCancel->setVisible(withCancel);
}

void TFormOkMessage::keyPressEvent(QKeyEvent* e) {
    // When EscapePressesCancel does not take the key, QDialog's default key handling runs.
    if (!EscapePressesCancel(e, BitBtnCancel)) QDialog::keyPressEvent(e); // "Отказаться"
}

void TFormOkMessage::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    BitBtnContinue->setFocus();
    PaintFormButtons(this);
}

} // namespace travo
