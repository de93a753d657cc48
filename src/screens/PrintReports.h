#pragma once

#include "ReportChoices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The report screen, in one of three kinds: company summary reports, the employee
// detailed computation, the data entry form. It shows the choices kept in the settings
// store, keeps them enabled by the rules of the current company and employee, and
// runs the reports on the printer or the preview. At most one is open.
class PrintReports : public QWidget {
    Q_OBJECT
  public:
    // Opens the screen of that kind, after the record screens' save questions (Cancel
    // opens nothing). When one is open already, says so and brings it forward.
    // Failures: "PrintReports.Start".
    static void Start(ReportKind kind);
    static PrintReports *Instance();

    // The choices as the controls show them.
    ReportChoices Choices() const;
    // The enabling rules; nothing while loading. Failures: "PrintReports.ConfigureForm".
    void ConfigureForm();
    // Each time the screen becomes active: closes it (after a message) when there is
    // nothing to report on, else ConfigureForm.
    void Form_Activate();

    void cmdPrint_Click();
    void cmdPreview_Click();
    // Saves the chosen reports' figures as CSV files in a folder the user chooses, one
    // file per report, named and written as tolvane-report writes them with --bom.
    // Failures: "PrintReports.cmdSaveCsv_Click".
    void cmdSaveCsv_Click();
    void cmdClose_Click();
    void cmdPrinterSetup_Click();
    void TimerPrintCalledFromPreview_Timer();
    // A run is active: Print and Preview are disabled.
    bool Running() const { return m_running; }

    ReportKind iReport = ReportKind::CompanySummaries;

    QGroupBox *fraEmployees = nullptr;
    QRadioButton *opt[14] = {};
    QLabel *lblCompanyName = nullptr;
    QGroupBox *fraQue = nullptr;
    QGroupBox *fraProv = nullptr;
    QComboBox *comProv = nullptr;
    QGroupBox *fraDept = nullptr;
    QLineEdit *txt0 = nullptr;
    QGroupBox *fraSort = nullptr;
    QGroupBox *fraYear = nullptr;
    QCheckBox *chkYear[2] = {};
    QGroupBox *fraReports = nullptr;
    QCheckBox *chkReports[CompanyReportCount] = {};
    QCheckBox *chkCombined = nullptr;
    QCheckBox *chkBlankForm = nullptr;
    // The language the reports are printed in: "English" or "Français" (each in its own
    // language), the interface's when the screen opens.
    QGroupBox *fraLanguage = nullptr;
    QComboBox *cboLanguage = nullptr;
    QLineEdit *txtCurrentPrinter = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdSaveCsv = nullptr;
    QPushButton *cmdPrinterSetup = nullptr;
    QPushButton *cmdClose = nullptr;
    QTimer *TimerPrintCalledFromPreview = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit PrintReports(ReportKind kind);
    void BuildControls();
    void WireControls();
    void Form_Load();
    void ShowChoices(const ReportChoices &choices);
    void chkYear_Click(int index);
    void StartRun(bool preview);
    void SetRunning(bool running);
    // Close, Esc or the close box while a run is active.
    void RequestCloseDuringRun();
    // Whether the current company has employees in Quebec.
    bool CompanyHasQuebec() const;

    bool m_loading = false;
    bool m_running = false;
    bool m_closing = false;
};
