/*
 * Runs the report selection screen, a single window tracked by a guarded pointer. Start creates it
 * after the record screens' save questions. It is filled from the saved choices on load and
 * reconfigured on each activation and option click. Print and Preview pass the current choices to
 * RunReports, with hooks that let the run disable the buttons, raise or close the screen, and hide
 * it while a preview page is shown. A close during a run only asks the run to stop, and the run
 * closes the screen when it ends. A real close saves the choices and closes any open preview.
 */
#include "PrintReports.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "NumberFunctions.h"
#include "Preview.h"
#include "PrintRun.h"
#include "PrinterSetupDialog.h"
#include "PrinterTarget.h"
#include "Provinces.h"
#include "RecordScreen.h"
#include "ReportRun.h"
#include "ReportSettings.h"
#include "ReportValues.h"
#include "WindowFunctions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

// A QPointer turns null when the screen is deleted, which WA_DeleteOnClose causes on close, so a
// deleted screen never counts as open.
QPointer<PrintReports> TheScreen;

QString Title()
{
    return PrintReports::tr("Print Reports");
}

QString Caption(ReportKind kind)
{
    switch (kind) {
    case ReportKind::EmployeeDetail: return PrintReports::tr("Print Employee Detail Report");
    case ReportKind::DataEntryForm: return PrintReports::tr("Print Data Entry Form");
    // The company summary caption comes after the switch, so it is used for that kind and for any
    // value not listed.
    case ReportKind::CompanySummaries: break;
    }
    return PrintReports::tr("Print Company Summary Reports");
}

} // namespace

PrintReports *PrintReports::Instance()
{
    return TheScreen.data();
}

void PrintReports::Start(ReportKind kind)
{
    GuardedVoid(QStringLiteral("PrintReports.Start"), [kind] {
        // The screens are asked in turn. The first Cancel stops the start, and the screens after
        // it are not asked.
        for (int (*ask)() : {AskSaveVehicle, AskSaveEmployee, AskSaveCompany}) {
            if (ask() == MsgAnswer::Cancel)
                return;
        }
        if (TheScreen) {
            MsgBox(tr("Close current report selection window before starting another report."));
            TheScreen->show();
            TheScreen->raise();
            TheScreen->activateWindow();
            return;
        }
        auto *screen = new PrintReports(kind);
        // This is set before show, because event runs Form_Activate only for the screen that
        // TheScreen points to.
        TheScreen = screen;
        screen->setWindowTitle(Caption(kind));
        screen->show();
        if (const QScreen *display = screen->screen())
            screen->move(display->availableGeometry().center() - screen->rect().center());
        // Called directly as well as on activation. With no company or no employee, the screen
        // closes right after opening.
        screen->Form_Activate();
    });
}

PrintReports::PrintReports(ReportKind kind) : iReport(kind)
{
    setObjectName(QStringLiteral("PrintReports"));
    // Closing deletes the widget, which also nulls TheScreen.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setWindowTitle(Title());
    BuildControls();
    WireControls();
    // Runs after the controls are built and wired, since it sets their text and checked state.
    GuardedVoid(QStringLiteral("PrintReports.Form_Load"), [this] { Form_Load(); });
}

void PrintReports::WireControls()
{
    // BuildControls may leave some entries of opt null, so those are skipped.
    for (QRadioButton *option : opt) {
        if (option)
            connect(option, &QRadioButton::clicked, this,
                    [this] { GuardedVoid(QStringLiteral("PrintReports.opt_Click"), [this] { ConfigureForm(); }); });
    }
    // One handler serves both year boxes, with the index captured per box.
    for (int i = 0; i < 2; ++i)
        connect(chkYear[i], &QCheckBox::clicked, this, [this, i] { chkYear_Click(i); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdSaveCsv, &QPushButton::clicked, this, [this] { cmdSaveCsv_Click(); });
    connect(cmdPrinterSetup, &QPushButton::clicked, this, [this] { cmdPrinterSetup_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(TimerPrintCalledFromPreview, &QTimer::timeout, this, [this] { TimerPrintCalledFromPreview_Timer(); });
    // A province that is not one keeps the focus in its box.
    comProv->installEventFilter(this);
    // Key preview: Esc goes through the screen first; Enter moves to the next control.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    new EnterKeyFilter(this);
}

void PrintReports::Form_Load()
{
    // While m_loading is set, ConfigureForm returns at once, so the enabling rules wait until
    // every saved choice is in place.
    m_loading = true;
    txtCurrentPrinter->setText(CurrentPrinterText());
    chkYear[0]->setText(tr("Current year (2001)"));
    chkYear[1]->setText(tr("Planning year (2002)"));
    ShowChoices(LoadReportSettings(iReport));
    const bool company = iReport == ReportKind::CompanySummaries;
    fraEmployees->setTitle(company ? tr("Selected Company") : tr("Employees"));
    opt[0]->setVisible(!company);
    opt[1]->setVisible(!company);
    lblCompanyName->setVisible(company);
    if (company && HasCurrentRecord(CompanySet))
        lblCompanyName->setText(FieldText(CompanySet->field(QStringLiteral("Name1"))));
    fraQue->setVisible(iReport == ReportKind::EmployeeDetail);
    fraReports->setVisible(company);
    chkBlankForm->setVisible(!company);
    chkBlankForm->setText(iReport == ReportKind::DataEntryForm ? tr("Print a single blank form")
                                                               : tr("Print election forms"));
    m_loading = false;
}

// The indexes of opt: 0 and 1 are the current and all employees; 2 to 5 and 13 the sorts; 6 and 7
// all or a selected province; 8 and 9 all or an entered department; 10 to 12 both, federal only or
// Quebec only.
void PrintReports::ShowChoices(const ReportChoices &choices)
{
    opt[1]->setChecked(!choices.currentEmployeeOnly);
    opt[0]->setChecked(choices.currentEmployeeOnly);
    opt[10]->setChecked(choices.quebec == QuebecReports::Both);
    opt[11]->setChecked(choices.quebec == QuebecReports::FederalOnly);
    opt[12]->setChecked(choices.quebec == QuebecReports::QuebecOnly);
    for (int i = 0; i < CompanyReportCount; ++i)
        chkReports[i]->setChecked(choices.reports[std::size_t(i)]);
    chkCombined->setChecked(choices.combined);
    chkYear[0]->setChecked(choices.currentYear);
    chkYear[1]->setChecked(choices.planningYear);
    // The sort's value indexes this table, so it must lie from 0 to 4. For example, value 1 checks
    // opt[3].
    const int sorts[] = {2, 3, 4, 5, 13};
    opt[sorts[int(choices.sort)]]->setChecked(true);
    opt[6]->setChecked(!choices.provinceSelected);
    opt[7]->setChecked(choices.provinceSelected);
    opt[8]->setChecked(!choices.departmentEntered);
    opt[9]->setChecked(choices.departmentEntered);
    comProv->setCurrentText(choices.province);
    txt0->setText(choices.department);
    // A language missing from the box gives index -1, which leaves the box with nothing selected.
    cboLanguage->setCurrentIndex(cboLanguage->findData(int(choices.language)));
}

ReportChoices PrintReports::Choices() const
{
    ReportChoices choices;
    choices.iReport = iReport;
    // This is read from opt[1], so when neither employee option is checked it reads as the current
    // employee only.
    choices.currentEmployeeOnly = !opt[1]->isChecked();
    // Quebec only comes first, then federal only. When neither is checked, the result is Both.
    choices.quebec = opt[12]->isChecked()   ? QuebecReports::QuebecOnly
                     : opt[11]->isChecked() ? QuebecReports::FederalOnly
                                            : QuebecReports::Both;
    for (int i = 0; i < CompanyReportCount; ++i)
        choices.reports[std::size_t(i)] = chkReports[i]->isChecked();
    choices.combined = chkCombined->isChecked();
    choices.currentYear = chkYear[0]->isChecked();
    choices.planningYear = chkYear[1]->isChecked();
    // Name is the fallback when none of the other four sort options is checked.
    choices.sort = opt[3]->isChecked()    ? ReportSort::FileNumber
                   : opt[4]->isChecked()  ? ReportSort::ProvinceName
                   : opt[5]->isChecked()  ? ReportSort::DepartmentName
                   : opt[13]->isChecked() ? ReportSort::Cost
                                          : ReportSort::Name;
    choices.provinceSelected = opt[7]->isChecked();
    choices.province = comProv->currentText();
    choices.departmentEntered = opt[9]->isChecked();
    choices.department = txt0->text();
    choices.blankForm = chkBlankForm->isChecked();
    choices.language = Language(cboLanguage->currentData().toInt());
    return choices;
}

bool PrintReports::CompanyHasQuebec() const
{
    if (!HasCurrentRecord(CompanySet))
        return false;
    // Counts the current company's employees whose Prov is exactly 'QC'. The company number goes
    // into the SQL text through QString::number.
    auto count = AppDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS QCCount FROM Employee WHERE CompanyNumber=") +
                                           QString::number(CLngX(CompanySet->field(QStringLiteral("CompanyNumber")))) +
                                           QStringLiteral(" AND Prov='QC'"),
                                       RecordsetType::Snapshot);
    // A single Quebec employee is enough to make this true.
    return CLngX(count->field(QStringLiteral("QCCount"))) > 0;
}

void PrintReports::ConfigureForm()
{
    if (m_loading)
        return;
    GuardedVoid(QStringLiteral("PrintReports.ConfigureForm"), [this] {
        if (iReport != ReportKind::CompanySummaries) {
            // The single-employee option is labelled with the current employee's name, or with
            // nothing when there is no current employee.
            opt[0]->setText(HasCurrentRecord(EmployeeSet) ? FieldText(EmployeeSet->field(QStringLiteral("Name")))
                                                          : QString());
            const bool single = opt[0]->isChecked();
            for (QWidget *control :
                 {static_cast<QWidget *>(fraSort), static_cast<QWidget *>(fraProv), static_cast<QWidget *>(fraDept)})
                control->setEnabled(!single);
            if (iReport == ReportKind::EmployeeDetail) {
                // For one employee, Quebec means that employee's province. For all employees, it
                // means the company has at least one Quebec employee.
                const bool quebec = single ? HasCurrentRecord(EmployeeSet) &&
                                                 IsQuebecProv(FieldText(EmployeeSet->field(QStringLiteral("Prov"))))
                                           : CompanyHasQuebec();
                fraQue->setEnabled(quebec);
                const bool none = !opt[10]->isChecked() && !opt[11]->isChecked() && !opt[12]->isChecked();
                // Federal only is forced when Quebec applies but nothing is chosen, or when Quebec
                // does not apply and Both is not chosen. For example, with no Quebec employees,
                // Quebec only becomes federal only, while Both stays.
                if ((quebec && none) || (!quebec && !opt[10]->isChecked() && !opt[11]->isChecked()))
                    opt[11]->setChecked(true);
            }
        } else {
            if (HasCurrentRecord(CompanySet))
                lblCompanyName->setText(FieldText(CompanySet->field(QStringLiteral("Name1"))));
            const bool quebec = CompanyHasQuebec();
            // The fifth report is enabled only for a company with Quebec employees, and it is
            // unchecked when it is disabled.
            chkReports[4]->setEnabled(quebec);
            if (!quebec)
                chkReports[4]->setChecked(false);
        }
        // The province box and the department text can be edited only when their selecting options
        // are checked.
        comProv->setEnabled(opt[7]->isChecked());
        txt0->setEnabled(opt[9]->isChecked());
    });
}

void PrintReports::Form_Activate()
{
    GuardedVoid(QStringLiteral("PrintReports.Form_Activate"), [this] {
        // Once closeEvent has begun a real close, activations do nothing.
        if (m_closing)
            return;
        if (!CompanySet || CompanySet->RecordCount() == 0) {
            MsgBox(tr("To print reports, first create a company with employees and vehicles."), MsgButtons::OK,
                   MsgIcon::Information, Title());
            // close() goes through closeEvent, which saves the choices before the window is
            // deleted.
            close();
            return;
        }
        if (EmployeeSet && EmployeeSet->RecordCount() > 0) {
            ConfigureForm();
            return;
        }
        MsgBox(tr("To print a report, add an employee to the current company or select a different "
                  "company."),
               MsgButtons::OK, MsgIcon::Information, Title());
        close();
    });
}

void PrintReports::chkYear_Click(int index)
{
    GuardedVoid(QStringLiteral("PrintReports.chkYear_Click"), [this, index] {
        // Checking one year unchecks the other, while unchecking leaves both off. Save CSV then
        // refuses to run when neither is checked.
        if (chkYear[index]->isChecked())
            chkYear[1 - index]->setChecked(false);
        ConfigureForm();
    });
}

void PrintReports::SetRunning(bool running)
{
    // Running reports this flag, and cmdClose_Click and closeEvent use it to decide between
    // closing and asking the run to stop.
    m_running = running;
    cmdPrint->setEnabled(!running);
    cmdPreview->setEnabled(!running);
    cmdSaveCsv->setEnabled(!running);
    if (!running)
        cmdPrint->setFocus();
}

void PrintReports::StartRun(bool preview)
{
    // This sets whether the run goes to the preview or to the printer.
    PrintRun().PreviewMode = preview;
    // The preview's Print button calls this hook. It only starts a 100 ms timer, so printing
    // starts after the button's handler has returned. The QPointer turns the hook into a no-op
    // once the screen is gone.
    PrintRun().printFromPreview = [self = QPointer<PrintReports>(this)] {
        if (self)
            self->TimerPrintCalledFromPreview->start(100);
    };
    // The page on view needs the room: the screen steps aside while the preview is
    // shown, and comes back when it closes, unless the run is to close it.
    PrintRun().previewShown = [self = QPointer<PrintReports>(this)](bool shown) {
        // A deleted screen is neither hidden nor shown.
        if (!self)
            return;
        if (shown)
            self->hide();
        else if (!PrintRun().CloseRequested)
            self->show();
    };
    ReportRunHooks hooks;
    // Each hook holds the same QPointer, so a run that outlives the screen never calls into a
    // deleted widget.
    QPointer<PrintReports> self(this);
    hooks.setRunning = [self](bool running) {
        if (self)
            self->SetRunning(running);
    };
    hooks.bringToFront = [self] {
        if (self) {
            self->raise();
            self->activateWindow();
        }
    };
    hooks.closeScreen = [self] {
        if (self)
            self->close();
    };
    // Choices() copies the controls' state at this moment and passes it to the run.
    RunReports(Choices(), CurrentReportCompany(), hooks);
}

void PrintReports::cmdPrint_Click()
{
    // Print keeps whatever mode the run state holds, so it still previews while PreviewMode is
    // set.
    StartRun(PrintRun().PreviewMode);
}

void PrintReports::cmdPreview_Click()
{
    StartRun(true);
}

void PrintReports::cmdPrinterSetup_Click()
{
    GuardedVoid(QStringLiteral("PrintReports.cmdPrinterSetup_Click"), [this] {
        ShowPrinterSetup(this);
        // Pending events are handled before the printer's name is read again for the text box.
        QApplication::processEvents();
        txtCurrentPrinter->setText(CurrentPrinterText());
    });
}

void PrintReports::TimerPrintCalledFromPreview_Timer()
{
    GuardedVoid(QStringLiteral("PrintReports.TimerPrintCalledFromPreview_Timer"), [this] {
        // While the preview is open, each tick releases the waiting page and sets the cancel
        // status. The timer keeps firing every 100 ms until the preview has gone, then stops and
        // prints.
        if (Preview::Instance()) {
            PrintRun().pauseState.clear();
            SetStatusCancel();
            return;
        }
        TimerPrintCalledFromPreview->stop();
        cmdPrint_Click();
    });
}

void PrintReports::cmdClose_Click()
{
    GuardedVoid(QStringLiteral("PrintReports.cmdClose_Click"), [this] {
        // A run paused on a preview page is released first, so it can carry on and act on the
        // close request.
        PrintRun().pauseState.clear();
        if (!m_running)
            close();
        else
            RequestCloseDuringRun();
    });
}

void PrintReports::RequestCloseDuringRun()
{
    // A preview also stops at the end of the page on screen, as its own Close does,
    // rather than waiting on every page left of the report.
    if (PrintRun().PreviewMode)
        StopPreviewRun();
    // The previewShown hook also reads this flag, so the screen is not shown again when the
    // preview closes.
    PrintRun().CloseRequested = true;
}

void PrintReports::keyPressEvent(QKeyEvent *event)
{
    // Esc acts exactly like Close, including while a run is active.
    if (event->key() == Qt::Key_Escape) {
        GuardedVoid(QStringLiteral("PrintReports.Form_KeyPress"), [this] { cmdClose_Click(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PrintReports::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            // The event is consumed, so the child never sees Esc.
            keyPressEvent(key);
            return true;
        }
    }
    // A province is checked when focus leaves the box. An empty text or a known province passes.
    if (watched == comProv && event->type() == QEvent::FocusOut && comProv->isEnabled() && !m_closing) {
        bool valid = true;
        GuardedVoid(QStringLiteral("PrintReports.comProv_Validate"),
                    [this, &valid] { valid = comProv->currentText().isEmpty() || IsProv(comProv->currentText()); });
        if (!valid)
            QTimer::singleShot(0, comProv, [box = QPointer<QComboBox>(comProv)] {
                if (box)
                    box->setFocus();
            });
    }
    // The event still goes on, so the box loses focus normally before it gets it back.
    return QWidget::eventFilter(watched, event);
}

bool PrintReports::event(QEvent *event)
{
    // Only the registered screen runs the checks. TheScreen is cleared at close, so a closing
    // screen no longer reacts.
    if (event->type() == QEvent::WindowActivate && TheScreen == this)
        Form_Activate();
    return QWidget::event(event);
}

void PrintReports::closeEvent(QCloseEvent *event)
{
    // Any waiting preview page is released, whether or not the close goes ahead.
    PrintRun().pauseState.clear();
    if (m_running) {
        // A run is active: it closes the screen when it ends.
        RequestCloseDuringRun();
        event->ignore();
        return;
    }
    // Set before the cleanup, so Form_Activate and the province check do nothing while the preview
    // closes and the choices are saved.
    m_closing = true;
    GuardedVoid(QStringLiteral("PrintReports.Form_Unload"), [this] {
        TimerPrintCalledFromPreview->stop();
        Preview::CloseOpen();
        // The choices are saved from the controls while they still exist.
        SaveReportSettings(Choices());
    });
    // Cleared at once, rather than when the QPointer nulls itself on deletion, so Start can open a
    // new screen before this one is deleted.
    if (TheScreen == this)
        TheScreen = nullptr;
    event->accept();
}
