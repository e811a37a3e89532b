#pragma once
// The question when no copy of the panel's configuration could be kept: "Отказаться"
// (mrCancel, the default) or "Записать без копии" (mrOk).
#include "dialogs/ModalDialog.h"
#include "widgets/Look.h"

class QLabel;

namespace travo {

class PictureButton;

class TFormBackupQuestion : public ModalDialog {
    Q_OBJECT
public:
    enum Tag : int { kTagCancel = 1, kTagWrite = 2 };

    explicit TFormBackupQuestion(QWidget* parent);

    // The folder the copy should have gone to, to name in the question.
    void SetFolder(const QString& folder);

    QLabel* StaticTextMessage;
    QLabel* StaticTextRecomendation;
    PictureButton* BitBtnWrite;
    PictureButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static constexpr int kRecommendationPixels = 18;
    FaceSource faces_;
};

} // namespace travo
