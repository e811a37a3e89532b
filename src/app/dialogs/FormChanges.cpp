#include "dialogs/FormChanges.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>

#include "QtText.h"
#include "widgets/ButtonPictures.h"

namespace travo {
namespace {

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
    SetUpMessageDialog(this, name, QSize(617, 440), colors::Lime);

    StaticTextMessage =
        MessageLabel(this, "StaticTextMessage", QRect(8, 8, 601, 56), 20, QColor(Qt::black));
    StaticTextMessage->setAlignment(Qt::AlignCenter);

    TV_Changes = new QTreeWidget(this);
    TV_Changes->setObjectName("TV_Changes");
    TV_Changes->setGeometry(8, 70, 601, 290);
    TV_Changes->setColumnCount(3);
    TV_Changes->header()->setSectionsMovable(false);
    TV_Changes->setColumnWidth(0, 250);
    TV_Changes->setColumnWidth(1, 165);
    TV_Changes->setRootIsDecorated(false);
    TV_Changes->setItemsExpandable(false);
    TV_Changes->setSelectionMode(QAbstractItemView::NoSelection);

    BitBtnWrite = MakeDialogButton(this, "BitBtnWrite", kTagWrite, faces_, 10);
    BitBtnWrite->setGeometry(328, 382, 200, 49);
    BitBtnCancel = MakeDialogButton(this, "BitBtnCancel", kTagCancel, faces_, 10);
    BitBtnCancel->setGeometry(48, 382, 200, 49);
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
        if (!group || group->text(0) != page) group = Group(TV_Changes, page);
        auto* row = new QTreeWidgetItem(group, {QStringLiteral("   ") + QFromCp1251(d.setting),
                                                QFromCp1251(d.before), QFromCp1251(d.after)});
        for (int col = 1; col < 3; ++col) row->setToolTip(col, row->text(col)); // when cut short
    }
    TV_Changes->expandAll();
    TV_Changes->setVisible(!differences.empty());
}

void TFormChanges::ShowDifferences(const std::vector<Difference>& differences) {
    List(differences, QFromUtf8("В устройстве"), QFromUtf8("Будет записано"));
    StaticTextMessage->setText(differences.empty()
                                   ? QFromUtf8("Изменений нет: в устройстве та же конфигурация")
                                   : QFromUtf8("В устройстве будут изменены настройки (") +
                                         QString::number(differences.size()) + ")");
}

void TFormChanges::ShowImport(const std::vector<Difference>& differences,
                              const std::vector<RowRefusal>& refused) {
    List(differences, QFromUtf8("Сейчас"), QFromUtf8("Из таблицы"));
    QString message = differences.empty() ? QFromUtf8("Таблица ничего не меняет")
                                          : QFromUtf8("Из таблицы будут изменены настройки (") +
                                                QString::number(differences.size()) + ")";
    if (!refused.empty()) {
        message += QFromUtf8(", строк отклонено: ") + QString::number(refused.size());
        QTreeWidgetItem* group = Group(TV_Changes, QFromUtf8("Отклонённые строки"));
        for (const RowRefusal& r : refused) {
            auto* row = new QTreeWidgetItem(
                group, {QFromUtf8("   Строка ") + QString::number(r.line), QFromUtf8(r.reason)});
            row->setFirstColumnSpanned(false);
            row->setToolTip(1, row->text(1));
        }
        TV_Changes->expandAll();
        TV_Changes->show();
    }
    StaticTextMessage->setText(message);
}

void TFormChanges::ShowUnreadable() {
    TV_Changes->clear();
    TV_Changes->hide();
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
