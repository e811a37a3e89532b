/*
 * Builds the prompt for a protected file's key and adapts it to the key-attempt loop. When its
 * apply button is pressed, the dialog records the typed key converted to Windows-1251 and ends
 * with mrOk. KeyPromptWindow shows the same dialog through the dialogs helper on each attempt and
 * toggles its wrong-key line. It returns the field's text, or nothing when the prompt ends with
 * any other result.
 */
#include "dialogs/FormSetKeyFile.h"

#include <QLabel>

#include "QtText.h"
#include "dialogs/Dialogs.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Editors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"

namespace travo {

namespace {
constexpr int kWidth = 420;
} // namespace

TFormDialogSetKeyConfig::TFormDialogSetKeyConfig(QWidget* parent)
    : ModalDialog(parent),
      faces_(MakeFaces(KeyPromptPictures(), {QFromUtf8("Применить"), QFromUtf8("Отказаться")})) {
    setObjectName("TFormDialogSetKeyConfig");
    // Each centred label spans the dialog's width less 8 pixels on each side, is bold, and takes
    // its colour through its own palette.
    auto centred = [this](const char* name, const QString& text, int top, QColor color) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(8, top, kWidth - 16, 20);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    };
    StaticTextRecomendation =
        centred("StaticTextRecomendation", QFromUtf8("Задайте ключ шифрования файла конфигурации"),
                6, colors::WindowText());
    StaticTextErrorKey =
        centred("StaticTextErrorKey", QFromUtf8("(текущий ключ не верный)"), 26, colors::Red);
    StaticTextNew = new QLabel(QFromUtf8("Новый/текущий ключ:"), this);
    StaticTextNew->setObjectName("StaticTextNew");
    StaticTextNew->setGeometry(8, 50, 140, 20);
    StaticTextNew->hide();

    EditKEYConfig = new MaskEdit(this);
    EditKEYConfig->setObjectName("EditKEYConfig");
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(11);
    mono.setBold(true);
    EditKEYConfig->setFont(mono);
    // At most 32 characters, filtered to the TextSpace set as they are typed.
    EditKEYConfig->SetMaxLength(32);
    EditKEYConfig->SetKeyFilter(&FilterSet(FilterKind::TextSpace));
    EditKEYConfig->setGeometry(8, 52, kWidth - 16, 28);
    TrackFocus(EditKEYConfig);

    BtnOK = MakeDialogButton(this, "BtnOK", kTagApply, faces_);
    BtnCancel = MakeDialogButton(this, "BtnCancel", kTagCancel, faces_);
    BtnOK->setDefault(true);
    // The key is stored before done(), so LastFileKey already holds it when the caller's showing
    // returns mrOk; a cancel leaves the previous key in place.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        lastFileKey_ = FieldText();
        done(mrOk);
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetHelpHint(this, help::KeyPrompt);
    SetHelpHint(EditKEYConfig, help::KeyPrompt);
    // Starts in current-key mode, which also fixes the size and places the buttons.
    SetKeyMode(false);
}

void TFormDialogSetKeyConfig::SetKeyMode(bool newKey) {
    StaticTextErrorKey->setVisible(!newKey);
    StaticTextNew->setVisible(newKey);
    // An outer height of 179 with the caption bar of 27 pixels.
    setFixedSize(kWidth, 179 - 27);
    // Two buttons 170 pixels wide and 8 apart, centred on the middle: 420 / 2 = 210 gives x = 36
    // for the first and x = 214 for the second.
    BtnOK->setGeometry(kWidth / 2 - 4 - 170, 96, 170, 44);
    BtnCancel->setGeometry(kWidth / 2 + 4, 96, 170, 44);
}

std::string TFormDialogSetKeyConfig::FieldText() const {
    // Reads the field as it stands now, whether or not the dialog was confirmed.
    return ToCp1251Lossy(EditKEYConfig->text());
}

void TFormDialogSetKeyConfig::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    // The key field takes the focus on each showing, after the base class has centred the dialog.
    EditKEYConfig->setFocus();
    PaintFormButtons(this);
}

void KeyPromptWindow::BeginAttempt() {
    dialog_.StaticTextErrorKey->hide();
    dialog_.SetKeyMode(false);
}

void KeyPromptWindow::SetWrongKeyShown(bool shown) {
    dialog_.StaticTextErrorKey->setVisible(shown);
}

bool KeyPromptWindow::FieldEmpty() const {
    return dialog_.EditKEYConfig->text().isEmpty();
}

std::optional<std::string> KeyPromptWindow::Ask() {
    // Any result but mrOk, including Esc and the close box (both end in mrCancel through reject),
    // counts as a cancelled attempt.
    if (dialogs_.Show(dialog_) != mrOk) return std::nullopt;
    return dialog_.FieldText();
}

} // namespace travo
