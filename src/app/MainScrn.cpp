#include "MainScrn.h"

#include "Commands.h"
#include "CompanyRoutines.h"
#include "DbHooks.h"
#include "ErrorHandling.h"
#include "LanguageChoice.h"
#include "Preview.h"
#include "ProgramIcon.h"
#include "ProgramState.h"
#include "RecordScreen.h"
#include "WindowPosition.h"

#include <algorithm>

#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace {
const TwipsRect MainDefaults{1000, 1000, 6300, 4000};
constexpr double MainMinHeight = 4000;
constexpr double MainMinWidth = 6300;
} // namespace

MainScrn::MainScrn()
{
    setObjectName(QStringLiteral("MainScrn"));
    // The designed caption; opening the database replaces it with the title and company.
    setWindowTitle(tr("Tolvane"));
    setWindowIcon(ProgramIcon());
    setCentralWidget(new QWidget(this));
    BuildMenus();
    BuildTopBar();
    WireCommands();
    WireHooks();
    RestoreWindowPosition(this, QStringLiteral("Main"), MainDefaults, MainMinHeight, MainMinWidth);
}

QAction *MainScrn::AddEntry(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(name);
    return entry;
}

QAction *MainScrn::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MainScrn::BuildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    AddEntry(file, QStringLiteral("mnuFilePrinterSetup"), tr("&Printer Setup..."));
    AddEntry(file, QStringLiteral("mnuFileDatabaseLocation"), tr("Database Loca&tion..."));
    file->addSeparator();
    AddEntry(file, QStringLiteral("mnuFileRollForward"), tr("&Bring Forward Previous Year Data"));
    AddEntry(file, QStringLiteral("mnuFileImport"), tr("&Import DOS Tolvane data"));
    AddEntry(file, QStringLiteral("mnuFileRepair"), tr("&Database Repair"));
    file->addSeparator();
    AddEntry(file, QStringLiteral("mnuFileGetConstants"), tr("&Set per km rates for operating cost benefit"));
    AddEntry(file, QStringLiteral("mnuFileResetConstants"), tr("&Reset per km rates to default rates"));
    file->addSeparator();
    BuildLanguageMenu(file);
    file->addSeparator();
    AddEntry(file, QStringLiteral("mnuFileExit"), tr("E&xit"));

    QMenu *company = menuBar()->addMenu(tr("&Company"));
    company->setObjectName(QStringLiteral("mnuCompany"));
    AddEntry(company, QStringLiteral("mnuCompanyNew"), tr("&New"));
    AddEntry(company, QStringLiteral("mnuCompanyEdit"), tr("&Edit"));
    AddEntry(company, QStringLiteral("mnuCompanySelect"), tr("&Select"));
    AddEntry(company, QStringLiteral("mnuCompanyDelete"), tr("&Delete"));

    QMenu *employee = menuBar()->addMenu(tr("&Employee"));
    employee->setObjectName(QStringLiteral("mnuEmployee"));
    AddEntry(employee, QStringLiteral("mnuEmployeeNew"), tr("&New"));
    AddEntry(employee, QStringLiteral("mnuEmployeeEdit"), tr("&Edit"));
    AddEntry(employee, QStringLiteral("mnuEmployeeSelect"), tr("&Select"));
    AddEntry(employee, QStringLiteral("mnuEmployeeDelete"), tr("&Delete"));

    QMenu *vehicles = menuBar()->addMenu(tr("&Vehicles"));
    vehicles->setObjectName(QStringLiteral("mnuVehicles"));
    AddEntry(vehicles, QStringLiteral("mnuVehiclesNew"), tr("&New"));
    AddEntry(vehicles, QStringLiteral("mnuVehiclesEdit"), tr("&Edit"));
    AddEntry(vehicles, QStringLiteral("mnuVehiclesDelete"), tr("&Delete"));

    QMenu *reports = menuBar()->addMenu(tr("&Reports"));
    reports->setObjectName(QStringLiteral("mnuReports"));
    AddEntry(reports, QStringLiteral("mnuReportsCompany"), tr("&Company Summaries"));
    AddEntry(reports, QStringLiteral("mnuReportsEmployee"), tr("&Employee Detailed Computation"));
    AddEntry(reports, QStringLiteral("mnuReportsDataEntry"), tr("&Data Entry Form"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddEntry(help, QStringLiteral("mnuHelpContents"), tr("&Contents"));
    AddEntry(help, QStringLiteral("mnuHelpSearch"), tr("&Search For Help On..."));
    help->addSeparator();
    AddEntry(help, QStringLiteral("mnuHelpAbout"), tr("&About "));
}

void MainScrn::BuildLanguageMenu(QMenu *file)
{
    QMenu *language = file->addMenu(tr("&Language"));
    language->setObjectName(QStringLiteral("mnuFileLanguage"));
    auto *pair = new QActionGroup(language);
    pair->setExclusive(true);
    // Each language is named in its own words, so that a user who cannot read the
    // current one still finds theirs.
    const std::pair<const char *, Language> choices[] = {{"mnuFileLanguageEnglish", Language::English},
                                                         {"mnuFileLanguageFrench", Language::French}};
    for (const auto &[name, choice] : choices) {
        QAction *entry =
            AddEntry(language, QLatin1String(name), choice == Language::English ? tr("English") : tr("Français"));
        entry->setCheckable(true);
        entry->setChecked(choice == CurrentLanguage());
        pair->addAction(entry);
        connect(entry, &QAction::triggered, this, [choice] { mnuFileLanguage_Click(choice); });
    }
}

void MainScrn::mnuFileLanguage_Click(Language language)
{
    if (language == CurrentLanguage())
        return;
    SetChosenLanguage(language);
    UseLanguage(language);
    // Said in the language just chosen: the catalogue is already the new one.
    MsgBox(tr("Windows opened from now on show the language chosen. The windows already open keep their "
              "texts until you restart Tolvane."),
           MsgButtons::OK, MsgIcon::Information, tr("Language"));
}

void MainScrn::BuildTopBar()
{
    auto *bar = addToolBar(tr("Top bar"));
    bar->setObjectName(QStringLiteral("TopBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);

    // One strip laid out left to right, so that the buttons keep their room and the
    // employee's name takes what is left.
    auto *strip = new QWidget(bar);
    strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(4);

    tbMain = new QToolBar(strip);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto addButton = [this](const QString &key, const QString &caption, const QString &tip) {
        QAction *button = tbMain->addAction(caption);
        button->setObjectName(key);
        button->setToolTip(tip);
    };
    addButton(QStringLiteral("Companies"), tr("Companies"), tr("Company edit window"));
    addButton(QStringLiteral("Employees"), tr("Employees"), tr("Employee edit window"));
    addButton(QStringLiteral("Vehicles"), tr("Vehicles"), tr("Vehicle edit window"));
    tbMain->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(tbMain);

    lblEmployee = new QLabel(strip);
    lblEmployee->setObjectName(QStringLiteral("lblEmployee"));
    lblEmployee->setFrameShape(QFrame::Box);
    lblEmployee->setAutoFillBackground(true);
    lblEmployee->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid gray; padding: 2px; }"));
    lblEmployee->setMinimumWidth(60);
    lblEmployee->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblEmployee->setToolTip(tr("Click here to select employee"));
    lblEmployee->installEventFilter(this);
    row->addWidget(lblEmployee, 1);

    lblNumEmployees = new QLabel(strip);
    lblNumEmployees->setObjectName(QStringLiteral("lblNumEmployees"));
    lblNumEmployees->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(lblNumEmployees);

    // The preview's toolbar stands where the count stands, while a preview is open.
    tbPreview = new QToolBar(strip);
    tbPreview->setObjectName(QStringLiteral("tbPreview"));
    tbPreview->setVisible(false);
    row->addWidget(tbPreview);

    bar->addWidget(strip);
}

bool MainScrn::eventFilter(QObject *watched, QEvent *event)
{
    // The bar lays the name out again whenever the window or its buttons change (French
    // buttons are wider); a name then left short of room widens the window once the
    // layout has settled.
    if (watched == lblEmployee && event->type() == QEvent::Resize &&
        lblEmployee->sizeHint().width() > lblEmployee->width())
        QTimer::singleShot(0, this, [this] { FitEmployeeName(); });
    if (watched == lblEmployee && event->type() == QEvent::MouseButtonRelease) {
        if (QAction *select = action(QStringLiteral("mnuEmployeeSelect")))
            select->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainScrn::SaveOnUnload()
{
    // A preview grows the window for its page; the size kept is the user's own.
    if (Preview *preview = Preview::Instance())
        preview->RestoreMainWindow();
    SaveWindowPosition(this, QStringLiteral("Main"));
    SaveCurrentCompany();
}

bool MainScrn::Unload()
{
    // Leaving the program leaves the records shown, so unsaved edits are asked about
    // first, as every command that leaves a record does.
    if (!AskSaveRecordScreens())
        return false;
    SaveOnUnload();
    prompts().endProgram();
    return true;
}

void MainScrn::FitEmployeeName()
{
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    // The top bar gives the name what its buttons and the count leave; a longer name
    // widens the window by what it lacks, as far as the screen allows. The bar hands
    // its strip no more than the strip asks for, so the strip's own shortfall counts
    // as well as the label's.
    const QWidget *strip = lblEmployee->parentWidget();
    const int missing =
        std::max(lblEmployee->sizeHint().width() - lblEmployee->width(), strip->sizeHint().width() - strip->width());
    if (missing <= 0)
        return;
    const QScreen *shown = screen();
    if (!shown) {
        resize(width() + missing, height());
        return;
    }
    // Room to the right first; what is still missing is won by moving the window left.
    const QRect area = shown->availableGeometry();
    const QRect frame = frameGeometry();
    const int right = std::max(0, area.right() - frame.right());
    const int left = std::max(0, frame.left() - area.left());
    const int grow = std::min(missing, right + left);
    if (grow <= 0)
        return;
    const int shift = std::max(0, grow - right);
    if (shift > 0)
        move(x() - shift, y());
    resize(width() + grow, height());
}

void MainScrn::closeEvent(QCloseEvent *event)
{
    // The close box is refused while a preview is open; Exit is not.
    if (Preview::Instance()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!Unload())
        event->ignore();
}
