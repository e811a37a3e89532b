/*
 * Declares the message dialog with "Продолжить" and an optional "Отказаться", whose tags follow
 * the order of the captions the constructor passes to MakeFaces.
 */
#pragma once
// The confirmation and success dialog: "Продолжить", and "Отказаться" when asked.
#include "dialogs/ModalDialog.h"
#include "widgets/Look.h"

class QLabel;

namespace travo {

class PictureButton;

class TFormOkMessage : public ModalDialog {
    Q_OBJECT
public:
    enum Tag : int { kTagCancel = 1, kTagContinue = 2 };

    explicit TFormOkMessage(QWidget* parent);

    // withCancel false hides "Отказаться" and leaves only "Продолжить".
    void SetMessages(const QString& message, const QString& secondLine, bool withCancel);

    QLabel* StaticTextMessage;
    QLabel* StaticTextRecomendation;
    PictureButton* BitBtnContinue;
    PictureButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    FaceSource faces_;
};

} // namespace travo
