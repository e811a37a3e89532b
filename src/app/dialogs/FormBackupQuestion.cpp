/*
 * Builds the fixed-layout question asked when no copy of the panel's configuration could be kept
 * before a write. It has a message, a recommendation that names the unreachable folder, and two
 * picture buttons that end the dialog with mrCancel or mrOk. SetFolder fills the recommendation
 * and is meant to be called before showing. Each showing puts focus back on the cancel button.
 */
#include "dialogs/FormBackupQuestion.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>

#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {

TFormBackupQuestion::TFormBackupQuestion(QWidget* parent)
    : ModalDialog(parent, Qt::Tool),
      faces_(MakeFaces({DrawPicture(Glyph::Cancel, 24, 22), DrawPicture(Glyph::ToDevice, 24, 22)},
                       {QFromUtf8("Отказаться"), QFromUtf8("Записать без копии")})) {
    SetUpMessageDialog(this, "TFormBackupQuestion", QSize(617, 282), colors::Lime);
    StaticTextMessage =
        MessageLabel(this, "StaticTextMessage", QRect(8, 24, 601, 89), 24, QColor(Qt::black));
    StaticTextMessage->setText(QFromUtf8("Копия конфигурации прибора не сохранена"));
    StaticTextRecomendation = MessageLabel(this, "StaticTextRecomendation", QRect(8, 120, 601, 89),
                                           kRecommendationPixels, colors::Maroon);

    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(48, 224, 240, 49);
    BitBtnWrite = MakeDialogButton(this, "BitBtnWrite", kTagWrite, faces_, 10);
    BitBtnWrite->setGeometry(328, 224, 240, 49);
    // Default only makes Enter press this button; showEvent also gives it focus.
    BitBtnCancel->setDefault(true);
    connect(BitBtnWrite, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormBackupQuestion::SetFolder(const QString& folder) {
    // QFromUtf8 turns the \r into a line break, which puts the loss warning on its own line. The
    // text is fitted with the same pixel size the label was made with.
    SetFittedText(StaticTextRecomendation,
                  QFromUtf8("Папка копий недоступна: ") + QDir::toNativeSeparators(folder) +
                      QFromUtf8("\rБез копии прежняя конфигурация прибора будет потеряна."),
                  kRecommendationPixels);
}

void TFormBackupQuestion::keyPressEvent(QKeyEvent* e) {
    // When EscapePressesCancel takes the key, QDialog's own handling is skipped; every other key
    // goes on as usual.
    if (!EscapePressesCancel(e, BitBtnCancel)) QDialog::keyPressEvent(e);
}

void TFormBackupQuestion::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    BitBtnCancel->setFocus(); // a stray Enter writes nothing
    PaintFormButtons(this);
}

} // namespace travo
