#include "dialogs/FormSaveQuestion.h"

#include <QKeyEvent>
#include <QLabel>

#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {
namespace {

QLabel* Centred(QWidget* parent, const char* name, QRect geometry, int pixels, QColor color,
                const char* text) {
    auto* label = new QLabel(QFromUtf8(text), parent);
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

} // namespace

TFormSaveQuestion::TFormSaveQuestion(QWidget* parent)
    : ModalDialog(parent, Qt::Tool),
      faces_(
          MakeFaces({DrawPicture(Glyph::Cancel, 24, 22), DrawPicture(Glyph::Reset, 24, 22),
                     DrawPicture(Glyph::Save, 24, 22)},
                    {QFromUtf8("Отказаться"), QFromUtf8("Не сохранять"), QFromUtf8("Сохранить")})) {
    SetUpMessageDialog(this, "TFormSaveQuestion", QSize(617, 282), colors::Lime);
    StaticTextMessage = Centred(this, "StaticTextMessage", QRect(8, 40, 601, 73), 27,
                                QColor(Qt::black), "Конфигурация изменена и не сохранена");
    StaticTextRecomendation =
        Centred(this, "StaticTextRecomendation", QRect(8, 128, 601, 73), 24, colors::Maroon,
                "(сохраните её, или изменения будут потеряны)");

    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(16, 224, 185, 49);
    BitBtnDiscard = MakeDialogButton(this, "BitBtnDiscard", kTagDiscard, faces_, 10);
    BitBtnDiscard->setGeometry(216, 224, 185, 49);
    BitBtnSave = MakeDialogButton(this, "BitBtnSave", kTagSave, faces_, 10);
    BitBtnSave->setGeometry(416, 224, 185, 49);
    BitBtnCancel->setDefault(true);
    connect(BitBtnSave, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnDiscard, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormSaveQuestion::keyPressEvent(QKeyEvent* e) {
    if (!EscapePressesCancel(e, BitBtnCancel)) QDialog::keyPressEvent(e);
}

void TFormSaveQuestion::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    BitBtnSave->setFocus();
    PaintFormButtons(this);
}

} // namespace travo
