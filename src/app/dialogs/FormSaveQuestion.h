#pragma once
// The question before unsaved edits would be lost: "Сохранить" (mrOk), "Не сохранять"
// (mrNo) or "Отказаться" (mrCancel).
#include "dialogs/ModalDialog.h"
#include "widgets/Look.h"

class QLabel;

namespace travo {

class PictureButton;

class TFormSaveQuestion : public ModalDialog {
    Q_OBJECT
public:
    enum Tag : int { kTagCancel = 1, kTagDiscard = 2, kTagSave = 3 };

    explicit TFormSaveQuestion(QWidget* parent);

    QLabel* StaticTextMessage;
    QLabel* StaticTextRecomendation;
    PictureButton* BitBtnSave;
    PictureButton* BitBtnDiscard;
    PictureButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    FaceSource faces_;
};

} // namespace travo
