// The main window's menu entries and top bar wired to the commands, the commands the
// record screens reach, and the window hooks of the database routines.
#include "MainScrn.h"

#include "About.h"
#include "Commands.h"
#include "Connection.h"
#include "DatabaseLocation.h"
#include "DatabaseLocationDialog.h"
#include "DbHooks.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "HelpWindow.h"
#include "Import.h"
#include "PerKmRates.h"
#include "PrintReports.h"
#include "PrinterSetupDialog.h"
#include "ProgramState.h"
#include "RecordCommands.h"
#include "RecordScreen.h"
#include "Repair.h"
#include "RollFwd.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QToolBar>

// The record commands live in Commands(), and the menu and button slots read them from there when
// they fire, so whatever table is in place at that moment is what runs; the destructor empties it
// again.
void MainScrn::WireCommands()
{
    MainCommands &commands = Commands();
    commands.CompanyNew = CompanyNew;
    commands.CompanyEdit = CompanyEdit;
    // Only the two Select commands need this window, as the parent of their modal pickers, so only
    // they capture this; the others are plain functions.
    commands.CompanySelect = [this] { CompanySelect(this); };
    commands.CompanyDelete = CompanyDelete;
    commands.EmployeeNew = EmployeeNew;
    commands.EmployeeEdit = EmployeeEdit;
    commands.EmployeeSelect = [this] { EmployeeSelect(this); };
    commands.EmployeeDelete = EmployeeDelete;
    commands.VehiclesNew = VehiclesNew;
    commands.VehiclesEdit = VehiclesEdit;
    commands.VehiclesDelete = VehiclesDelete;
    // The report kind arrives as an int and is turned back into ReportKind without a check, so
    // callers must pass one of its values.
    commands.PrintReportsStart = [](int kind) { PrintReports::Start(ReportKind(kind)); };

    // Finds the menu entry by the object name BuildMenus gave it and moves the command into the
    // slot; with the window as context, the connection ends with the window.
    auto wire = [this](const char *name, std::function<void()> command) {
        connect(action(QLatin1String(name)), &QAction::triggered, this, [command = std::move(command)] { command(); });
    };
    wire("mnuFilePrinterSetup", [this] { mnuFilePrinterSetup_Click(); });
    wire("mnuFileDatabaseLocation", [this] { IgnoringFailures([this] { ShowDatabaseLocation(this); }); });
    wire("mnuFileRollForward", [this] { mnuFileRollForward_Click(); });
    wire("mnuFileImport", [this] { mnuFileImport_Click(); });
    wire("mnuFileRepair", [this] { mnuFileRepair_Click(); });
    wire("mnuFileGetConstants", [] { GetConstants(); });
    wire("mnuFileResetConstants", [] { ResetPerKmRates(); });
    // Exit calls Unload directly, so unlike the close box it is not refused while a preview is
    // open; a Cancel in Unload simply leaves the program running.
    wire("mnuFileExit", [this] { Unload(); });
    wire("mnuCompanyNew", [] { Run(Commands().CompanyNew); });
    wire("mnuCompanyEdit", [] { Run(Commands().CompanyEdit); });
    wire("mnuCompanySelect", [] { Run(Commands().CompanySelect); });
    wire("mnuCompanyDelete", [] { Run(Commands().CompanyDelete); });
    wire("mnuEmployeeNew", [] { Run(Commands().EmployeeNew); });
    wire("mnuEmployeeEdit", [] { Run(Commands().EmployeeEdit); });
    wire("mnuEmployeeSelect", [] { Run(Commands().EmployeeSelect); });
    wire("mnuEmployeeDelete", [] { Run(Commands().EmployeeDelete); });
    wire("mnuVehiclesNew", [] { Run(Commands().VehiclesNew); });
    wire("mnuVehiclesEdit", [] { Run(Commands().VehiclesEdit); });
    wire("mnuVehiclesDelete", [] { Run(Commands().VehiclesDelete); });
    wire("mnuReportsCompany", [] { PrintReports::Start(ReportKind::CompanySummaries); });
    wire("mnuReportsEmployee", [] { PrintReports::Start(ReportKind::EmployeeDetail); });
    wire("mnuReportsDataEntry", [] { PrintReports::Start(ReportKind::DataEntryForm); });
    wire("mnuHelpContents", [this] { mnuHelpContents_Click(); });
    wire("mnuHelpSearch", [this] { mnuHelpSearch_Click(); });
    wire("mnuHelpAbout", [this] { mnuHelpAbout_Click(); });

    // The top bar's buttons open the three record screens; their failures are ignored.
    auto button = [this](const char *key, std::function<void()> MainCommands::*command) {
        QAction *entry = tbMain->findChild<QAction *>(QLatin1String(key));
        connect(entry, &QAction::triggered, this,
                [command] { IgnoringFailures([command] { Run(Commands().*command); }); });
    };
    button("Companies", &MainCommands::CompanyEdit);
    button("Employees", &MainCommands::EmployeeEdit);
    button("Vehicles", &MainCommands::VehiclesEdit);
}

void MainScrn::WireHooks()
{
    // The hooks are kept in the global dbHooks() and may be called by the database routines at any
    // time; the QPointer turns a call made after this window is destroyed into nothing.
    QPointer<MainScrn> self(this);
    dbHooks().onCompanyCaption = [self](const QString &caption) {
        if (self)
            self->setWindowTitle(caption);
    };
    dbHooks().onEmployeeName = [self](const QString &name, const QString &countText) {
        if (!self)
            return;
        self->lblEmployee->setText(name);
        self->lblNumEmployees->setText(countText);
        // A new name may be longer than the label, so the window is widened now rather than
        // waiting for the label's next resize.
        self->FitEmployeeName();
    };
}

MainScrn::~MainScrn()
{
    // The database routines go on calling their hooks after this window is gone (tests
    // build several main windows in turn).
    dbHooks().onCompanyCaption = [](const QString &) {};
    dbHooks().onEmployeeName = [](const QString &, const QString &) {};
    // Emptied so that no command still reaches this window through a captured this.
    Commands() = MainCommands{};
}

void MainScrn::mnuFilePrinterSetup_Click()
{
    IgnoringFailures([this] { ShowPrinterSetup(this); });
}

// Bringing last year forward, the import and Database Repair rewrite the database file
// whole; a year on a server is not a file. True (and said) when that is the case.
bool MainScrn::RefusedOnServer(const QString &command)
{
    if (!IsServerLocation(DatabasePath))
        return false;
    // %1 is the command's own name, which is also the caption; %2 is the server as shown. Parse is
    // dereferenced on the strength of the IsServerLocation check on the same path.
    MsgBox(tr("%1 works on the database file in the data folder, and this year's database is on the server %2. "
              "To use it, choose the file in File, Database Location, and start Tolvane again.")
               .arg(command, ServerLocation::Parse(DatabasePath)->shown()),
           MsgButtons::OK, MsgIcon::Exclamation, command);
    return true;
}

void MainScrn::mnuFileRollForward_Click()
{
    if (RefusedOnServer(tr("Bring Forward Previous Year Data")))
        return;
    GuardedVoid(QStringLiteral("MainScrn.mnuFileRollForward_Click"), [this] { RollFwd::Open(this); });
}

void MainScrn::mnuFileRepair_Click()
{
    if (RefusedOnServer(tr("Database Repair")))
        return;
    GuardedVoid(QStringLiteral("MainScrn.mnuFileRepair_Click"), [this] {
        // The first pass closes each open record screen through its own close, which may ask to
        // save, in the order Vehicle, Employee, Company. The second pass finds any screen the user
        // kept open with Cancel and stops before the repair.
        for (const char *name : {"Vehicle", "Employee", "Company"}) {
            if (RecordScreen *screen = OpenScreen(QLatin1String(name)))
                screen->close();
        }
        for (const char *name : {"Vehicle", "Employee", "Company"}) {
            if (OpenScreen(QLatin1String(name))) {
                MsgBox(tr("Please close Tolvane windows before running Database Repair."));
                return;
            }
        }
        Repair::Open(this);
    });
}

void MainScrn::mnuFileImport_Click()
{
    if (RefusedOnServer(tr("Import DOS Tolvane data")))
        return;
    GuardedVoid(QStringLiteral("MainScrn.mnuFileImport_Click"), [this] {
        // The import starts only when the user confirms the notice; declining does nothing
        // further.
        if (Confirm(tr("Before importing DOS data, it is recommended that you start Tolvane for DOS and run "
                       "File reindexing (5 on the main menu).\n\nYOU MUST EXIT TOLVANE FOR DOS BEFORE "
                       "CONTINUING WITH THIS IMPORT PROCEDURE!!\n\nContinue with import?"),
                    tr("IMPORTANT NOTICE!!")))
            Import::Start(this);
    });
}

bool MainScrn::OpenHelp(const QString &unavailable)
{
    // No help is configured: the caller's message is shown, captioned with this window's current
    // title.
    if (HelpFilePath.isEmpty()) {
        MsgBox(unavailable, MsgButtons::OK, MsgIcon::Information, windowTitle());
        return false;
    }
    // A file missing from disk and one that Load cannot read give the same message; Load is
    // reached only when the file exists.
    if (!QFileInfo::exists(HelpFilePath) || !HelpWindow::instance().Load(HelpFilePath)) {
        MsgBox(tr("File not found: %1").arg(HelpFilePath));
        return false;
    }
    return true;
}

void MainScrn::mnuHelpContents_Click()
{
    if (OpenHelp(tr("Unable to display Help Contents. There is no Help associated with this project.")))
        HelpWindow::instance().ShowContents();
}

void MainScrn::mnuHelpSearch_Click()
{
    // Same availability check as Contents, then ShowSearch with its default empty keyword.
    if (OpenHelp(tr("Unable to display Help Contents. There is no Help associated with this project.")))
        HelpWindow::instance().ShowSearch();
}

void MainScrn::mnuHelpAbout_Click()
{
    // A modal box on the stack, destroyed when exec returns.
    About box(this);
    box.exec();
}
