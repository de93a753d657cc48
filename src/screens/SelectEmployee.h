#pragma once

#include "Picker.h"

// The employee picker ("Select Employee"): lists the current company's employees by
// name; choosing one makes that employee current.
class SelectEmployee : public Picker {
    Q_OBJECT
  public:
    explicit SelectEmployee(QWidget *parent = nullptr);

    // The Vehicle and Employee ask-to-save questions, then centring and the list.
    // False when one was cancelled. Failures: "SelectEmployee.Form_Load".
    bool Form_Load();
    // SelectNow, and closes when an employee was chosen; with nothing highlighted, or
    // an employee that cannot be found, the picker stays open.
    void cmdSelect_Click() override;
    // Makes the highlighted employee current (the dialog hides on the way); false when
    // nothing is highlighted or the employee cannot be found.
    // Failures: "SelectEmployee.SelectNow".
    bool SelectNow();

    // The Employee menu's "&Select" and a click on the main window's employee name.
    static void Pick(QWidget *parent);
};
