/*
 * Searches the users' grid for the text in the field. Each search stores the matching user
 * numbers, and IsMatch looks them up by binary search, which needs them in ascending order. Every
 * edit of the field searches again and moves to a match; Refresh searches again without moving;
 * Next and Previous step from the current row. Each of these then updates the count label. The
 * device and the codes-shown state are fetched through the stored callbacks at every search, so a
 * search uses their current values.
 */
#include "pages/UserSearch.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "QtText.h"
#include "rules/FindUsers.h"
#include "widgets/Look.h"
#include "widgets/StringGrid.h"

namespace travo {
namespace {

constexpr int kFieldHeight = 24;

} // namespace

UserSearch::UserSearch(QWidget* tab, StringGrid* grid, int top,
                       std::function<const T_Command_DEVICE&()> device,
                       std::function<bool()> codesShown)
    : QObject(tab), grid_(grid), device_(std::move(device)), codesShown_(std::move(codesShown)) {
    L_Keys_Find = new QLabel(QFromUtf8("Найти:"), tab);
    L_Keys_Find->setObjectName("L_Keys_Find");
    E_Keys_Find = new QLineEdit(tab);
    E_Keys_Find->setObjectName("E_Keys_Find");
    E_Keys_Find->setClearButtonEnabled(true);
    E_Keys_Find->setPlaceholderText(QFromUtf8("номер, имя или \"р 2\" (раздел)"));
    E_Keys_Find->setToolTip(
        QFromUtf8("Поиск пользователя (Ctrl+F): по номеру, имени, разделу (\"р 2\"), "
                  "коду - только когда коды показываются. Enter или F3 - следующий, "
                  "Shift+F3 - предыдущий"));
    L_Keys_Find->setBuddy(E_Keys_Find);
    ST_Keys_Found = new QLabel(tab);
    ST_Keys_Found->setObjectName("ST_Keys_Found");
    // The label, the field and the count sit in one row at top, starting 4 pixels right of the
    // grid's left edge.
    const int left = grid->x() + 4;
    L_Keys_Find->setGeometry(left, top, 48, kFieldHeight);
    E_Keys_Find->setGeometry(left + 50, top, 260, kFieldHeight);
    ST_Keys_Found->setGeometry(left + 320, top, 220, kFieldHeight);
    // The filter catches Enter and Down before the field handles them.
    E_Keys_Find->installEventFilter(this);
    connect(E_Keys_Find, &QLineEdit::textChanged, this, [this] { Search(true); });
}

bool UserSearch::IsMatch(int user) const {
    return std::binary_search(matches_.begin(), matches_.end(), user);
}

void UserSearch::Refresh() {
    Search(false);
}

void UserSearch::Search(bool move) {
    // The query reaches FindUsers in CP1251 form. When nothing matches, the current row stays
    // where it was.
    const std::string query = ToCp1251Lossy(E_Keys_Find->text());
    matches_ = FindUsers(device_(), query, codesShown_());
    // Typing goes to the user of the number typed, or else to the first match at or
    // below the row in front.
    if (move && !matches_.empty()) {
        const int number = UserNumberAsked(query);
        // Row() - 1 lets a match on the current row itself be kept. A result of 0 from
        // UserNumberAsked means no number was asked, so the nearest match is used.
        GoTo(number ? number : NextMatch(matches_, grid_->Row() - 1));
    }
    ShowCount();
    // Repaints so that rows whose IsMatch result changed are redrawn.
    grid_->Repaint();
}

void UserSearch::Next() {
    // The current row itself is passed here, so a match on it is stepped past.
    if (!matches_.empty()) GoTo(NextMatch(matches_, grid_->Row()));
    ShowCount();
}

void UserSearch::Previous() {
    if (!matches_.empty()) GoTo(PreviousMatch(matches_, grid_->Row()));
    ShowCount();
}

void UserSearch::GoTo(int user) {
    grid_->SetCurrent(grid_->Col(), user);
}

// The colour is set before the early returns, so an empty field with no matches leaves the label
// red but blank.
void UserSearch::ShowCount() {
    QPalette p = ST_Keys_Found->palette();
    p.setColor(QPalette::WindowText, matches_.empty() ? colors::Red : colors::WindowText());
    ST_Keys_Found->setPalette(p);
    if (E_Keys_Find->text().trimmed().isEmpty()) {
        ST_Keys_Found->clear();
        return;
    }
    if (matches_.empty()) {
        ST_Keys_Found->setText(QFromUtf8("не найдено"));
        return;
    }
    // With matches 3, 7 and 9, row 7 reads "2 из 3", while row 5, which is not a match, reads
    // "найдено: 3".
    const auto at = std::find(matches_.begin(), matches_.end(), grid_->Row());
    const QString of = QFromUtf8(" из ") + QString::number(matches_.size());
    ST_Keys_Found->setText(at == matches_.end()
                               ? QFromUtf8("найдено: ") + QString::number(matches_.size())
                               : QString::number(at - matches_.begin() + 1) + of);
}

// Only key presses on the field are taken. Enter and Return step through the matches, backwards
// with Shift. Down moves the focus into the grid. Every other key reaches the field.
bool UserSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != E_Keys_Find || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: shift ? Previous() : Next(); return true;
    case Qt::Key_Down: // into the grid, on the row found
        grid_->setFocus(Qt::TabFocusReason);
        return true;
    default: return false;
    }
}

} // namespace travo
