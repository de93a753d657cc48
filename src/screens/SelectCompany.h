#pragma once

#include "Picker.h"

// The company picker ("Select Company"): lists every company by name; choosing one
// makes it the current company for the whole program.
class SelectCompany : public Picker {
    Q_OBJECT
  public:
    explicit SelectCompany(QWidget *parent = nullptr);

    // The opening steps: the Vehicle, Employee and Company ask-to-save questions, then
    // centring and the list. False when one of them was cancelled: the picker is then
    // not to be shown. Failures: "SelectCompany.Form_Load".
    bool Form_Load();
    // Hides the dialog, makes the highlighted company current (SelectNow) and closes.
    void cmdSelect_Click() override;
    // Makes the highlighted company current; nothing when none is highlighted.
    // Failures: "SelectCompany.SelectNow".
    void SelectNow();

    // The Company menu's "&Select": opens the picker modally.
    static void Pick(QWidget *parent);
};
