#pragma once
// The error dialog: a message, a recommendation, and up to two of "Продолжить",
// "Установить \"по-умолчанию\"" and "Исправить".
#include "dialogs/ModalDialog.h"
#include "widgets/Look.h"

class QLabel;

namespace travo {

class PictureButton;

class TFormErrorMessage : public ModalDialog {
    Q_OBJECT
public:
    // The buttons by Tag, which picks caption and picture.
    enum Tag : int { kTagDefault = 1, kTagContinue = 2, kTagCorrect = 3 };

    explicit TFormErrorMessage(QWidget* parent);

    void SetMessages(const QString& message, const QString& recommendation, bool continueShown,
                     bool correctShown);
    void SetErrorContinue(const QString& message, const QString& recommendation,
                          bool defaultAllowed);

    QLabel* ST_Message;
    QLabel* ST_Recomendation;
    PictureButton* B_Continue;
    PictureButton* B_Default;
    PictureButton* B_Cancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static constexpr int kTextPixels = 19;
    void SetTexts(const QString& message, const QString& recommendation);
    FaceSource faces_;
};

} // namespace travo
