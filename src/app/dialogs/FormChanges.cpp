/*
 * Shows a grouped, three-column list of setting differences for the user to confirm. It serves
 * both before a write to the panel and for a users' table import. List rebuilds the tree and opens
 * a new bold group row whenever a difference's page caption differs from the previous one. A
 * custom delegate makes each row as tall as its wrapped text. The Show methods fill the list and
 * set the message. The dialog ends with mrOk from the go button, or with mrCancel from the cancel
 * button or Escape.
 */
#include "dialogs/FormChanges.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {
namespace {

// Rows as tall as their texts wrapped in their columns (a spanned row's across the
// whole list): the tree's own heights count one line a row.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), tree_(tree) {}
    // Keeps the base size hint and only raises its height. The text is wrapped into the column's
    // width less both margins, or the viewport's width for a spanned row; a 340-pixel column wraps
    // at 332.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QTreeWidgetItem* item = tree_->itemFromIndex(index);
        const bool spanned = item && item->isFirstColumnSpanned();
        const int width =
            (spanned ? tree_->viewport()->width() : tree_->columnWidth(index.column())) -
            2 * kMargin;
        // An item's own font is used when it has one, so bold group captions are measured in bold.
        const QFontMetrics metrics(index.data(Qt::FontRole).isValid()
                                       ? index.data(Qt::FontRole).value<QFont>()
                                       : option.font);
        const int wrapped = metrics
                                .boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                                              Qt::TextWordWrap, index.data().toString())
                                .height();
        // The height never drops below the base hint; one margin is added to the wrapped text's
        // height.
        size.setHeight(std::max(size.height(), wrapped + kMargin));
        return size;
    }

private:
    static constexpr int kMargin = 4;
    QTreeWidget* tree_;
};

// A bold row spanning all columns, returned so that setting rows can be added under it.
QTreeWidgetItem* Group(QTreeWidget* tree, const QString& caption) {
    auto* group = new QTreeWidgetItem(tree, {caption});
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    return group;
}

} // namespace

TFormChanges::TFormChanges(QWidget* parent, const char* name, const char* go)
    : ModalDialog(parent, Qt::Tool),
      faces_(MakeFaces(OkDialogPictures(), {QFromUtf8("Отказаться"), QFromUtf8(go)})) {
    // Wide enough for a setting's name and two values side by side; what is longer
    // still wraps within its column, and its tip shows it whole.
    SetUpMessageDialog(this, name, QSize(860, 520), colors::Lime);

    StaticTextMessage =
        MessageLabel(this, "StaticTextMessage", QRect(8, 8, 844, 56), 20, QColor(Qt::black));
    StaticTextMessage->setAlignment(Qt::AlignCenter);

    TV_Changes = new QTreeWidget(this);
    TV_Changes->setObjectName("TV_Changes");
    TV_Changes->setGeometry(8, 70, 844, 370);
    TV_Changes->setColumnCount(3);
    TV_Changes->header()->setSectionsMovable(false);
    TV_Changes->header()->setStretchLastSection(true);
    TV_Changes->setColumnWidth(0, 340);
    TV_Changes->setColumnWidth(1, 240);
    // Word wrap, the delegate and non-uniform row heights together let each row take its wrapped
    // height; eliding is off so nothing is cut short.
    TV_Changes->setWordWrap(true);
    TV_Changes->setItemDelegate(new WrappingDelegate(TV_Changes));
    TV_Changes->setUniformRowHeights(false);
    TV_Changes->setTextElideMode(Qt::ElideNone);
    // With no horizontal scroll bar, the stretched last column ends at the view's edge and its
    // text wraps there.
    TV_Changes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Groups stay expanded and cannot be folded, and nothing can be selected: the list is only for
    // reading.
    TV_Changes->setRootIsDecorated(false);
    TV_Changes->setItemsExpandable(false);
    TV_Changes->setSelectionMode(QAbstractItemView::NoSelection);

    BitBtnWrite = MakeDialogButton(this, "BitBtnWrite", kTagWrite, faces_, 10);
    BitBtnWrite->setGeometry(490, 460, 220, 49);
    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(150, 460, 220, 49);
    BitBtnCancel->setDefault(true);
    connect(BitBtnWrite, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormChanges::List(const std::vector<Difference>& differences, const QString& before,
                        const QString& after) {
    TV_Changes->clear();
    TV_Changes->setHeaderLabels({QFromUtf8("Настройка"), before, after});
    QTreeWidgetItem* group = nullptr;
    for (const Difference& d : differences) {
        const QString page = QFromCp1251(PageCaption(d.page));
        // Only consecutive differences share a group. A page that comes back after another page
        // gets a second group with the same caption, so input sorted by page gives one group per
        // page.
        if (!group || group->text(0) != page) group = Group(TV_Changes, page);
        // Three leading spaces indent a setting under its group; the tips trim them off again.
        auto* row = new QTreeWidgetItem(group, {QStringLiteral("   ") + QFromCp1251(d.setting),
                                                QFromCp1251(d.before), QFromCp1251(d.after)});
        for (int col = 0; col < 3; ++col) row->setToolTip(col, row->text(col).trimmed());
    }
    TV_Changes->expandAll();
    // With no differences the list is hidden and only the message shows.
    TV_Changes->setVisible(!differences.empty());
}

void TFormChanges::ShowDifferences(const std::vector<Difference>& differences) {
    List(differences, QFromUtf8("В устройстве"), QFromUtf8("Будет записано"));
    StaticTextMessage->setText(differences.empty()
                                   ? QFromUtf8("Изменений нет: в устройстве та же конфигурация")
                                   : QFromUtf8("В устройстве будут изменены настройки (") +
                                         QString::number(differences.size()) + u')');
}

void TFormChanges::ShowImport(const std::vector<Difference>& differences,
                              const std::vector<RowRefusal>& refused) {
    List(differences, QFromUtf8("Сейчас"), QFromUtf8("Из таблицы"));
    // With 3 differences and 2 refused rows, the message reads "Из таблицы будут изменены
    // настройки (3), строк отклонено: 2".
    QString message = differences.empty() ? QFromUtf8("Таблица ничего не меняет")
                                          : QFromUtf8("Из таблицы будут изменены настройки (") +
                                                QString::number(differences.size()) + u')';
    if (!refused.empty()) {
        message += QFromUtf8(", строк отклонено: ") + QString::number(refused.size());
        QTreeWidgetItem* group = Group(TV_Changes, QFromUtf8("Отклонённые строки"));
        for (const RowRefusal& r : refused) {
            // The reason across the whole row: it is a sentence, not a value.
            auto* row =
                new QTreeWidgetItem(group, {QFromUtf8("   Строка ") + QString::number(r.line) +
                                            u": " + QFromUtf8(RowRefusalTextUtf8(r))});
            row->setFirstColumnSpanned(true);
            row->setToolTip(0, row->text(0).trimmed());
        }
        TV_Changes->expandAll();
        // Shown again because List hid the tree when there were no differences, but refused rows
        // still need it.
        TV_Changes->show();
    }
    StaticTextMessage->setText(message);
}

void TFormChanges::ShowUnreadable() {
    TV_Changes->clear();
    TV_Changes->hide();
    // Cleared as well as hidden, so no differences from an earlier showing stay behind the
    // message.
    StaticTextMessage->setText(
        QFromUtf8("Файл config.ini в устройстве не читается как конфигурация: "
                  "сравнить с ним нельзя"));
}

void TFormChanges::keyPressEvent(QKeyEvent* e) {
    if (!EscapePressesCancel(e, BitBtnCancel)) QDialog::keyPressEvent(e);
}

void TFormChanges::showEvent(QShowEvent* e) {
    ModalDialog::showEvent(e);
    BitBtnCancel->setFocus(); // nothing is written by a hasty Enter
    PaintFormButtons(this);
}

} // namespace travo
