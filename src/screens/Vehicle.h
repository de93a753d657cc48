#pragma once

#include "RecordScreen.h"
#include "VehicleForm.h"

class QLineEdit;
struct VehicleEntries;

// The Vehicle screen ("Vehicle Information - " and the employee's name): shows and
// edits the current vehicle, the current record of VehicleSet, and moves through the
// current employee's vehicles. Saving writes the vehicle, makes it the employee's
// remembered vehicle and refreshes an open Employee screen. At most one is open;
// closing it asks to save and releases it, and the vehicle stays current.
class Vehicle : public RecordScreen {
    Q_OBJECT
  public:
    Vehicle();
    ~Vehicle() override;

    void ShowRecord() override;
    void NewRecord() override { NewVehicle(); }
    int AskSave() override { return AskSaveVehicle(); }
    void SaveRecord() override { SaveVehicle(); }
    void Reconfigure() override { ConfigureForm(); }

    // Copies the current vehicle into the controls; false when VehicleSet is empty.
    bool LoadFields();
    // Enabling by lease, salesperson and reimbursements; captions that follow the
    // lease and the employee's province.
    void ConfigureForm();
    // Dates, amounts and kilometres in their display formats; bDirty keeps its value.
    void FormatData();
    // The checks before a save; on the first failure its message, the focus moved, false.
    bool EditsOK();
    // Writes the controls into the current vehicle and the employee's remembered vehicle,
    // and refreshes an open Employee screen; false when a failure stopped it.
    bool UpdateVehicle();
    // Adds a vehicle for the current employee with its defaults, saves and shows it.
    void NewVehicle();
    // The ask-to-save question of this screen: MsgAnswer::Yes, No, Cancel, or NothingAsked.
    int AskSaveVehicle();
    // The "Save" button and Ctrl+S.
    void SaveVehicle();
    // "Calc&Tax": GST (or HST) and PST on the cost, by the employee's province.
    void CalcTax();

    // Text box n of the screen (VehicleBox numbering).
    QLineEdit *txt(int box) const { return m_form->txt[box]; }
    VehicleForm *form() const { return m_form; }

    bool bLoading = false;
    bool bFormatting = false;
    bool bNeedDateCalc = false;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Navigate(Move move) override;

  private:
    // Adds a vehicle of the current employee with its defaults, writes it and makes it current.
    void AddVehicle();
    bool AtEnd(Move move) const;
    void CopyVehicleToControls();
    void ConnectFieldEvents();
    void BoxChanged(int box);
    void CostChoiceClicked();
    // The checks before the focus leaves a box; false keeps the focus there.
    bool BoxMayBeLeft(int box);
    // The reformatting when the focus has left a box.
    void BoxLeft(int box);
    // Leaving a box: its checks, then its reformatting and recomputation; when a check
    // refuses, the focus goes back to the box and the result is false.
    bool LeaveBox(int box);
    // The leave step of the box that has the focus, run before a save as though the user
    // had tabbed out; false when it refuses.
    bool LeaveFocusedBox();
    // The number of the text box, or -1 when the control is none of them.
    int BoxNumber(const QWidget *control) const;
    void SetBox(int box, const QString &text);
    // A date box's text in the display format; a text that is no date stays as typed.
    QString DateShown(int box) const;
    QStringList BoxTexts() const;
    // Every field a save writes, as the controls hold it.
    VehicleEntries ReadEntries() const;
    bool Salesperson() const;
    QString EmployeeProv() const;

    VehicleForm *m_form = nullptr;
    // Set while a leave check shows its message, so that the box losing the focus to the
    // message box is not checked again.
    bool m_checkingLeave = false;
};
