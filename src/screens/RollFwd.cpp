/*
 * A modeless dialog that brings the previous year's database forward into this year's. The user
 * picks a folder, starting from the data folder, and its files are listed for display only.
 * Proceed requires the source file of a fixed name in that folder and a confirmation through
 * ConfirmNo. It then closes the program's database, runs RollForward on the source, reports the
 * result and reopens the database whatever happened. m_folder, set only by DirList_Change, is the
 * folder that Proceed and the folder chooser both start from. The dialog closes after a successful
 * roll and stays open otherwise.
 */
#include "RollFwd.h"

#include "DbState.h"
#include "ErrorHandling.h"
#include "FolderChoice.h"
#include "OpenDatabase.h"
#include "ProgramState.h"
#include "RollForward.h"
#include "WindowFunctions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString ScreenName = QStringLiteral("RollFwd");

// The confirmation's text, with the chosen folder shown in the platform's separators.
QString WarningText(const QString &folder)
{
    return QCoreApplication::translate("Screens",
                                       "Selected folder: %1\n\nBRINGING FORWARD 2000 TOLVANE DATA WILL DESTROY ANY "
                                       "DATA YOU HAVE ENTERED IN THE 2001 DATABASE. ARE YOU SURE YOU WANT TO DO THIS?")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

// The closing message: the short text when no file was replaced, otherwise the same text with the
// path of the backup kept of this year's file.
QString BroughtForwardText(const QString &backup)
{
    if (backup.isEmpty())
        return QCoreApplication::translate("Screens", "2000 data has been brought forward.");
    return QCoreApplication::translate("Screens",
                                       "2000 data has been brought forward.\n\nThe 2001 database it replaced was kept "
                                       "as %1.")
        .arg(QDir::toNativeSeparators(backup));
}

RollFwd *RollFwd::Open(QWidget *mainWindow)
{
    // At most one screen is open: an existing one is found by its object name and focused instead
    // of a second being made.
    if (SetFocusTo(ScreenName))
        return qobject_cast<RollFwd *>(FindWindow(ScreenName));
    auto *screen = new RollFwd(mainWindow);
    screen->show();
    // The dialog is centred on its display's available area after show, once the fixed-size layout
    // has sized it; without a display it stays where it opened.
    if (const QScreen *display = screen->screen())
        screen->move(display->availableGeometry().center() - screen->rect().center());
    return screen;
}

RollFwd::RollFwd(QWidget *parent) : QDialog(parent)
{
    setObjectName(ScreenName);
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog: no minimise or maximise button, and no entry of its own in the task
    // bar (it belongs to the main window).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setWindowTitle(tr("Bring Forward Previous Year's Data"));
    BuildControls();
    new EnterKeyFilter(this);
    // Failures of Form_Load are reported under this routine name, and the dialog stays open with
    // whatever was loaded.
    GuardedVoid(QStringLiteral("RollFwd.Form_Load"), [this] { Form_Load(); });
}

void RollFwd::BuildControls()
{
    lblFileListBox = new QLabel(this);
    lblFileListBox->setObjectName(QStringLiteral("lblFileListBox"));
    QFont bold = lblFileListBox->font();
    bold.setBold(true);
    lblFileListBox->setFont(bold);
    lblFileListBox->setWordWrap(true);

    dirList = new QLineEdit(this);
    dirList->setObjectName(QStringLiteral("dirList"));
    // The field is read-only, so the folder changes only through the Folder button, and m_folder
    // and the shown path are set together.
    dirList->setReadOnly(true);
    cmdFolder = new QPushButton(tr("&Folder..."), this);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    cmdFolder->setAutoDefault(false);

    filList = new QListWidget(this);
    filList->setObjectName(QStringLiteral("filList"));
    // Display only: the file is always "Tlv2000.mdb" in the folder chosen.
    filList->setEnabled(false);
    filList->setMinimumHeight(160);

    cmdRollFwd = new QPushButton(tr("&Proceed"), this);
    cmdRollFwd->setObjectName(QStringLiteral("cmdRollFwd"));
    cmdRollFwd->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(dirList, 1);
    folderRow->addWidget(cmdFolder);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRollFwd);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFileListBox);
    layout->addLayout(folderRow);
    layout->addWidget(filList, 1);
    layout->addLayout(buttons);
    // A fixed dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The fixed label width lets the word-wrapped text set the dialog's width.
    lblFileListBox->setFixedWidth(420);

    connect(cmdFolder, &QPushButton::clicked, this, [this] { cmdFolder_Click(); });
    connect(cmdRollFwd, &QPushButton::clicked, this, [this] { cmdRollFwd_Click(); });
    // Esc reaches the cancel button through QDialog::reject.
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { GuardedVoid(QStringLiteral("RollFwd.cmdCancel_Click"), [this] { close(); }); });
}

void RollFwd::closeEvent(QCloseEvent *event)
{
    // Gone for good once the event loop comes round again; until then nothing may find it
    // as the open screen.
    setObjectName(QString());
    event->accept();
}

void RollFwd::reject()
{
    // Esc closes the screen the way Close does.
    close();
}

void RollFwd::Form_Load()
{
    lblFileListBox->setText(tr("Select the location of your 2000 Tolvane database and click Proceed."));
    // Starts at the program's data folder, so m_folder is filled before Proceed can be clicked.
    DirList_Change(DataFolder());
}

void RollFwd::cmdFolder_Click()
{
    GuardedVoid(QStringLiteral("RollFwd.DirList_Change"), [this] {
        // The chooser opens at the current folder. An empty answer leaves the folder and the list
        // as they were, and a failure is reported under DirList_Change's name.
        const QString folder = ChooseFolder(this, tr("Select the folder of your 2000 Tolvane database"), m_folder);
        if (!folder.isEmpty())
            DirList_Change(folder);
    });
}

void RollFwd::DirList_Change(const QString &folder)
{
    GuardedVoid(QStringLiteral("RollFwd.DirList_Change"), [&] {
        // The folder is stored as an absolute path, so the source path and the shown path do not
        // depend on the working directory.
        m_folder = QDir(folder).absolutePath();
        dirList->setText(QDir::toNativeSeparators(m_folder));
        filList->clear();
        // Pattern "*.*": every file of the folder, without the folders.
        filList->addItems(QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    });
}

void RollFwd::cmdRollFwd_Click()
{
    GuardedVoid(QStringLiteral("RollFwd.cmdRollFwd_Click"), [this] {
        const QString source = QDir(m_folder).filePath(QStringLiteral("Tlv2000.mdb"));
        // The source must be a regular file of that fixed name; a folder of that name fails the
        // check too.
        if (!QFileInfo(source).isFile()) {
            MsgBox(tr("The selected folder does not contain a 2000 Tolvane database file."), MsgButtons::OK,
                   MsgIcon::Exclamation);
            return;
        }
        // Declining the warning ends with a notice and leaves both databases untouched.
        if (!ConfirmNo(WarningText(m_folder), tr("WARNING!!"))) {
            MsgBox(tr("Procedure cancelled"), MsgButtons::OK, MsgIcon::Information);
            return;
        }
        // The dialog closes only after a successful roll; after a failure it stays open, so
        // another folder can be tried.
        if (BringForward(source))
            close();
    });
}

bool RollFwd::BringForward(const QString &source)
{
    const QString thisYear = ProgramFile(QStringLiteral("Tlv2001.mdb"));
    // The check is made before the roll, because after a successful one the file exists in any
    // case; only when it existed beforehand does the closing message name a backup.
    const bool replacing = QFileInfo::exists(thisYear);
    // This year's database is closed first, so that it is not in use while RollForward works on
    // its file.
    CloseAppDatabase();
    // RollForward asks the planning question, and reports a failure itself. The file is
    // only replaced once the rolled copy is complete, so after a failure this year's
    // file is as it was and is opened again at once.
    const bool done = RollForward(source);
    if (done)
        MsgBox(BroughtForwardText(replacing ? BackupFileFor(thisYear) : QString()), MsgButtons::OK,
               MsgIcon::Information);
    // The database is reopened after both outcomes, once the message has been shown, so the
    // program goes on with it either way.
    OpenDatabase();
    return done;
}
