/*
 * The "Параметры работы" dialog shows the TParamWork held in shown_ and lets the user edit hints,
 * the open/save mode, the save folder and the file name mask. Settings gives the edited copy back.
 * showEvent reloads every control from shown_ each time the dialog opens, so earlier unapplied
 * edits do not linger. The mask part has prefix, suffix and three delimiter fields, plus four
 * element groups of five kind buttons each. Any change there rebuilds a live example name with
 * MakeMaskFileName, using a sample alias and identifier.
 */
#include "dialogs/FormConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "QtText.h"
#include "files/MaskFileName.h"
#include "text/Cp1251.h"
#include "widgets/ButtonPictures.h"
#include "widgets/Editors.h"
#include "widgets/Help.h"
#include "widgets/Widgets.h"

namespace travo {
namespace {

// Indexed by mask kind: the position k of a button in an element group is the value stored in
// MaskIdent for that element.
const char* const kKindCaptions[5] = {"Пусто", "Префикс", "Псевдоним", "Идентификатор", "Постфикс"};
const char* const kKindNames[5] = {"RB_MaskEmpty", "RB_MaskPref", "RB_MaskName", "RB_MaskIdent",
                                   "RB_MaskSuff"};
// The kinds the four elements fall back to when the stored kind is out of range or no button is
// checked.
constexpr MaskKind kDefaultKinds[4] = {MaskKindPrefix, MaskKindAlias, MaskKindIdent,
                                       MaskKindSuffix};

// Only WindowText changes; KeepOwnTextColours then limits the colour to the group's caption.
void SetCaptionColour(QGroupBox* box, QColor colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, colour);
    box->setPalette(p);
}

// The caption colour of a group is for its caption only: what stands in it keeps
// the dialog's text colours.
void KeepOwnTextColours(QWidget* group) {
    // Every child except nested group boxes gets the application's text colour in all three colour
    // groups. This way the maroon or grey that EnableMaskItems sets reaches only captions.
    const QPalette normal = QApplication::palette();
    for (QWidget* w : group->findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(w)) continue;
        QPalette p = w->palette();
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::WindowText, normal.color(g, QPalette::WindowText));
        w->setPalette(p);
    }
}

} // namespace

TDialogConfig::TDialogConfig(QWidget* parent, HintSwitch showHints)
    : ModalDialog(parent), showHints_(std::move(showHints)),
      faces_(MakeFaces(SettingsDialogPictures(),
                       {QFromUtf8("Применить"), QFromUtf8("Отказаться"), QString()})) {
    setObjectName("TDialogConfig");
    setWindowTitle(QFromUtf8("Параметры работы"));
    setFixedSize(600, 560);
    SetHelpHint(this, help::SettingsDialog);

    CB_HideHint = MakeCheckBox(this, "CB_HideHint", QFromUtf8("Скрыть всплывающие подсказки"),
                               QRect(16, 12, 400, 22), help::HideHint);
    TrackFocus(CB_HideHint);
    // Toggling shows or hides hints at once through showHints_, before the dialog is applied.
    connect(CB_HideHint, &QCheckBox::toggled, this, [this](bool hide) { // CB_HideHintClick
        if (showHints_) showHints_(!hide);
    });
    // The iButton reader's port: kept, never shown.
    L_PortTM = new QLabel(QFromUtf8("COM-порт iButton:"), this);
    L_PortTM->setObjectName("L_PortTM");
    ME_PortTM = new MaskEdit(this);
    ME_PortTM->setObjectName("ME_PortTM");
    ME_PortTM->SetMaxLength(3);
    ME_PortTM->setText(QStringLiteral("123"));
    L_PortTM->hide();
    ME_PortTM->hide();

    // Controls are created in Tab order: hints box, open mode and folder, mask, then the two
    // buttons.
    CreateOpenMode();
    CreateMask();

    B_OK = MakeDialogButton(this, "B_OK", kTagApply, faces_);
    B_OK->setGeometry(110, 500, 180, 44);
    B_Cancel = MakeDialogButton(this, "B_Cancel", kTagCancel, faces_);
    B_Cancel->setGeometry(310, 500, 180, 44);
    connect(B_OK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDialogConfig::CreateOpenMode() {
    L_OpenMode = new FocusLabel(QFromUtf8("Режим открытия/сохранения :"), this);
    L_OpenMode->setObjectName("L_OpenMode");
    L_OpenMode->setGeometry(16, 42, 210, 22);
    SetHelpHint(L_OpenMode, help::OpenMode);
    RB_OpenNormal = new QRadioButton(QFromUtf8("обычный"), this);
    RB_OpenNormal->setObjectName("RB_OpenNormal");
    RB_OpenNormal->setGeometry(232, 42, 110, 22);
    SetHelpHint(RB_OpenNormal, help::OpenNormal);
    RB_OpenList = new QRadioButton(QFromUtf8("список "), this);
    RB_OpenList->setObjectName("RB_OpenList");
    RB_OpenList->setGeometry(350, 42, 110, 22);
    SetHelpHint(RB_OpenList, help::OpenList);
    for (QRadioButton* rb : {RB_OpenNormal, RB_OpenList}) {
        TrackFocus(rb);
        connect(rb, &QRadioButton::toggled, this, [this] { RB_OpenModeClick(); });
    }
    L_OpenMode->SetFocusControl(RB_OpenNormal);

    E_SavePath = new MaskEdit(this);
    E_SavePath->setObjectName("E_SavePath");
    E_SavePath->setGeometry(232, 72, 316, 24);
    E_SavePath->SetMaxLength(16); // typed; the folder chooser may put in a longer one
    SetHelpHint(E_SavePath, help::SavePath);
    TrackFocus(E_SavePath);
    L_SavePath = new FocusLabel(QFromUtf8("Каталог сохранения файлов:"), this, E_SavePath);
    L_SavePath->setObjectName("L_SavePath");
    L_SavePath->setGeometry(16, 72, 210, 24);
    SetHelpHint(L_SavePath, help::SavePath);
    B_SavePath = MakeDialogButton(this, "B_SavePath", kTagFolder, faces_);
    B_SavePath->setGeometry(552, 70, 36, 28);
    SetHelpHint(B_SavePath, help::SavePathButton);
    connect(B_SavePath, &QPushButton::clicked, this, [this] { B_SavePathClick(); });

    CB_SaveMask = MakeCheckBox(this, "CB_SaveMask",
                               QFromUtf8("При сохранении формировать имя файла по маске :"),
                               QRect(16, 106, 500, 22), help::SaveMask);
    TrackFocus(CB_SaveMask);
    connect(CB_SaveMask, &QCheckBox::toggled, this, [this](bool on) { EnableMaskItems(on); });
}

MaskEdit* TDialogConfig::MaskField(QWidget* parent, const char* name, const char* labelName,
                                   const char* caption, QRect place, int maxLength, int hint) {
    auto* edit = new MaskEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->SetMaxLength(maxLength);
    // E_MaskKeyPress: none of the signs a file name cannot hold, typed or pasted.
    edit->SetKeyFilter(&FilterSet(FilterKind::FileName));
    edit->SetChangeFilter(&FilterSet(FilterKind::FileName));
    SetHelpHint(edit, hint);
    TrackFocus(edit);
    auto* label = new FocusLabel(QFromUtf8(caption), parent, edit);
    label->setObjectName(labelName);
    // The label starts 124 pixels left of its field and is 120 wide, leaving a 4-pixel gap; a
    // field at x 136 gets a label from 12 to 132.
    label->setGeometry(place.x() - 124, place.y(), 120, place.height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHelpHint(label, hint);
    // Any edit of a mask field refreshes the example at once.
    connect(edit, &QLineEdit::textChanged, this, [this] { FormExampleText(); }); // RB_MaskClick
    return edit;
}

void TDialogConfig::CreateMask() {
    GB_SaveMask = new QGroupBox(QFromUtf8("Пораметры формирования имени файла"), this);
    GB_SaveMask->setObjectName("GB_SaveMask");
    GB_SaveMask->setGeometry(8, 136, 584, 352);
    SetHelpHint(GB_SaveMask, help::MaskGroup);
    // Prefix and suffix take at most 10 characters each.
    E_MaskPref = MaskField(GB_SaveMask, "E_MaskPref", "L_MaskPref",
                           "Префикс:", QRect(136, 26, 140, 24), 10, help::MaskPrefix);
    E_MaskSuff = MaskField(GB_SaveMask, "E_MaskSuff", "L_MaskSuff",
                           "Постфикс:", QRect(136, 56, 140, 24), 10, help::MaskSuffix);
    for (int d = 0; d < 3; ++d) {
        const QByteArray name = "E_MaskDelimiter" + QByteArray::number(d + 1);
        const QByteArray label = "L_MaskDelimiter" + QByteArray::number(d + 1);
        const QByteArray caption = "Разделитель №" + QByteArray::number(d + 1) + ":";
        // The delimiters hold one character each, stacked at y 26, 56 and 86. Their hint ids
        // follow MaskDelimiter1 by d.
        E_MaskDelimiter[static_cast<size_t>(d)] =
            MaskField(GB_SaveMask, name.constData(), label.constData(), caption.constData(),
                      QRect(536, 26 + 30 * d, 32, 24), 1, help::MaskDelimiter1 + d);
    }
    for (int g = 0; g < 4; ++g) {
        auto* group = new QGroupBox(QFromUtf8("Элемент №") + QString::number(g + 1), GB_SaveMask);
        group->setObjectName(QStringLiteral("GB_Mask") + QString::number(g + 1));
        // Four element groups 142 pixels apart and 134 wide, at x 12, 154, 296 and 438.
        group->setGeometry(12 + 142 * g, 122, 134, 168);
        SetHelpHint(group, help::MaskElement);
        GB_Mask[static_cast<size_t>(g)] = group;
        for (int k = 0; k < 5; ++k) {
            auto* rb = new QRadioButton(QFromUtf8(kKindCaptions[k]), group);
            // Object names join kind and element number, such as RB_MaskIdent3 for the identifier
            // button of element 3.
            rb->setObjectName(QLatin1StringView(kKindNames[k]) + QString::number(g + 1));
            rb->setGeometry(10, 24 + 28 * k, 120, 22);
            // Hint ids run on from MaskKindEmpty in the same kind order as the captions.
            SetHelpHint(rb, help::MaskKindEmpty + k);
            TrackFocus(rb);
            connect(rb, &QRadioButton::toggled, this, [this] { FormExampleText(); });
            RB_Mask[static_cast<size_t>(g)][static_cast<size_t>(k)] = rb;
        }
    }
    L_Example = new QLabel(QFromUtf8("Пример формирования имени файла по маске:"), GB_SaveMask);
    L_Example->setObjectName("L_Example");
    L_Example->setGeometry(12, 298, 560, 20);
    SetHelpHint(L_Example, help::MaskExample);
    ST_Example = new QLabel(GB_SaveMask);
    ST_Example->setObjectName("ST_Example");
    ST_Example->setGeometry(12, 320, 560, 24);
    ST_Example->setFrameShape(QFrame::Panel);
    ST_Example->setFrameShadow(QFrame::Sunken);
    QFont bold = ST_Example->font();
    bold.setBold(true);
    ST_Example->setFont(bold);
    SetHelpHint(ST_Example, help::MaskExample);
    // Called last, because it affects only the widgets the group already holds.
    KeepOwnTextColours(GB_SaveMask);
}

void TDialogConfig::showEvent(QShowEvent* e) {
    // Everything is loaded before the base showEvent runs, so the dialog opens on shown_ and not
    // on what was typed before.
    const TParamWork& s = shown_;
    CB_HideHint->setChecked(s.HideHint);
    // Hints follow the stored value again, whatever a live toggle set last time.
    if (showHints_) showHints_(!s.HideHint);
    L_PortTM->hide();
    ME_PortTM->hide();
    E_SavePath->setText(QFromPath(s.ListPathSave));
    (s.ListModeOpenSave ? RB_OpenList : RB_OpenNormal)->setChecked(true);
    // Called directly because setChecked emits no toggled when the button already holds that
    // state.
    RB_OpenModeClick();
    // Called directly for the same reason: CB_SaveMask may already be in this state and then sends
    // no signal.
    EnableMaskItems(s.MaskMode);
    CB_SaveMask->setChecked(s.MaskMode);
    E_MaskPref->setText(QFromCp1251(s.MaskPref));
    E_MaskSuff->setText(QFromCp1251(s.MaskSuff));
    const std::string* delimiters[3] = {&s.MaskDelim1, &s.MaskDelim2, &s.MaskDelim3};
    for (size_t d = 0; d < 3; ++d) E_MaskDelimiter[d]->setText(QFromCp1251(*delimiters[d]));
    for (size_t g = 0; g < 4; ++g) {
        // A stored kind above MaskKindSuffix falls back to the element's default; 9 in the second
        // element checks the MaskKindAlias button.
        const int kind =
            s.MaskIdent[g] <= MaskKindSuffix ? int(s.MaskIdent[g]) : int(kDefaultKinds[g]);
        RB_Mask[g][static_cast<size_t>(kind)]->setChecked(true);
    }
    FormExampleText();
    ModalDialog::showEvent(e);
    // Focus starts on the cancel button.
    B_Cancel->setFocus();
    PaintFormButtons(this);
}

void TDialogConfig::RB_OpenModeClick() {
    const bool list = RB_OpenList->isChecked();
    L_OpenMode->SetFocusControl(list ? RB_OpenList : RB_OpenNormal); // the checked one
    // The save folder, its label and its chooser button are usable only in list mode.
    for (QWidget* w : std::initializer_list<QWidget*>{L_SavePath, E_SavePath, B_SavePath})
        w->setEnabled(list);
}

void TDialogConfig::EnableMaskItems(bool on) {
    GB_SaveMask->setEnabled(on);
    // Captions turn grey when the mask is off; disabling the group greys what stands in it.
    const QColor caption = on ? colors::Maroon : QColor(Qt::gray);
    SetCaptionColour(GB_SaveMask, caption);
    for (QGroupBox* group : GB_Mask) SetCaptionColour(group, caption);
}

// Gives the index of the checked kind button, or -1 when none is checked. Callers then use a
// default or keep the stored kind.
int TDialogConfig::CheckedKind(int element) const {
    for (int k = 0; k < 5; ++k) {
        if (RB_Mask[static_cast<size_t>(element)][static_cast<size_t>(k)]->isChecked()) return k;
    }
    return -1;
}

void TDialogConfig::FormExampleText() {
    auto kind = [this](int g) {
        const int k = CheckedKind(g);
        return k >= 0 ? k : int(kDefaultKinds[g]);
    };
    // Built from the dialog's current texts, with a sample alias and identifier. The lossy
    // conversion drops characters the code page lacks, just as Settings does when saving.
    const std::string name = MakeMaskFileName(
        kind(0), ToCp1251Lossy(E_MaskPref->text()), ToCp1251Lossy(E_MaskDelimiter[0]->text()),
        kind(1), Cp1251FromUtf8("ПСЕВДОНИМN"), ToCp1251Lossy(E_MaskDelimiter[1]->text()), kind(2),
        "AAAABBBBCCCC", ToCp1251Lossy(E_MaskDelimiter[2]->text()), kind(3),
        ToCp1251Lossy(E_MaskSuff->text()));
    ST_Example->setText(QFromCp1251(name));
}

void TDialogConfig::B_SavePathClick() {
    if (chooseFolder_) {
        // Without chooseFolder_, the button only moves focus to the field; a choice that returns
        // nothing leaves the text as it was.
        if (const auto chosen = chooseFolder_(E_SavePath->text())) E_SavePath->setText(*chosen);
    }
    E_SavePath->setFocus();
}

TParamWork TDialogConfig::Settings() const {
    // Starting from shown_ keeps ProgramPath and every other field the dialog does not edit.
    TParamWork s = shown_;
    // Empty text gives 0, and text toInt cannot read also gives 0.
    s.PortTM = ME_PortTM->text().isEmpty() ? 0 : ME_PortTM->text().toInt();
    s.ListModeOpenSave = RB_OpenList->isChecked();
    QString folder = E_SavePath->text();
    // The folder always ends with the system separator: "C:\Data" becomes "C:\Data\", and an empty
    // field becomes the separator alone.
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    s.ListPathSave = PathFromQ(folder);
    s.HideHint = CB_HideHint->isChecked();
    s.MaskMode = CB_SaveMask->isChecked();
    s.MaskPref = ToCp1251Lossy(E_MaskPref->text());
    s.MaskDelim1 = ToCp1251Lossy(E_MaskDelimiter[0]->text());
    s.MaskDelim2 = ToCp1251Lossy(E_MaskDelimiter[1]->text());
    s.MaskDelim3 = ToCp1251Lossy(E_MaskDelimiter[2]->text());
    s.MaskSuff = ToCp1251Lossy(E_MaskSuff->text());
    for (int g = 0; g < 4; ++g) {
        const int k = CheckedKind(g);
        // An element with no checked button keeps the kind it had in shown_.
        if (k >= 0) s.MaskIdent[static_cast<size_t>(g)] = static_cast<std::uint8_t>(k);
    }
    return s;
}

} // namespace travo
