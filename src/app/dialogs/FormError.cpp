/*
 * Builds the error dialog on a light yellow ground: a red "Ошибка:" heading over the message, a
 * green "Рекомендация:" heading over the recommendation, and three picture buttons, of which
 * SetMessages or SetErrorContinue pick the visible ones before the dialog is shown. "Продолжить"
 * and "Установить \"по-умолчанию\"" both end the dialog with mrOk, so the caller cannot tell them
 * apart by the result, while "Исправить" ends it with mrRetry. Both setters route the texts
 * through SetTexts, so the message and the recommendation always get the same pixel size.
 * showEvent puts the focus on the first visible button in a fixed order.
 */
#include "dialogs/FormError.h"

#include <QLabel>

#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Look.h"

namespace travo {
namespace {

// Every font here is bold; only italic and underline vary, e.g. the headings use 21 px underlined
// and not italic, the texts kTextPixels italic.
QFont Arial(int pixels, bool italic, bool underline) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// A geometry with zero width means "size to the text": only its top-left is used and adjustSize
// sets the size, as for the two headings; a positive width fixes the box, as for the message
// labels.
QLabel* Text(QWidget* parent, const char* name, QRect geometry, QFont font, QColor color,
             const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (geometry.width() > 0) {
        label->setGeometry(geometry);
    } else {
        label->move(geometry.topLeft());
        label->adjustSize();
    }
    return label;
}

} // namespace

TFormErrorMessage::TFormErrorMessage(QWidget* parent)
    : ModalDialog(parent),
      faces_(MakeFaces(ErrorDialogPictures(), {QFromUtf8("Установить \"по-умолчанию\""),
                                               QFromUtf8("Продолжить"), QFromUtf8("Исправить")})) {
    SetUpMessageDialog(this, "TFormErrorMessage", QSize(615, 282), colors::LightYellow);

    // The headings are not kept in members; only the two text labels are, since only they change.
    Text(this, "L_Error", QRect(8, 8, 0, 0), Arial(21, false, true), colors::Red,
         QFromUtf8("Ошибка:"));
    ST_Message = Text(this, "ST_Message", QRect(8, 40, 601, 73), Arial(kTextPixels, true, false),
                      colors::WindowText());
    Text(this, "L_Recom", QRect(8, 112, 0, 0), Arial(21, false, true), colors::Green,
         QFromUtf8("Рекомендация:"));
    ST_Recomendation = Text(this, "ST_Recomendation", QRect(8, 144, 601, 73),
                            Arial(kTextPixels, true, false), colors::Maroon);

    // result is captured by value, so each button's connection keeps its own result code for done.
    auto button = [this](const char* name, int tag, QRect geometry, int result) {
        PictureButton* b = MakeDialogButton(this, name, tag, faces_, 10);
        b->setGeometry(geometry);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    // B_Continue and B_Default share the top-left (16, 224) and overlap; SetMessages hides
    // B_Default and SetErrorContinue hides B_Continue, so these setters never show both.
    B_Continue = button("B_Continue", kTagContinue, QRect(16, 224, 250, 49), mrOk);
    B_Default = button("B_Default", kTagDefault, QRect(16, 224, 369, 49), mrOk);
    // Despite its name, B_Cancel is the "Исправить" button (kTagCorrect) and returns mrRetry.
    B_Cancel = button("B_Cancel", kTagCorrect, QRect(408, 224, 194, 49), mrRetry);
    B_Cancel->setDefault(true);
    // Until a setter is called, the texts are empty and only "Исправить" shows.
    SetMessages({}, {}, false, true);
}

// B_Default is always hidden on this path.
void TFormErrorMessage::SetMessages(const QString& message, const QString& recommendation,
                                    bool continueShown, bool correctShown) {
    SetTexts(message, recommendation);
    B_Continue->setVisible(continueShown);
    B_Cancel->setVisible(correctShown);
    B_Default->setVisible(false);
}

// Here "Исправить" is always shown, "Продолжить" never, and the default button only when
// defaultAllowed is true.
void TFormErrorMessage::SetErrorContinue(const QString& message, const QString& recommendation,
                                         bool defaultAllowed) {
    SetTexts(message, recommendation);
    B_Cancel->setVisible(true);
    B_Continue->setVisible(false);
    B_Default->setVisible(defaultAllowed);
}

void TFormErrorMessage::SetTexts(const QString& message, const QString& recommendation) {
    SetFittedText(ST_Message, message, kTextPixels);
    SetFittedText(ST_Recomendation, recommendation, kTextPixels);
}

void TFormErrorMessage::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::LightYellow);
    setPalette(p);
    // Focus goes to "Исправить" first, then "Продолжить", then the default button, whichever is
    // the first not hidden.
    if (!B_Cancel->isHidden())
        B_Cancel->setFocus();
    else if (!B_Continue->isHidden())
        B_Continue->setFocus();
    else if (!B_Default->isHidden())
        B_Default->setFocus();
    PaintFormButtons(this);
}

void TFormErrorMessage::keyPressEvent(QKeyEvent* e) {
    // When EscapePressesCancel handles the key through B_Cancel, QDialog's own key handling is
    // skipped.
    if (!EscapePressesCancel(e, B_Cancel)) QDialog::keyPressEvent(e); // "Исправить"
}

} // namespace travo
