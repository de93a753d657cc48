/*
 * Builds the body the pickers share: a single-selection list above "&Select" and "&Cancel", where
 * each entry's record number lives under Qt::UserRole. Subclasses decide what choosing means in
 * cmdSelect_Click, and read or set the highlight by number through HighlightedNumber and
 * HighlightNumber.
 */
#include "Picker.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Picker::Picker(const QString &caption, const QString &listName, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    // The dialog deletes itself when it closes, so nothing may use the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);

    list = new QListWidget(this);
    list->setObjectName(listName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdSelect = new QPushButton(tr("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Cancel would become the default whenever it had focus, and Enter would cancel
    // instead of choosing.
    cmdCancel->setAutoDefault(false);
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    // Esc reaches QDialog::reject, as a cancel button's would.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(buttons);
    resize(320, 300);
}

bool Picker::HighlightedNumber(qint32 &number) const
{
    QListWidgetItem *item = list->currentItem();
    // A current item that is not selected counts as no highlight, so the caller gets false and
    // number is left untouched.
    if (!item || !item->isSelected())
        return false;
    number = item->data(Qt::UserRole).toInt();
    return true;
}

void Picker::HighlightNumber(qint32 number)
{
    if (list->count() == 0)
        return;
    // Row 0 is the fallback: asking for number 99 in a list that lacks it highlights the first
    // entry.
    int row = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toInt() == number) {
            row = i;
            break;
        }
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
}

void Picker::CentreOnScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    const QRect area = where->geometry();
    // Centres on the whole screen geometry: a 320 by 300 dialog on a 1920 by 1080 screen at the
    // origin lands at (800, 390).
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}
