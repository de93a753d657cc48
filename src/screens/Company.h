#pragma once

#include "RecordScreen.h"

#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The Company screen ("Company Information"): shows and edits the current company,
// the current record of CompanySet, and moves through the companies in name order.
// Whatever company it shows is current for the whole program. At most one is open;
// closing it asks to save and releases it.
class Company : public RecordScreen {
    Q_OBJECT
  public:
    Company();
    ~Company() override;

    void ShowRecord() override;
    void NewRecord() override { NewCompany(); }
    int AskSave() override { return AskSaveCompany(); }
    void SaveRecord() override { SaveCompany(); }

    // Copies the current company into the controls; false when there is no company.
    bool LoadFields();
    // Enables the average costs with the dealership box; sets the year captions.
    void ConfigureForm();
    // Shows the average costs in whole dollars; bDirty keeps its value.
    void FormatData();
    // True exactly when the province box holds a province (warns otherwise).
    bool EditsOK();
    // Writes the controls into the current company, after the employee and vehicle cascades.
    // False when a write failed: the failure was reported, the screen keeps its edits and
    // the company stays as stored.
    bool UpdateCompany();
    // Dealership dropped: the salespersons stop being salespersons, or the box is checked
    // again. False when writing the employees failed (none of them changed).
    bool FixEmployeeRecords();
    // Current-year average cost changed: the salespersons' vehicles take the new cost.
    // False when writing the vehicles failed (none of them changed).
    bool FixVehicleRecords();
    // Adds a company with its defaults, makes it current and shows it.
    void NewCompany();
    // The ask-to-save question of this screen: MsgAnswer::Yes, No, Cancel, or NothingAsked.
    int AskSaveCompany();
    // The "Save" button and Ctrl+S.
    void SaveCompany();

    // Text boxes 0 to 11, in the order of the company's fields on the screen.
    QList<QLineEdit *> txtFields;
    QComboBox *comProv = nullptr;
    QCheckBox *chkDealership = nullptr;
    QLabel *lblAveCostCur = nullptr;
    QLabel *lblAveCostPlan = nullptr;
    QLabel *lblPayPeriodsCur = nullptr;
    QLabel *lblPayPeriodsPlan = nullptr;

    bool bLoading = false;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Navigate(Move move) override;
    // A name typed but not saved leaves the caption with the stored name again.
    void Closed() override;

  private:
    void BuildControls();
    void ConnectFieldEvents();
    void ProvinceLeft();
    // What leaving a text box does: the caption follows the name; an average cost is
    // checked (its warning, the focus back in the box and false when refused) and shown
    // in whole dollars.
    bool LeaveBox(QLineEdit *box);
    // The leave step of the text box that has the focus, run before a save as though the
    // user had tabbed out; false when it refuses.
    bool LeaveFocusedBox();
};
