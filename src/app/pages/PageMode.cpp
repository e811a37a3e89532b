/*
 * Builds the device's mode settings as controls in two group boxes, fills them from the frame's
 * working device record and writes them back into it. Create_Mode makes the widgets on this page's
 * own tab and registers the six editable controls with the frame through Track. MoveOnto then
 * moves both groups onto another tab and gives the shock-sensor row its geometry, so it must run
 * after Create_Mode. Redraw_Mode and UnLoad_Mode copy the same six values in opposite directions,
 * and the slider's value label is kept in step on every slider change.
 */
#include "pages/PageMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QSlider>

#include "QtText.h"
#include "model/Device.h"
#include "pages/EditorFrame.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/Widgets.h"

namespace travo {
namespace {} // namespace

PageMode::PageMode(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Mode) {}

// The groups get fixed positions on this tab here; MoveOnto later gives them new positions and a
// new parent.
void PageMode::Create_Mode() {
    SetHelpHint(tab_, help::ModePage);
    GB_Mode_GuardDevice =
        new QGroupBox(QFromUtf8("Режимы функционирования охранного прибора"), tab_);
    GB_Mode_GuardDevice->setObjectName("GB_Mode_GuardDevice");
    GB_Mode_GuardDevice->setGeometry(8, 8, 761, 104);
    SetHelpHint(GB_Mode_GuardDevice, help::GuardDeviceGroup);
    CB_Mode_UnlockMode =
        MakeCheckBox(GB_Mode_GuardDevice, "CB_Mode_UnlockMode",
                     QFromUtf8("При снятии сначала выполняется сброс пожарных шлейфов и сирены"),
                     QRect(12, 22, 730, 22), help::UnlockMode);
    CB_Mode_EnterEnable =
        MakeCheckBox(GB_Mode_GuardDevice, "CB_Mode_EnterEnable",
                     QFromUtf8("Формировать сообщение \"ВХОД\" при нарушении шлейфа с задержкой"),
                     QRect(12, 48, 730, 22), help::EnterEnable);
    CB_Mode_LockNoIP = MakeCheckBox(GB_Mode_GuardDevice, "CB_Mode_LockNoIP", {},
                                    QRect(12, 74, 730, 22), help::LockNoIP);
    CB_Mode_LockNoIP->setText(
        QFromUtf8("Запрещена постановка на охрану при отсутствии связи с УТ"));

    GB_Mode_Common = new QGroupBox(QFromUtf8("Общие режимы"), tab_);
    GB_Mode_Common->setObjectName("GB_Mode_Common");
    GB_Mode_Common->setGeometry(8, 116, 761, 112);
    SetHelpHint(GB_Mode_Common, help::CommonModesGroup);
    CB_Mode_LogEnable =
        MakeCheckBox(GB_Mode_Common, "CB_Mode_LogEnable", QFromUtf8("разрешено ведение LOG-файла"),
                     QRect(12, 22, 730, 22), help::LogEnable);

    // Range 0 to 5 with a page step of 1, so PageUp and PageDown move one notch. The slider gets
    // no geometry here; MoveOnto places it.
    TB_Mode_Accel = new QSlider(Qt::Horizontal, GB_Mode_Common);
    TB_Mode_Accel->setObjectName("TB_Mode_Accel");
    TB_Mode_Accel->setRange(0, 5);
    TB_Mode_Accel->setPageStep(1);
    TB_Mode_Accel->setTickPosition(QSlider::TicksBelow);
    SetHelpHint(TB_Mode_Accel, help::Accel);
    L_Mode_Accel = new FocusLabel(QFromUtf8("Датчик удара/наклона"), GB_Mode_Common, TB_Mode_Accel);
    L_Mode_Accel->setObjectName("L_Mode_Accel");
    // Shows the slider value in parentheses. The initial " (3)" is replaced on each redraw and on
    // each slider change.
    L_Mode_Accel2 = new FocusLabel(QStringLiteral(" (3)"), GB_Mode_Common, TB_Mode_Accel);
    L_Mode_Accel2->setObjectName("L_Mode_Accel2");
    // The slider is also the connection's context, so the connection ends when the slider is
    // destroyed.
    QObject::connect(TB_Mode_Accel, &QSlider::valueChanged, TB_Mode_Accel,
                     [this] { TB_Mode_AccelChange(); });

    CB_Mode_PowerOffMode = new QComboBox(GB_Mode_Common);
    CB_Mode_PowerOffMode->setObjectName("CB_Mode_PowerOffMode");
    // The item index is the stored power-off mode: 0 is the first entry, 1 the second (see
    // Redraw_Mode and UnLoad_Mode).
    CB_Mode_PowerOffMode->addItems(
        {QFromUtf8("нормально разомкнутый"), QFromUtf8("нормально замкнутый")});
    CB_Mode_PowerOffMode->setGeometry(300, 80, 220, 24);
    SetHelpHint(CB_Mode_PowerOffMode, help::PowerOffMode);
    L_Mode_PowerOffMode1 = new FocusLabel(QFromUtf8("Тип подключения входа \"резерв\"        :"),
                                          GB_Mode_Common, CB_Mode_PowerOffMode);
    L_Mode_PowerOffMode1->setObjectName("L_Mode_PowerOffMode1");
    L_Mode_PowerOffMode1->setGeometry(12, 80, 280, 24);
    L_Mode_PowerOffMode2 = new FocusLabel(QFromUtf8("(контакт перехода на резерв)"), GB_Mode_Common,
                                          CB_Mode_PowerOffMode);
    L_Mode_PowerOffMode2->setObjectName("L_Mode_PowerOffMode2");
    L_Mode_PowerOffMode2->setGeometry(530, 80, 220, 24);
    HighlightLabelsWithFocus(CB_Mode_PowerOffMode, {L_Mode_PowerOffMode1, L_Mode_PowerOffMode2});

    // Only these six value-holding controls are tracked; the groups and labels hold no device
    // data.
    for (QWidget* w :
         std::initializer_list<QWidget*>{CB_Mode_UnlockMode, CB_Mode_EnterEnable, CB_Mode_LockNoIP,
                                         CB_Mode_LogEnable, TB_Mode_Accel, CB_Mode_PowerOffMode}) {
        frame_.Track(w, *this); // the Modes page is never shown: nothing restores this
    }
}

// Reparents both groups onto commonTab and stacks the second 6 px below the first. For example,
// top = 100 with the first group's height of 104 puts the second group at 210.
void PageMode::MoveOnto(QWidget* commonTab, int top) {
    GB_Mode_GuardDevice->setParent(commonTab);
    GB_Mode_GuardDevice->move(8, top);
    GB_Mode_Common->setParent(commonTab);
    GB_Mode_Common->move(8, top + GB_Mode_GuardDevice->height() + 6);
    // The shock sensor's label, bar and value stand in one row under the LOG box.
    L_Mode_Accel->setGeometry(12, 50, 280, 24);
    // The slider's only geometry is set here, between its name label and its value label.
    TB_Mode_Accel->setGeometry(300, 48, 220, 28);
    L_Mode_Accel2->setGeometry(528, 50, 60, 24);
    GB_Mode_GuardDevice->show();
    GB_Mode_Common->show();
}

// The six controls are set from the working record.
void PageMode::Redraw_Mode() {
    const T_Command_DEVICE& d = frame_.Working();
    CB_Mode_UnlockMode->setChecked(d.GetUnlockMode());
    CB_Mode_EnterEnable->setChecked(d.GetEnterEnable());
    CB_Mode_LockNoIP->setChecked(d.GetLockNoIP());
    CB_Mode_LockNoIP->setEnabled(true);
    CB_Mode_LogEnable->setChecked(d.GetLogEnable());
    CB_Mode_PowerOffMode->setCurrentIndex(d.GetPowerOffMode());
    // QSlider clamps the value to 0..5. A changed value also fires valueChanged and updates the
    // label, but the next line sets the label anyway, so it is right even when the value did not
    // change.
    TB_Mode_Accel->setValue(d.GetAccel());
    L_Mode_Accel2->setText(QStringLiteral(" (%1)").arg(d.GetAccel()));
}

// Writes every control back as it stands, including the combo index and the slider notch.
void PageMode::UnLoad_Mode() {
    T_Command_DEVICE& d = frame_.Working();
    d.SetUnlockMode(CB_Mode_UnlockMode->isChecked());
    d.SetEnterEnable(CB_Mode_EnterEnable->isChecked());
    d.SetLockNoIP(CB_Mode_LockNoIP->isChecked());
    d.SetLogEnable(CB_Mode_LogEnable->isChecked());
    d.SetPowerOffMode(CB_Mode_PowerOffMode->currentIndex());
    d.SetAccel(TB_Mode_Accel->value());
}

void PageMode::TB_Mode_AccelChange() {
    L_Mode_Accel2->setText(QStringLiteral(" (%1)").arg(TB_Mode_Accel->value()));
}

} // namespace travo
