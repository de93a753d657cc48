#pragma once

#include "RecordScreen.h"

#include <QList>

struct EmployeeEntries;
struct PayPeriodEntries;
struct PerPayFigures;
struct SingleVehicleFigures;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The employee screen: shows and edits the current employee (the current record of
// EmployeeSet), lists the employee's vehicles and shows the taxable benefits as they
// are computed. At most one exists; it is released when it closes.
//
// Text boxes by index: 0 file number, 1 name, 2 pay periods per year, 3 department,
// 4 and 9 pay periods to date (2001, 2002), 5 to 8 amounts included to date
// (2001 federal, 2001 Quebec, 2002 federal, 2002 Quebec).
class Employee : public RecordScreen {
    Q_OBJECT
  public:
    Employee();
    ~Employee() override;

    void ShowRecord() override;
    void NewRecord() override;
    int AskSave() override;
    void SaveRecord() override { Save(); }
    // Recomputes from the records as now stored, keeping the screen's edits.
    void Reconfigure() override;

    // The three steps of showing the current employee. LoadFields gives false when the
    // company has no employees. ConfigureForm mode 1 (a vehicle picked in the list)
    // recomputes the selected vehicle's figures only; mode 0 recomputes everything.
    bool LoadFields();
    void ConfigureForm(int mode = 0);
    void FormatData();

    // The province must be one of the list; no other field is checked.
    bool EditsOK();
    // Writes the screen into the current employee (after offering to turn the
    // employee's vehicles into vehicles at average cost when it becomes a salesperson).
    // False when a write failed: the failure was reported, the screen keeps its edits and
    // the employee and vehicles stay as stored.
    bool UpdateEmployee();
    // Adds an employee with the company's defaults and shows it.
    void NewEmployee();
    // Save: EditsOK, then UpdateEmployee.
    void Save();
    // The ask-to-save question; MsgAnswer::Yes, No, Cancel, or NothingAsked.
    int AskSaveEmployee();

    // Rebuilds the vehicle list from VehicleSet and makes the employee's remembered
    // vehicle (CurrentVehicleNumber) current, else the first; its line is highlighted
    // without counting as a click.
    void ShowVehicleList();
    // Highlights the current vehicle's line (none when VehicleSet is empty).
    void HighlightCurrentVehicle();

    // The benefit panels: ShowTB fills the selected vehicle's figures and, for mode 0,
    // calls ShowPerPay for the combined figures, the yearly totals and the amounts per
    // remaining pay period.
    void ShowTB(int mode = 0);
    void ShowPerPay(int mode = 0);

    // The vehicle list's events, as a click, a double click and the Delete key run them.
    void lstVehicles_Click(int row);
    void lstVehicles_DblClick(int row);

    // The check before the focus leaves text box `index`: an amount box (5 to 8) must
    // hold an amount (IsValidAmount, with its warning); false keeps the focus there.
    bool txt_Validate(int index);
    // What leaving a control does.
    void txt_LostFocus(int index);
    // False (after the province warning) when the province box holds no province.
    bool comProv_Validate();

    bool bLoading = false;
    bool bFormatting = false;

    QList<QLineEdit *> txt;
    QComboBox *comProv = nullptr;
    QCheckBox *chkSalesperson = nullptr;
    QCheckBox *chkUseOptionalCalc = nullptr;
    QCheckBox *chkMultipleVehicle = nullptr;
    QListWidget *lstVehicles = nullptr;
    QLabel *lblVehicles = nullptr;

    // "Taxable Benefit": lblTB[1..8] and lblTBHead[1..6] (index 0 unused).
    QList<QLabel *> lblTB;
    QList<QLabel *> lblTBHead;
    QLabel *lblCurrentYear = nullptr;
    QLabel *lblPlanningYear = nullptr;

    // "Taxable Benefit Per Pay Period".
    QLabel *lblThisYear = nullptr;
    QLabel *lblNextYear = nullptr;
    QLabel *lblEstFederalCur = nullptr;
    QLabel *lblEstQuebecCur = nullptr;
    QLabel *lblEstFederalPlan = nullptr;
    QLabel *lblEstQuebecPlan = nullptr;
    QLabel *lblTBTotalCur = nullptr;
    QLabel *lblTBTotalQCur = nullptr;
    QLabel *lblTBTotalPlan = nullptr;
    QLabel *lblTBTotalQPlan = nullptr;
    QLabel *lblTBPerPdCur = nullptr;
    QLabel *lblTBPerPdQCur = nullptr;
    QLabel *lblTBPerPdPlan = nullptr;
    QLabel *lblTBPerPdQPlan = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Navigate(Move move) override;
    // The main window shows the stored name again.
    void Closed() override;

  private:
    void BuildControls();
    QWidget *BuildHeader();
    QWidget *BuildVehicleList();
    QWidget *BuildBenefitFrame();
    QWidget *BuildPerPayFrame();
    void ConnectEvents();
    void SetYearTexts();
    // Lets the database routines refresh this screen (they stand for "if it is open").
    static void InstallHooks();

    void Changed();
    void ProvinceFocusChanged(QWidget *old, QWidget *now);
    // Makes the vehicle of that number current; false when it is not in VehicleSet.
    bool SelectVehicle(int vehicleNumber);
    void CheckBoxClicked();
    // Adds an employee of the current company with the company's defaults, writes it and
    // makes it current.
    static void AddEmployee();
    // False when writing the vehicles failed (none of them changed).
    bool FixVehicleRecords();
    // Before leaving the employee: the vehicle's and the employee's save questions.
    bool AskSaveBeforeMove();

    void WriteSingleVehicle(const SingleVehicleFigures &figures);
    void WritePerPay(const PerPayFigures &figures);
    PayPeriodEntries Entries() const;
    // Every field a save writes, as the controls hold it.
    EmployeeEntries ReadEntries() const;

    // Set while the list is rebuilt or its highlight follows the current vehicle: a
    // change of the highlighted line is then not a click.
    bool m_listing = false;
    // The program-wide focus signal, cut off as the screen is destroyed: the window's
    // own destruction moves the focus, and the screen's part is gone by then.
    QMetaObject::Connection m_focusWatch;
    // Set while ConfigureForm runs: a check box it clears needs no second run.
    bool m_configuring = false;
    // The province is being checked on leaving its box (the warning takes the focus).
    bool m_validatingProv = false;
};

// Highlights the current vehicle's line on the Employee screen, when it is open.
void MoveInVehicleList();
// The open Employee screen, or nullptr.
Employee *EmployeeScreen();
