/*
 * Builds the "Индикация" page inside one group box and keeps its controls in step with the working
 * configuration. Two time rows each pair a digit edit with a spinner. The partition combo writes
 * to the configuration as soon as a choice is made, and the buzzer slider mirrors its value in a
 * label. The siren's one-cell grid opens a check-list chooser laid over it, whose ticks are stored
 * when it exits. Create_Indic must run before Redraw_Indic or UnLoad_Indic.
 */
#include "pages/PageIndic.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QSlider>

#include "QtText.h"
#include "model/Device.h"
#include "pages/EditorFrame.h"
#include "widgets/Editors.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"
#include "widgets/StringGrid.h"
#include "widgets/Widgets.h"

namespace travo {
namespace {

// Shared column positions: the label at 12, the colon at 330 and the field at 346. A spinner
// follows the field at 395 and the unit at 416.
constexpr int kLabelX = 12, kColonX = 330, kFieldX = 346;

// An empty edit is stored as 0.
QString Number(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

PageIndic::PageIndic(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Indic) {}

// The spinner is made here with the range min..max and handed back through the reference. Its name
// swaps E_ for UD_, so E_Indic_Sirena gets UD_Indic_Sirena.
MaskEdit* PageIndic::TimeRow(const char* name, const QString& caption, int top, int hint,
                             UpDown*& spinner, int min, int max) {
    auto* edit = new MaskEdit(GB_Indic_SignalAndInd);
    edit->setObjectName(name);
    // At most three digits, filtered both as typed and on change, which matches the 999 ceiling of
    // both rows.
    edit->SetMaxLength(3);
    edit->SetKeyFilter(&FilterSet(FilterKind::Digits));
    edit->SetChangeFilter(&FilterSet(FilterKind::Digits));
    edit->setGeometry(kFieldX, top, 48, 24);
    SetHelpHint(edit, hint);
    spinner = new UpDown(GB_Indic_SignalAndInd, edit, min, max);
    spinner->setObjectName(
        QString::fromLatin1(name).replace(QStringLiteral("E_"), QStringLiteral("UD_")));
    spinner->setGeometry(kFieldX + 49, top, 17, 24);
    // The caption, the colon and the unit are all FocusLabels tied to the edit.
    auto* label = new FocusLabel(caption, GB_Indic_SignalAndInd, edit);
    label->setGeometry(kLabelX, top, 310, 24);
    SetHelpHint(label, hint);
    (new FocusLabel(QStringLiteral(":"), GB_Indic_SignalAndInd, edit))
        ->setGeometry(kColonX, top, 10, 24);
    (new FocusLabel(QFromUtf8(" секунд"), GB_Indic_SignalAndInd, edit))
        ->setGeometry(kFieldX + 70, top, 80, 24);
    frame_.Track(edit, *this);
    return edit;
}

void PageIndic::Create_Indic() {
    SetHelpHint(tab_, help::IndicPage);
    GB_Indic_SignalAndInd = new QGroupBox(QFromUtf8("Индикация и сигнализация "), tab_);
    GB_Indic_SignalAndInd->setObjectName("GB_Indic_SignalAndInd");
    GB_Indic_SignalAndInd->setGeometry(8, 8, 761, 200);

    E_Indic_ExtIndic =
        TimeRow("E_Indic_ExtIndic", QFromUtf8("Время работы выносного индикатора  (1..999 )"), 28,
                help::ExtIndic, UD_Indic_ExtIndic, 1, 999);

    CB_Indic_Zone = new QComboBox(GB_Indic_SignalAndInd);
    CB_Indic_Zone->setObjectName("CB_Indic_Zone");
    // Index 0 is "нет раздела" and indexes 1 to 4 are partitions 1 to 4, so the index itself is
    // the value stored.
    CB_Indic_Zone->clear();
    CB_Indic_Zone->addItem(QFromUtf8("нет раздела"));
    for (int p = 1; p <= 4; ++p) CB_Indic_Zone->addItem(QFromUtf8("раздел ") + QString::number(p));
    CB_Indic_Zone->setGeometry(kFieldX, 60, 160, 24);
    SetHelpHint(CB_Indic_Zone, help::IndicZone);
    auto* zoneLabel = new FocusLabel(QFromUtf8("Привязка выносного индикатора к разделам"),
                                     GB_Indic_SignalAndInd, CB_Indic_Zone);
    zoneLabel->setGeometry(kLabelX, 60, 310, 24);
    SetHelpHint(zoneLabel, help::IndicZone);
    (new FocusLabel(QStringLiteral(":"), GB_Indic_SignalAndInd, CB_Indic_Zone))
        ->setGeometry(kColonX, 60, 10, 24);
    // The indicator's partition is taken as soon as the installer picks one.
    QObject::connect(CB_Indic_Zone, &QComboBox::activated, CB_Indic_Zone,
                     [this](int index) { frame_.Working().SetIndicZone(index); });
    frame_.Track(CB_Indic_Zone, *this);

    TB_Indic_IntZummer = new QSlider(Qt::Horizontal, GB_Indic_SignalAndInd);
    TB_Indic_IntZummer->setObjectName("TB_Indic_IntZummer");
    // Volume levels 0 to 4, one step per page key.
    TB_Indic_IntZummer->setRange(0, 4);
    TB_Indic_IntZummer->setPageStep(1);
    TB_Indic_IntZummer->setTickPosition(QSlider::TicksBelow);
    TB_Indic_IntZummer->setGeometry(kFieldX, 90, 160, 28);
    SetHelpHint(TB_Indic_IntZummer, help::IntZummer);
    auto* zummerLabel = new FocusLabel(QFromUtf8("Уровень громкости встроенного зуммера (0..4)"),
                                       GB_Indic_SignalAndInd, TB_Indic_IntZummer);
    zummerLabel->setGeometry(kLabelX, 92, 310, 24);
    SetHelpHint(zummerLabel, help::IntZummer);
    (new FocusLabel(QStringLiteral(":"), GB_Indic_SignalAndInd, TB_Indic_IntZummer))
        ->setGeometry(kColonX, 92, 10, 24);
    // The value label starts as " (1)" and follows every valueChanged after that.
    L_Indic_IntZummer_3 =
        new FocusLabel(QStringLiteral(" (1)"), GB_Indic_SignalAndInd, TB_Indic_IntZummer);
    L_Indic_IntZummer_3->setObjectName("L_Indic_IntZummer_3");
    L_Indic_IntZummer_3->setGeometry(kFieldX + 166, 92, 60, 24);
    QObject::connect(TB_Indic_IntZummer, &QSlider::valueChanged, TB_Indic_IntZummer, [this] {
        L_Indic_IntZummer_3->setText(QStringLiteral(" (%1)").arg(TB_Indic_IntZummer->value()));
    });
    frame_.Track(TB_Indic_IntZummer, *this);

    E_Indic_Sirena =
        TimeRow("E_Indic_Sirena", QFromUtf8("Время работы сирены (1..999,  0 - выключена)"), 124,
                help::Sirena, UD_Indic_Sirena, 0, 999);

    // A one-cell grid with no lines and no vertical scroll bar shows the siren's partition set as
    // formatted text.
    SG_Indic_Sirena_Parts = new StringGrid(GB_Indic_SignalAndInd);
    SG_Indic_Sirena_Parts->setObjectName("SG_Indic_Sirena_Parts");
    SG_Indic_Sirena_Parts->SetSize(1, 1, 0, 0);
    SG_Indic_Sirena_Parts->SetGridLines(false);
    SG_Indic_Sirena_Parts->SetRowHeight(20);
    SG_Indic_Sirena_Parts->SetColWidth(0, 396);
    SG_Indic_Sirena_Parts->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Indic_Sirena_Parts->setGeometry(kFieldX, 158, 400, 22);
    SetHelpHint(SG_Indic_Sirena_Parts, help::SirenaParts);
    auto* sirenLabel = new FocusLabel(QFromUtf8("Привязка сирены к разделам          :"),
                                      GB_Indic_SignalAndInd, SG_Indic_Sirena_Parts);
    sirenLabel->setGeometry(kLabelX, 158, 330, 24);
    SetHelpHint(sirenLabel, help::SirenaParts);
    SG_Indic_Sirena_Parts->SetDrawCell(
        [this](QPainter& p, int col, int row, const QRect& r, CellState state) {
            // The focused colour is used only when the cell is both selected and focused;
            // otherwise the window colour is used.
            const bool selected = state.selected && state.focused;
            p.fillRect(r, selected ? colors::Focused : colors::Window());
            p.setPen(colors::WindowText());
            p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       SG_Indic_Sirena_Parts->Cell(col, row));
        });
    // A click or a double click opens the chooser at once.
    QObject::connect(SG_Indic_Sirena_Parts, &StringGrid::clicked, SG_Indic_Sirena_Parts,
                     [this] { SG_Indic_Sirena_Parts_Edit(); });
    QObject::connect(SG_Indic_Sirena_Parts, &StringGrid::doubleClicked, SG_Indic_Sirena_Parts,
                     [this] { SG_Indic_Sirena_Parts_Edit(); });
    QObject::connect(SG_Indic_Sirena_Parts, &StringGrid::keyPressed, SG_Indic_Sirena_Parts,
                     [this](QKeyEvent* e) {
                         // Only Enter opens the chooser; every other key is discarded.
                         if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                             SG_Indic_Sirena_Parts_Edit();
                     });
    frame_.Track(SG_Indic_Sirena_Parts, *this);

    // The chooser is parented to the tab, not the group box, so it is placed in the tab's
    // coordinates. It has the focused colour as its base and stays hidden until an edit starts.
    SirenaPartsList = new CheckListBox(tab_);
    SirenaPartsList->setObjectName("PARTS_CLB");
    SirenaPartsList->SetItems(PartitionItems());
    QPalette pal = SirenaPartsList->palette();
    pal.setColor(QPalette::Base, colors::Focused);
    SirenaPartsList->setPalette(pal);
    SirenaPartsList->setFont(SG_Indic_Sirena_Parts->font());
    SirenaPartsList->SetEndKeys(true);
    SetHelpHint(SirenaPartsList, help::SirenaParts);
    SirenaPartsList->hide();
    // An end key returns the focus to the grid and hides the list. This path itself stores
    // nothing, unlike PARTS_CLB_Exit.
    QObject::connect(SirenaPartsList, &CheckListBox::endKey, SirenaPartsList, [this] {
        SG_Indic_Sirena_Parts->setFocus();
        SirenaPartsList->hide();
    });
    QObject::connect(SirenaPartsList, &CheckListBox::exited, SirenaPartsList,
                     [this] { PARTS_CLB_Exit(); });
}

void PageIndic::SG_Indic_Sirena_Parts_Edit() {
    SG_Indic_Sirena_Parts->lower();
    // The list's top-left corner is the grid's top-left in tab coordinates, moved 2 pixels up and
    // 2 pixels left.
    const QPoint at = SG_Indic_Sirena_Parts->mapTo(tab_, QPoint(0, 0)) - QPoint(2, 2);
    const int count = SirenaPartsList->count();
    // The list is at most 8 rows tall. With the 22-pixel grid each row is 24 pixels, so 8 or more
    // items give 192 pixels and 5 items give 120.
    const int rows = count < 8 ? count : 8;
    SirenaPartsList->SetColumns(3);
    SirenaPartsList->setGeometry(at.x(), at.y(), SG_Indic_Sirena_Parts->width(),
                                 rows * (SG_Indic_Sirena_Parts->height() + 2));
    // Ticks are set from the cell's current text, with ',' and '-' passed as the separators it
    // reads.
    Set_CheckListBox(SG_Indic_Sirena_Parts->Cell(0, 0), u',', SirenaPartsList, u'-');
    SirenaPartsList->show();
    SirenaPartsList->raise();
    SirenaPartsList->setFocus();
    // The mouse is captured while the list is open. The callback given here returns the focus to
    // the grid and hides the list without storing.
    frame_.Grids().CaptureMouse(SirenaPartsList, [this] {
        SG_Indic_Sirena_Parts->setFocus();
        SirenaPartsList->hide();
    });
}

// Releases the capture taken in SG_Indic_Sirena_Parts_Edit and stores the ticked set. The cell is
// then redrawn from the stored value rather than from the list, so it shows the configuration's
// own formatting.
void PageIndic::PARTS_CLB_Exit() {
    frame_.Grids().ReleaseMouse(SirenaPartsList);
    T_Command_DEVICE& d = frame_.Working();
    d.SetSirenaParts(TickedParts(*SirenaPartsList));
    SG_Indic_Sirena_Parts->SetCell(0, 0, QFromCp1251(FormatPartSet(d.GetSirenaParts())));
    SirenaPartsList->hide();
}

void PageIndic::Redraw_Indic() {
    const T_Command_DEVICE& d = frame_.Working();
    E_Indic_ExtIndic->setText(QString::number(d.GetExtIndic()));
    UD_Indic_ExtIndic->SetPosition(d.GetExtIndic());
    // An index outside the combo's items, for example 7 with five items, leaves no item selected
    // (-1).
    CB_Indic_Zone->setCurrentIndex(
        d.GetIndicZone() >= 0 && d.GetIndicZone() < CB_Indic_Zone->count() ? d.GetIndicZone() : -1);
    TB_Indic_IntZummer->setValue(d.GetIntZummer());
    // This is set explicitly because valueChanged does not fire when the slider already holds this
    // value, and the label would then keep stale text.
    L_Indic_IntZummer_3->setText(QStringLiteral(" (%1)").arg(d.GetIntZummer()));
    E_Indic_Sirena->setText(QString::number(d.GetSirena()));
    UD_Indic_Sirena->SetPosition(d.GetSirena());
    SG_Indic_Sirena_Parts->SetCell(0, 0, QFromCp1251(FormatPartSet(d.GetSirenaParts())));
}

// The combo is read here too, although activated has already stored its value. The two time edits
// go through Number.
void PageIndic::UnLoad_Indic() {
    T_Command_DEVICE& d = frame_.Working();
    d.SetExtIndic(Number(E_Indic_ExtIndic->text()).toInt());
    d.SetSirena(Number(E_Indic_Sirena->text()).toInt());
    d.SetIndicZone(CB_Indic_Zone->currentIndex());
    d.SetIntZummer(TB_Indic_IntZummer->value());
}

bool PageIndic::Check_Indic(bool) {
    // The flag is not used. A default set by a rule redraws the whole page.
    return frame_.RunChecks(Page::Indic, [this] { Redraw_Indic(); });
}

// Only the two time edits can be named by a fault; any other field gives null.
QWidget* PageIndic::FieldControl(Field field) const {
    switch (field) {
    case Field::E_Indic_ExtIndic: return E_Indic_ExtIndic;
    case Field::E_Indic_Sirena: return E_Indic_Sirena;
    default: return nullptr;
    }
}

} // namespace travo
