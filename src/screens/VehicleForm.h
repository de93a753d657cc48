#pragma once

#include "VehicleRules.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The controls of the Vehicle screen, laid out: the description and serial number, the
// frame "Vehicle Cost" (lease, cost type, cost and taxes, the tax button) and the frame
// "Usage and Reimbursements" (dates, then the current and planning year side by side).
// Text box n carries the object name "txt<n>" and the numbering of VehicleBox.
// Each box has its maximum length, alignment and keystroke filter; what the boxes mean
// and when they change is the Vehicle screen's business.
class VehicleForm : public QWidget {
    Q_OBJECT
  public:
    explicit VehicleForm(QWidget *parent = nullptr);

    std::array<QLineEdit *, VehicleBox::Count> txt{};
    QCheckBox *chkLeased = nullptr;
    // 0 "Monthly payment", 1 "Period payment".
    std::array<QRadioButton *, 2> optCostType{};
    QPushButton *cmdCalcTax = nullptr;

    QLabel *lblSerialNumber = nullptr;
    QLabel *lblCost = nullptr;
    QLabel *lblGST = nullptr;
    QLabel *lblPST = nullptr;
    QLabel *lblActualCost = nullptr;
    QLabel *lblCurrentYear = nullptr;
    QLabel *lblPlanningYear = nullptr;
    QGroupBox *fraCost = nullptr;
    QGroupBox *fraUsage = nullptr;

    // Puts a text into box n. A box's maximum length limits typing only: a formatted
    // amount ("100,000,000") may be longer than the digits that may be typed (10), and
    // QLineEdit would otherwise cut it into another amount.
    void SetText(int box, const QString &text);
    // Clears both cost-type options (they are exclusive only while one is chosen).
    void ClearCostType();

  private:
    QLineEdit *AddBox(int box, int maxLength, Qt::Alignment alignment);
    // A right-aligned box of the width every number box shares.
    QLineEdit *AddNumberBox(int box, int maxLength);
    QWidget *BuildCostFrame();
    QWidget *BuildUsageFrame();
    QButtonGroup *m_costTypes = nullptr;
};
