#include "Repair.h"

#include "CompanyRoutines.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "OpenDatabase.h"
#include "RepairRun.h"
#include "Status.h"
#include "WindowFunctions.h"
#include "WindowPosition.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString ScreenName = QStringLiteral("Repair");
QString Title()
{
    return QCoreApplication::translate("Screens", "Database Repair");
}

// The hourglass for the whole program while the run goes on, whatever way it ends.
class WaitPointer {
  public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};

} // namespace

Repair *Repair::Open(QWidget *mainWindow)
{
    if (SetFocusTo(ScreenName))
        return qobject_cast<Repair *>(FindWindow(ScreenName));
    auto *screen = new Repair(mainWindow);
    screen->show();
    return screen;
}

Repair::Repair(QWidget *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(ScreenName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    BuildControls();
    GuardedVoid(QStringLiteral("Repair.Form_Load"), [this] { Form_Load(); });
}

void Repair::BuildControls()
{
    QFont bold = font();
    bold.setBold(true);
    lblIntegrity = new QLabel(this);
    lblIntegrity->setObjectName(QStringLiteral("lblIntegrity"));
    lblIntegrity->setFont(bold);
    lblIntegrity->setWordWrap(true);
    lblDoneItems = new QLabel(this);
    lblDoneItems->setObjectName(QStringLiteral("lblDoneItems"));
    lblDoneItems->setFont(bold);
    lblDoneItems->setWordWrap(true);
    lblDoneItems->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDoneItems->hide();

    cmdStart = new QPushButton(tr("S&tart"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setDefault(true);
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto *text = new QVBoxLayout;
    text->addWidget(lblIntegrity);
    text->addWidget(lblDoneItems);
    text->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    // A fixed dialog, which grows with the step list.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblIntegrity->setFixedWidth(360);

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    // Esc reaches Close through QDialog::reject, which closes the window.
    connect(cmdClose, &QPushButton::clicked, this,
            [this] { GuardedVoid(QStringLiteral("Repair.cmdClose_Click"), [this] { close(); }); });
}

void Repair::Form_Load()
{
    setWindowTitle(DatabasePath.isEmpty() ? Title() : tr("Repair %1").arg(QDir::toNativeSeparators(DatabasePath)));
    lblIntegrity->setText(tr("Database Repair attempts to correct problems in a database.  If the "
                             "database is large, it may take several minutes to run."));
    // 100 twips right of the main window's left edge, 2000 twips from the top of the screen.
    const int left = (m_mainWindow ? m_mainWindow->frameGeometry().left() : 0) + TwipsToPixels(100, this);
    const QScreen *display = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const int top = (display ? display->geometry().top() : 0) + TwipsToPixels(2000, this);
    move(left, top);
}

void Repair::cmdStart_Click()
{
    GuardedVoid(QStringLiteral("Repair.cmdStart_Click"), [this] {
        m_repairPath = DatabasePath;
        SaveCurrentCompany();
        {
            WaitPointer wait;
            m_running = true;
            setEnabled(false);
            if (m_mainWindow)
                m_mainWindow->setEnabled(false);
            // Whatever way the run ends, the windows come back to life.
            const auto over = qScopeGuard([this] {
                m_running = false;
                setEnabled(true);
                if (m_mainWindow)
                    m_mainWindow->setEnabled(true);
            });
            lblDoneItems->clear();
            lblDoneItems->show();
            layout()->activate();
            repaint();
            DoRepairs();
        }
        close();
        if (m_mainWindow) {
            m_mainWindow->raise();
            m_mainWindow->activateWindow();
        }
    });
}

void Repair::StepStarted(const QString &step)
{
    lblDoneItems->setText(lblDoneItems->text() + QLatin1Char('\n') + step);
    // The window grows to the list now, not when events are next processed.
    layout()->activate();
    repaint();
    // The step's name as the repair announces it, in the interface's language.
    if (step == QCoreApplication::translate("Database", "Fixing null values"))
        StatusBox(true, tr("Scanning for null values"), true, Title(), true);
}

void Repair::DoRepairs()
{
    RepairRunCallbacks callbacks;
    callbacks.stepStarted = [this](const QString &step) { StepStarted(step); };
    callbacks.gauge = [](int percent) { StatusBoxGaugeUpdate(percent); };
    // The scan looks every 20 records: the Cancel button's click is handled here.
    callbacks.cancelRequested = [] {
        QCoreApplication::processEvents();
        return Status::instance().cancelRequested();
    };
    callbacks.clearCancel = [] { Status::instance().clearCancel(); };
    callbacks.scanEnded = [] { StatusBox(false); };
    const bool done = RunRepair(m_repairPath, callbacks);
    StatusBox(false);
    if (!done)
        m_repairPath.clear();
    lblDoneItems->clear();
    lblDoneItems->hide();
    setWindowTitle(Title());
}

void Repair::closeEvent(QCloseEvent *event)
{
    // The run has the file to itself: the screen closes once it is over.
    if (m_running) {
        event->ignore();
        return;
    }
    GuardedVoid(QStringLiteral("Repair.Form_Unload"), [this] { Form_Unload(); });
    // Gone for good once the event loop comes round again; until then nothing may find it
    // as the open screen.
    setObjectName(QString());
    event->accept();
}

void Repair::reject()
{
    // Esc closes the screen the way Close does.
    close();
}

void Repair::Form_Unload()
{
    // The run closed the program's database; a screen closed without a run reopens it
    // too. The company current now is stored first, so that it stays current.
    SaveCurrentCompany();
    CloseAppDatabase();
    OpenDatabase();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    StatusBox(false);
}
