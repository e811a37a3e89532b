#pragma once
// The search field over the users' grid: matching rows are marked and gone to, none
// hidden, none renumbered.
#include <QObject>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace travo {

class StringGrid;
class T_Command_DEVICE;

class UserSearch : public QObject {
public:
    // Made above the grid at top, over the page tab; the grid makes room below it.
    UserSearch(QWidget* tab, StringGrid* grid, int top,
               std::function<const T_Command_DEVICE&()> device, std::function<bool()> codesShown);

    // Whether the user's row is marked as found.
    bool IsMatch(int user) const;
    // Searched again: the users changed, or whether codes are shown.
    void Refresh();
    // From the current row: the next match, or the previous one.
    void Next();
    void Previous();

    QLabel* L_Keys_Find;
    QLineEdit* E_Keys_Find;
    QLabel* ST_Keys_Found; // "2 из 3", or that nothing matched

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search(bool move);
    void GoTo(int user);
    void ShowCount();

    StringGrid* grid_;
    std::function<const T_Command_DEVICE&()> device_;
    std::function<bool()> codesShown_;
    std::vector<int> matches_;
};

} // namespace travo
