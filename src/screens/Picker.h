#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// What the company and the employee picker share: a modal dialog with a sorted list,
// "&Select" (the default button: Enter) and "&Cancel" (Esc). A double click on an
// entry does nothing; only "&Select" or Enter chooses. The dialog is released when it
// closes.
class Picker : public QDialog {
    Q_OBJECT
  public:
    Picker(const QString &caption, const QString &listName, QWidget *parent);

    // "&Select" or Enter.
    virtual void cmdSelect_Click() = 0;
    // The number attached to the highlighted entry; false when none is highlighted.
    bool HighlightedNumber(qint32 &number) const;
    // Highlights the entry of that number, or the first entry when none has it, so that
    // Enter alone chooses it.
    void HighlightNumber(qint32 number);
    // Places the dialog in the middle of its screen.
    void CentreOnScreen();

    QListWidget *list = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
};
