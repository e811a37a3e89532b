/*
 * Builds the Keys page: a users grid with a search field above it, a show-codes check box, the two
 * CSV buttons and a red note for a repeated code. Each column has its own cell editor, whose exit
 * handler writes one value into the working configuration and the grid and then refreshes the
 * search. Codes are masked unless the check box is on or the cell is the focused selection. The
 * draw callback frames the rows the search found. Create_Keys must run before Redraw_Keys.
 */
#include "pages/PageKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "QtText.h"
#include "model/Device.h"
#include "model/Keys.h"
#include "pages/EditorFrame.h"
#include "pages/TypedGrid.h"
#include "pages/UserSearch.h"
#include "rules/KeyCodes.h"
#include "widgets/Editors.h"
#include "widgets/GridEditors.h"
#include "widgets/Help.h"
#include "widgets/Look.h"

namespace travo {
namespace {

// Column 0 holds the user number. Row 0 is the header, and rows 1 to kUsers are the users.
enum Column { kNameCol = 1, kModeCol = 2, kCodeCol = 3, kPartsCol = 4 };
constexpr int kSearchRow = 32; // the search field's height and its gap

// kKeyCodeLength stars, drawn in place of any code that is neither empty nor all zeros while codes
// are hidden.
const QString& Masked() {
    static const QString masked(static_cast<qsizetype>(kKeyCodeLength), u'*');
    return masked;
}

// A code of only zeros is drawn as nothing while codes are hidden.
const QString& EmptyCode() {
    static const QString zeros(static_cast<qsizetype>(kKeyCodeLength), u'0');
    return zeros;
}

// For example, "1A2000" becomes "1A2", and a code of only zeros becomes empty.
QString WithoutTrailingZeros(QString code) {
    while (code.endsWith(u'0')) code.chop(1);
    return code;
}

} // namespace

PageKeys::PageKeys(EditorFrame& frame, QWidget* tab) : EditorPage(frame, tab, Page::Keys) {}

void PageKeys::Create_Keys() {
    // Codes start hidden each time the page is created.
    showCodes_ = false;
    SetHelpHint(tab_, help::KeysPage);
    SG_Keys = CreatePageGrid(tab_, "SG_Keys", {37, 129, 172, 172, 235}, kUsers + 1, 24,
                             {QFromUtf8("№"), QFromUtf8("Пользователь"), QFromUtf8("Режим работы"),
                              QFromUtf8("Код управления"), QFromUtf8("Разделы")},
                             400);
    SetHelpHint(SG_Keys, help::KeysGrid);
    // The search field takes the top of the grid's place; the grid keeps its bottom.
    const QRect place = SG_Keys->geometry();
    // The grid keeps its bottom edge and gives up kSearchRow pixels at the top. The search field
    // is placed at the grid's old top.
    SG_Keys->setGeometry(place.adjusted(0, kSearchRow, 0, 0));
    // The search reaches the configuration and the show-codes state through callbacks, not through
    // copies.
    Search = new UserSearch(
        tab_, SG_Keys, place.top(),
        [this]() -> const T_Command_DEVICE& { return frame_.Working(); },
        [this] { return showCodes_; });
    frame_.Track(Search->E_Keys_Find, *this);
    // F3 and Shift+F3 step through the matches. The shortcuts act only while the focus is inside
    // the tab, and each connection has the search as its context object.
    const auto stepKey = [this](QKeySequence keys, void (UserSearch::*step)()) {
        auto* shortcut = new QShortcut(keys, tab_);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        UserSearch* search = Search;
        QObject::connect(shortcut, &QShortcut::activated, search,
                         [search, step] { (search->*step)(); });
    };
    stepKey(QKeySequence(Qt::Key_F3), &UserSearch::Next);
    stepKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), &UserSearch::Previous);
    // A fixed-width font two points above the grid's size, so masked and shown codes take the same
    // width per character.
    codeFont_ = QFont(QStringLiteral("Courier"), SG_Keys->font().pointSize() + 2);
    codeFont_.setStyleHint(QFont::TypeWriter);
    SG_Keys->SetDrawCell([this](QPainter& p, int col, int row, const QRect& r, CellState s) {
        SG_Keys_DrawCell(p, col, row, r, s);
    });
    frame_.Track(SG_Keys, *this);
    CreateEditors();

    CB_HideKeyCodes = new QCheckBox(QFromUtf8("Показывать коды"), tab_);
    CB_HideKeyCodes->setObjectName("CB_HideKeyCodes");
    CB_HideKeyCodes->setGeometry(12, SG_Keys->geometry().bottom() + 10, 300, 22);
    frame_.Track(CB_HideKeyCodes, *this);
    QObject::connect(CB_HideKeyCodes, &QCheckBox::clicked, CB_HideKeyCodes, [this] {
        // Checked sets showCodes_. A full repaint then masks or reveals every code cell at once.
        showCodes_ = CB_HideKeyCodes->isChecked(); // CB_HideKeyCodesClick
        Search->Refresh();                         // codes are searched only while shown
        SG_Keys->Repaint();
    });

    // Beside the check box, at the grid's right edge, in the page's own font.
    const int row = CB_HideKeyCodes->y() - 1;
    const auto tableButton = [&](const char* name, const char* caption, int right,
                                 const char* tip) {
        auto* b = new QPushButton(QFromUtf8(caption), tab_);
        b->setObjectName(name);
        b->setGeometry(right - 170, row, 170, 24);
        b->setToolTip(QFromUtf8(tip));
        frame_.Track(b, *this);
        return b;
    };
    // Made left to right, so that Tab goes that way too.
    const int right = SG_Keys->geometry().right() + 1;
    B_Keys_Export = tableButton("B_Keys_Export", "В таблицу CSV...", right - 178,
                                "Пользователи в таблицу (CSV); коды - только когда они "
                                "показываются");
    B_Keys_Import = tableButton("B_Keys_Import", "Из таблицы CSV...", right,
                                "Пользователи из таблицы (CSV): сначала список изменений "
                                "и отклонённых строк");

    // The repeated-code note has window-coloured text on red, one point smaller than the grid's
    // font. It stays hidden until Keys_SaveCode places it over a cell.
    ST_MessText = new QLabel(tab_);
    ST_MessText->setObjectName("ST_MessText");
    ST_MessText->setAlignment(Qt::AlignCenter);
    ST_MessText->setAutoFillBackground(true);
    QPalette p = ST_MessText->palette();
    p.setColor(QPalette::Window, colors::Red);
    p.setColor(QPalette::WindowText, colors::Window());
    ST_MessText->setPalette(p);
    QFont noteFont = SG_Keys->font();
    noteFont.setPointSize(noteFont.pointSize() - 1);
    ST_MessText->setFont(noteFont);
    ST_MessText->hide();
    // The note belongs to the cell it stands over: rows moving under it take it away.
    QObject::connect(SG_Keys, &StringGrid::scrolled, ST_MessText, &QWidget::hide);
}

void PageKeys::CreateEditors() {
    // Each editor serves one column, and each exit handler saves to the grid's current row.
    GridEditors& grids = frame_.Grids();
    NameEditor = grids.SG_Create_TextEdit(SG_Keys, kNameCol);
    NameEditor->setObjectName("KEY_SG_ME_Name");
    SetHelpHint(NameEditor, help::KeyName);
    grids.SetExitHandler(NameEditor, [this] { // KEY_SG_ME_Name_Exit
        Keys_SaveName(SG_Keys->Row(), NameEditor->text());
    });

    ModeEditor = grids.SG_Create_ComboBox(SG_Keys, nullptr, kModeCol);
    ModeEditor->setObjectName("KEY_SG_CB_Type");
    QStringList modes;
    // The combo lists the modes in KeyModes order, and its current index is what Keys_SaveType
    // receives as the mode.
    for (const R_NAME_Type& mode : KeyModes()) modes << QFromCp1251(mode.text);
    ModeEditor->SetItems(modes);
    SetHelpHint(ModeEditor, help::KeyMode);
    grids.SetExitHandler(ModeEditor, [this] { // KEY_SG_CB_Type_Exit
        Keys_SaveType(SG_Keys->Row(), ModeEditor->currentIndex());
    });

    CodeEditor = grids.SG_Create_HexEdit(SG_Keys, kCodeCol);
    CodeEditor->setObjectName("KEY_SG_ME_Code");
    // Typing is limited to the HexStar set and to kKeyCodeLength characters, in the same Courier
    // face the cells use for codes.
    CodeEditor->SetKeyFilter(&FilterSet(FilterKind::HexStar)); // SG_HexStarEdit_KeyPress
    CodeEditor->SetMaxLength(static_cast<int>(kKeyCodeLength));
    QFont codeEditFont = CodeEditor->font();
    codeEditFont.setFamily(QStringLiteral("Courier"));
    codeEditFont.setStyleHint(QFont::TypeWriter);
    codeEditFont.setPointSize(SG_Keys->font().pointSize() + 2);
    CodeEditor->setFont(codeEditFont);
    SetHelpHint(CodeEditor, help::KeyCode);
    grids.SetExitHandler(CodeEditor, [this] { // KEY_SG_ME_Code_Exit
        Keys_SaveCode(SG_Keys->Row(), CodeEditor->text());
    });

    PartsEditor = grids.SG_Create_CheckListBox(SG_Keys, nullptr, kPartsCol);
    PartsEditor->setObjectName("KEY_SG_CLB_Part");
    PartsEditor->SetItems(PartitionItems());
    SetHelpHint(PartsEditor, help::KeyParts);
    grids.SetExitHandler(PartsEditor, [this] { // KEY_SG_CLB_Part_Exit
        Keys_SaveParts(SG_Keys->Row(), TickedParts(*PartsEditor));
    });

    // Before any editor of this grid opens, TuneEditor adjusts it for the column and row.
    grids.SetBeforeOpen(SG_Keys, [this](QWidget* editor, int col, int row) {
        return TuneEditor(editor, col, row);
    });
}

// SG_Edit_Tune for the users: the alias leaves room for the mode's mark, and the
// code opens without the zeros that only fill it up.
QString PageKeys::TuneEditor(QWidget* editor, int col, int row) {
    const T_Command_DEVICE& d = frame_.Working();
    if (col == kNameCol && editor == NameEditor) {
        // A Control-mode user gets 10 characters, and any other mode gets 9.
        NameEditor->SetMaxLength(d.GetKeyType(row) != key_mode::Control ? 9 : 10);
        return {};
    }
    // Only the code column returns text; every other column returns an empty string.
    if (col == kCodeCol) return WithoutTrailingZeros(QFromCp1251(d.GetKeyCode(row)));
    return {};
}

void PageKeys::Redraw_Keys() {
    CB_HideKeyCodes->setChecked(showCodes_);
    const T_Command_DEVICE& d = frame_.Working();
    GridEditors& grids = frame_.Grids();
    // Every user row gets its four cells from the configuration and its four editors enabled. The
    // search is refreshed once, at the end.
    for (int u = 1; u <= kUsers; ++u) {
        SG_Keys->SetCell(kNameCol, u, QFromCp1251(d.GetKeyName(u)));
        SG_Keys->SetCell(kModeCol, u, QFromCp1251(KeyModeName(d.GetKeyType(u))));
        SG_Keys->SetCell(kCodeCol, u, QFromCp1251(d.GetKeyCode(u)));
        SG_Keys->SetCell(kPartsCol, u, QFromCp1251(FormatPartSet(d.GetKeyParts(u))));
        grids.SG_Edit_Enable(EditorKind::Text, SG_Keys, u, kNameCol);
        grids.SG_Edit_Enable(EditorKind::Combo, SG_Keys, u, kModeCol);
        grids.SG_Edit_Enable(EditorKind::Hex, SG_Keys, u, kCodeCol);
        grids.SG_Edit_Enable(EditorKind::CheckList, SG_Keys, u, kPartsCol);
    }
    Search->Refresh();
}

// Setting each cell to its own text makes the grid paint the whole row again.
void PageKeys::RewriteRow(int row) {
    for (int col = 0; col < SG_Keys->ColCount(); ++col)
        SG_Keys->SetCell(col, row, SG_Keys->Cell(col, row));
}

void PageKeys::Keys_SaveName(int row, const QString& name) {
    SG_Keys->SetCell(kNameCol, row, name);
    // The cell shows the typed text, while the configuration gets it converted to Windows-1251.
    frame_.Working().SetKeyName(row, ToCp1251Lossy(name));
    Search->Refresh();
}

void PageKeys::Keys_SaveType(int row, int mode) {
    T_Command_DEVICE& d = frame_.Working();
    // A mode with no name is not stored, and the cell then shows the mode already held.
    if (!KeyModeName(mode).empty()) d.SetKeyType(row, mode);
    SG_Keys->SetCell(kModeCol, row, QFromCp1251(KeyModeName(d.GetKeyType(row))));
    // The name cell is reloaded from the configuration after the mode change.
    SG_Keys->SetCell(kNameCol, row, QFromCp1251(d.GetKeyName(row)));
    RewriteRow(row); // the row takes the mode's colour
    Search->Refresh();
}

void PageKeys::Keys_SaveCode(int row, const QString& typed) {
    T_Command_DEVICE& d = frame_.Working();
    const std::string code = NormalizeTypedCode(ToCp1251Lossy(typed));
    // holder is the user that already has this code, or 0 when none does. A user retyping its own
    // code is also let through.
    const int holder = Check_Code_Double(d, 0, code);
    if (holder == 0 || holder == row) {
        SG_Keys->SetCell(kCodeCol, row, QFromCp1251(code));
        d.SetKeyCode(row, code);
        Search->Refresh();
        return;
    }
    // For a repeat nothing is stored, and the cell keeps its old code. The note covers the cell,
    // shifted by the grid's position plus one pixel into tab coordinates. Typing user 5's code in
    // row 3 shows "Повтор (ключ №5)".
    const QRect cell = SG_Keys->CellRect(kCodeCol, row);
    ST_MessText->setGeometry(cell.translated(SG_Keys->pos() + QPoint(1, 1)));
    ST_MessText->setText(QFromUtf8("Повтор (ключ №") + QString::number(holder) + u')');
    frame_.ShowWarningTip(ST_MessText);
}

void PageKeys::Keys_SaveParts(int row, PartSet parts) {
    T_Command_DEVICE& d = frame_.Working();
    // The cell is written from the stored set, so it shows the configuration's own formatting.
    d.SetKeyParts(row, parts);
    SG_Keys->SetCell(kPartsCol, row, QFromCp1251(FormatPartSet(d.GetKeyParts(row))));
    Search->Refresh();
}

void PageKeys::SG_Keys_DrawCell(QPainter& p, int col, int row, const QRect& rect, CellState state) {
    // A selected, focused cell on the grid's current row shows its real code even while codes are
    // hidden.
    const bool revealed = state.selected && state.focused && row == SG_Keys->Row();
    const QColor rowColour = TypeColor(KeyModeClass(frame_.Working().GetKeyType(row)));
    // The header and every column but the code go through the shared typed-cell drawing in the
    // row's mode colour, with the last flag set for the mode column alone.
    if (col != kCodeCol || row == 0) {
        DrawTypedCell(p, *SG_Keys, col, row, rect, state, rowColour, false, col == kModeCol);
    } else {
        p.fillRect(rect, TypedCellBackground(row, state, rowColour));
        DrawCode(p, SG_Keys->Cell(col, row), rect, revealed || showCodes_);
    }
    if (row > 0 && Search->IsMatch(row)) {
        // Found: a frame round the row, over whatever colour its mode gives it.
        p.save();
        p.setPen(QPen(colors::Found, 2));
        p.setBrush(Qt::NoBrush);
        const QRect inner = rect.adjusted(0, 1, -1, -2);
        // Each cell draws the frame's top and bottom, and the first and last columns add the
        // sides, so together they outline the whole row.
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        if (col == 0) p.drawLine(inner.topLeft(), inner.bottomLeft());
        if (col == SG_Keys->ColCount() - 1) p.drawLine(inner.topRight(), inner.bottomRight());
        p.restore();
    }
}

void PageKeys::DrawCode(QPainter& p, const QString& code, const QRect& rect, bool shown) const {
    p.setFont(codeFont_);
    const QFontMetrics fm(codeFont_);
    // The text's top sits 2 pixels below the cell's top.
    const int baseline = rect.top() + 2 + fm.ascent();
    // Both faces are placed by the same whole-pixel rule, so that a starred code,
    // which is shown as the mask, looks the same whether codes are shown or not.
    const auto leftOf = [&](const QString& text) {
        // Centring uses whole pixels: a 100-pixel cell and 64-pixel text give a left edge 18
        // pixels in.
        return rect.left() + (rect.width() - fm.horizontalAdvance(text)) / 2;
    };
    p.setPen(colors::WindowText());
    if (!shown) {
        // Empty and all-zero codes draw nothing, so a user without a code shows a blank cell.
        if (code.isEmpty() || code == EmptyCode()) return;
        p.drawText(QPoint(leftOf(Masked()), baseline), Masked());
        return;
    }
    // The significant part where the whole code would start if centred, then the
    // zeros that only fill it up, in red.
    const QString significant = WithoutTrailingZeros(code);
    // For "1A2000", significant is "1A2" and zeros is "000".
    const QString zeros = code.mid(significant.size());
    const int left = leftOf(code);
    p.drawText(QPoint(left, baseline), significant);
    p.setPen(colors::Red);
    // The zeros start exactly where the significant part ends.
    p.drawText(QPoint(left + fm.horizontalAdvance(significant), baseline), zeros);
}

bool PageKeys::Check_Keys(bool) {
    // Unlike the other pages, this one passes no redraw function, and the flag is not used.
    return frame_.RunChecks(Page::Keys, {});
}

QWidget* PageKeys::FieldControl(Field field) const {
    // A fault naming the users grid leads to the grid itself; every other field gives null.
    return field == Field::SG_Keys ? SG_Keys : nullptr;
}

} // namespace travo
