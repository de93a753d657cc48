/*
 * Runs the non-modal dialog that imports a DOS Tolvane folder into the open database. Start keeps
 * one instance behind a guarded pointer and loads the default folder. A drive choice, a tree click
 * or a typed path all end in ShowFolder, which lists matching files and enables the year options
 * according to 2001.DAT and 2002.DAT. Import checks for TL_CO.dbf, closes the record screens, asks
 * for confirmation, then runs DosImport with both windows disabled and a cancellable status box.
 * After any finished attempt the database is reopened and the dialog closes; m_running blocks Esc
 * and closing during a run.
 */
#include "Import.h"

#include "DbState.h"
#include "DosFiles.h"
#include "ErrorHandling.h"
#include "OpenDatabase.h"
#include "Status.h"
#include "WindowFunctions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The dialog deletes itself on close, which nulls this pointer, so the next Start builds a fresh
// one.
QPointer<Import> TheScreen;

const QString FilePattern = QStringLiteral("TL_*.DBF;????.DAT");

// The root of the drive (mounted volume) that holds `folder`.
QString DriveRootOf(const QString &folder)
{
    const QStorageInfo volume(folder);
    // A path whose volume cannot be found falls back to the file system root.
    return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

bool FolderHas(const QString &folder, const char *file)
{
    return !FindFileNoCase(folder, QLatin1String(file)).isEmpty();
}

} // namespace

QString DefaultImportFolder(const QString &driveRoot)
{
    const QDir root(driveRoot);
    // Example: a root holding a TOLVA folder gives root/TOLVA. If TOLVA is missing or is a file,
    // the root itself is used.
    return root.exists(QStringLiteral("TOLVA")) && QFileInfo(root.filePath(QStringLiteral("TOLVA"))).isDir()
               ? root.filePath(QStringLiteral("TOLVA"))
               : root.path();
}

Import *Import::Start(QWidget *mainWindow)
{
    // A second Start brings the open dialog forward without reloading its folder.
    if (TheScreen) {
        TheScreen->show();
        TheScreen->raise();
        TheScreen->activateWindow();
        return TheScreen;
    }
    TheScreen = new Import(mainWindow);
    GuardedVoid(QStringLiteral("Import.Form_Load"), [] { TheScreen->Form_Load(); });
    // Tested again because the guarded pointer becomes null if the dialog was deleted during
    // loading.
    if (TheScreen) {
        TheScreen->show();
        TheScreen->CentreOnScreen();
    }
    return TheScreen;
}

Import *Import::Instance()
{
    return TheScreen.data();
}

Import::Import(QWidget *mainWindow) : QDialog(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Import"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog without minimise and maximise buttons; owned by the main window,
    // so it has no task bar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowTitle(tr("Import DOS Tolvane Data"));
    BuildControls();
    WireControls();
}

void Import::BuildControls()
{
    auto *layout = new QVBoxLayout(this);

    fraZero = new QGroupBox(tr("Import Detail Information (kilometres, reimbursements, etc.)"), this);
    fraZero->setObjectName(QStringLiteral("fraZero"));
    auto *details = new QVBoxLayout(fraZero);
    chkImportThisYear = new QCheckBox(fraZero);
    chkImportThisYear->setObjectName(QStringLiteral("chkImportThisYear"));
    details->addWidget(chkImportThisYear);
    // Both radio buttons sit 20 pixels in, under the this-year box, which enables them through
    // chkImportThisYear_Click.
    for (int i = 0; i < 2; ++i) {
        optImport[i] = new QRadioButton(fraZero);
        optImport[i]->setObjectName(QStringLiteral("optImport%1").arg(i));
        auto *indented = new QHBoxLayout;
        indented->addSpacing(20);
        indented->addWidget(optImport[i]);
        details->addLayout(indented);
    }
    chkImportNextYear = new QCheckBox(fraZero);
    chkImportNextYear->setObjectName(QStringLiteral("chkImportNextYear"));
    details->addWidget(chkImportNextYear);
    lblImportNextYear = new QLabel(fraZero);
    lblImportNextYear->setObjectName(QStringLiteral("lblImportNextYear"));
    lblImportNextYear->setContentsMargins(20, 0, 0, 0);
    details->addWidget(lblImportNextYear);
    layout->addWidget(fraZero);

    auto *middle = new QHBoxLayout;
    auto *files = new QVBoxLayout;
    lblFileListBox = new QLabel(tr("These DOS Tolvane files will be imported:"), this);
    lblFileListBox->setObjectName(QStringLiteral("lblFileListBox"));
    files->addWidget(lblFileListBox);
    filList = new QListWidget(this);
    filList->setObjectName(QStringLiteral("filList"));
    filList->setEnabled(false);
    files->addWidget(filList);
    lblCodePage = new QLabel(tr("&Characters of the DOS files:"), this);
    lblCodePage->setObjectName(QStringLiteral("lblCodePage"));
    files->addWidget(lblCodePage);
    comCodePage = new QComboBox(this);
    comCodePage->setObjectName(QStringLiteral("comCodePage"));
    // Each item carries its DosCodePage value, which Options reads back as an int.
    comCodePage->addItem(tr("Code page 850 (Multilingual)"), DosCodePage::Multilingual);
    comCodePage->addItem(tr("Code page 863 (Canadian French)"), DosCodePage::CanadianFrench);
    comCodePage->addItem(tr("Code page 437 (United States)"), DosCodePage::UnitedStates);
    lblCodePage->setBuddy(comCodePage);
    files->addWidget(comCodePage);
    middle->addLayout(files, 1);

    fraDirectory = new QGroupBox(tr("Select Source Directory for Import"), this);
    fraDirectory->setObjectName(QStringLiteral("fraDirectory"));
    auto *directory = new QVBoxLayout(fraDirectory);
    txtDirectory = new QLineEdit(fraDirectory);
    txtDirectory->setObjectName(QStringLiteral("txtDirectory"));
    directory->addWidget(txtDirectory);
    m_folders = new QFileSystemModel(this);
    // Only folders and drives appear in the tree, never files.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    dirList = new QTreeView(fraDirectory);
    dirList->setObjectName(QStringLiteral("dirList"));
    dirList->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        dirList->hideColumn(column);
    dirList->header()->hide();
    dirList->setMinimumSize(240, 200);
    directory->addWidget(dirList);
    drvList = new QComboBox(fraDirectory);
    drvList->setObjectName(QStringLiteral("drvList"));
    // The file system root comes first. Ready mounted volumes follow, each root listed once.
    QStringList drives{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !drives.contains(volume.rootPath()))
            drives.append(volume.rootPath());
    }
    drvList->addItems(drives);
    directory->addWidget(drvList);
    middle->addWidget(fraDirectory, 1);
    layout->addLayout(middle);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdImport = new QPushButton(tr("&Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdCancel = new QPushButton(tr("&Cancel Import"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter is the next-control key here, never a default button.
    cmdImport->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Key preview: Esc goes through the screen first; Enter moves to the next control.
    installEventFilter(this);
    // Only widgets that exist at this point get the filter, so Esc from them is routed through the
    // screen.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    new EnterKeyFilter(this);
}

void Import::WireControls()
{
    connect(chkImportThisYear, &QCheckBox::toggled, this, [this] {
        GuardedVoid(QStringLiteral("Import.chkImportThisYear_Click"), [this] { chkImportThisYear_Click(); });
    });
    connect(dirList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &index) {
        // A change to no valid index is ignored. Moves made by PointTreeAt never arrive here,
        // because it blocks this signal.
        if (!index.isValid())
            return;
        const QString folder = m_folders->filePath(index);
        GuardedVoid(QStringLiteral("Import.DirList_Change"), [&] { DirList_Change(folder); });
    });
    // activated fires only on a user choice, not on setCurrentIndex in Form_Load.
    connect(drvList, &QComboBox::activated, this, [this](int index) {
        GuardedVoid(QStringLiteral("Import.drvList_Change"), [&] { drvList_Change(index); });
    });
    connect(cmdImport, &QPushButton::clicked, this,
            [this] { GuardedVoid(QStringLiteral("Import.cmdImport_Click"), [this] { cmdImport_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { GuardedVoid(QStringLiteral("Import.cmdCancel_Click"), [this] { cmdCancel_Click(); }); });
}

void Import::Form_Load()
{
    chkImportThisYear->setText(tr("Import 2001 details"));
    optImport[0]->setText(tr("Import 'real' data (entered using 2001 Tolvane program)"));
    optImport[1]->setText(tr("Import 'planning' data (entered using 2000 Tolvane program)"));
    chkImportNextYear->setText(tr("Import 2002 details"));
    lblImportNextYear->setText(tr("(Planning data entered using 2001 Tolvane program)"));
    chkImportThisYear->setChecked(false);
    chkImportNextYear->setChecked(false);
    // Real data is preselected, but both choices stay disabled until the this-year box is ticked.
    optImport[0]->setChecked(true);
    optImport[0]->setEnabled(false);
    optImport[1]->setEnabled(false);

    const QString root = DriveRootOf(QDir::currentPath());
    // If the current folder's drive is not listed, findText gives -1 and the first entry is shown,
    // although the tree still opens on the real drive.
    drvList->setCurrentIndex(std::max(0, drvList->findText(root)));
    const QString folder = DefaultImportFolder(root);
    PointTreeAt(folder);
    // Called directly because PointTreeAt blocks the tree's change signal.
    DirList_Change(folder);
}

void Import::PointTreeAt(const QString &folder)
{
    const QModelIndex index = m_folders->index(folder);
    // Blocking the selection model keeps this move from re-entering DirList_Change; callers do
    // their own update afterwards.
    const QSignalBlocker quiet(dirList->selectionModel());
    dirList->setCurrentIndex(index);
    dirList->scrollTo(index);
    dirList->expand(index);
}

void Import::ShowFiles(const QString &folder)
{
    filList->clear();
    filList->addItems(FilesMatching(folder, FilePattern));
}

void Import::DirList_Change(const QString &folder)
{
    txtDirectory->setText(QDir::toNativeSeparators(folder));
    ShowFolder(folder);
}

void Import::ShowFolder(const QString &folder)
{
    ShowFiles(folder);
    // Without 2001.DAT the box is also unticked. That fires toggled, and chkImportThisYear_Click
    // then disables the real and planning choices.
    if (FolderHas(folder, "2001.DAT")) {
        chkImportThisYear->setEnabled(true);
    } else {
        chkImportThisYear->setEnabled(false);
        chkImportThisYear->setChecked(false);
    }
    // The 2002 box and its caption follow 2002.DAT together, and the box is unticked when the file
    // is absent.
    const bool nextYear = FolderHas(folder, "2002.DAT");
    chkImportNextYear->setEnabled(nextYear);
    lblImportNextYear->setEnabled(nextYear);
    if (!nextYear)
        chkImportNextYear->setChecked(false);
}

void Import::drvList_Change(int index)
{
    // The tree and text box go to the drive root itself, not to its TOLVA folder.
    const QString root = drvList->itemText(index);
    PointTreeAt(root);
    DirList_Change(root);
}

bool Import::txtDirectory_LostFocus()
{
    const QString folder = QDir::fromNativeSeparators(txtDirectory->text());
    const QFileInfo info(folder);
    // An empty box passes this check; cmdImport_Click refuses it later.
    if (!folder.isEmpty() && (!info.exists() || !info.isDir())) {
        filList->clear();
        MsgBox(tr("Path not found. Re-enter."), MsgButtons::OK, MsgIcon::Exclamation, tr("Directory Path Error"));
        // Focus goes back to the box. The m_checkingPath guard in eventFilter keeps this refocus
        // and the message box from starting another check.
        txtDirectory->setFocus();
        return false;
    }
    // A typed folder counts as one chosen in the tree: its files and the details it holds.
    if (!folder.isEmpty())
        PointTreeAt(folder);
    ShowFolder(folder);
    return true;
}

void Import::chkImportThisYear_Click()
{
    const bool ticked = chkImportThisYear->isChecked();
    optImport[0]->setEnabled(ticked);
    optImport[1]->setEnabled(ticked);
}

ImportOptions Import::Options() const
{
    ImportOptions options;
    options.folder = m_chosenFolder;
    options.thisYearDetails = chkImportThisYear->isChecked();
    // Only the second radio button is read: planning when it is checked, otherwise real, even
    // while both are disabled.
    options.planningData = optImport[1]->isChecked();
    options.nextYearDetails = chkImportNextYear->isChecked();
    options.codePage = comCodePage->currentData().toInt();
    return options;
}

void Import::cmdImport_Click()
{
    QString folder = QDir::fromNativeSeparators(txtDirectory->text());
    if (folder.isEmpty()) {
        MsgBox(tr("You must select or enter a directory name."), MsgButtons::OK, MsgIcon::Exclamation,
               tr("Invalid Entry"));
        return;
    }
    // A trailing slash is dropped, except from a lone "/"; for example, /data/TOLVA/ becomes
    // /data/TOLVA.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // The folder is accepted only when FindFileNoCase finds TL_CO.dbf in it.
    if (FindFileNoCase(folder, QStringLiteral("TL_CO.dbf")).isEmpty()) {
        MsgBox(tr("The selected directory does not contain Tolvane data."), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The folder is stored only after both checks pass, and Options hands it to the import.
    m_chosenFolder = folder;
    ImportDOS();
}

void Import::cmdCancel_Click()
{
    m_chosenFolder.clear();
    close();
}

// Esc, the close box and close() all end here; during a run the screen stays.
void Import::reject()
{
    // While an import runs, Esc, the close box and close() are all ignored, so the screen stays
    // up.
    if (m_running)
        return;
    m_chosenFolder.clear();
    QDialog::reject();
}

bool Import::CloseRecordScreens()
{
    // Screens close in the order Company, Employee, Vehicle. The first one still loaded after its
    // close stops the loop and leaves the later screens open.
    for (const char *name : {"Company", "Employee", "Vehicle"}) {
        if (QWidget *screen = FindWindow(QLatin1String(name)))
            screen->close();
        if (IsLoaded(QLatin1String(name)))
            return false; // the user kept unsaved changes: nothing is imported
    }
    return true;
}

void Import::ImportDOS()
{
    // self is checked after reopening, so the close below is skipped if the dialog was deleted by
    // then.
    const QPointer<Import> self(this);
    bool reopen = false;
    GuardedVoid(QStringLiteral("Import.ImportDOS"), [&] {
        if (!CloseRecordScreens())
            return;
        const ImportOptions options = Options();
        ImportCounts counts;
        // Starting as cancelled means a No at the confirmation still shows the closing message for
        // a cancelled import.
        counts.cancelled = true;
        if (ConfirmNo(tr("Import all DOS Tolvane data from %1 into the current database?")
                          .arg(QDir::toNativeSeparators(options.folder)),
                      tr("Import"))) {
            counts = RunWithProgress(options);
        }
        MsgBox(ImportClosingMessage(counts), MsgButtons::OK, MsgIcon::Information, tr("Import"));
        // Set only when the guarded block runs to its end. An error, or screens kept open with
        // their edits, leaves the database and dialog as they were.
        reopen = true;
    });
    if (!reopen)
        return;
    // The record sets are built again over what the database now holds.
    CloseAppDatabase();
    OpenDatabase();
    if (self)
        self->close();
}

ImportCounts Import::RunWithProgress(const ImportOptions &options)
{
    // Set before anything else here, so Esc, closing and the path check stay blocked until Restore
    // clears the flag.
    m_running = true;
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StatusBox(true, tr("Importing DOS Tolvane data..."), true, tr("Import"), true);
    Status::instance().setEnabled(true);

    ImportProgress progress;
    progress.gauge = [](int percent) { StatusBoxGaugeUpdate(percent); };
    // Called through ImportProgress. Events are processed so the status box's cancel can be
    // pressed; a cancel request is confirmed under the normal cursor, then cleared whatever the
    // answer, so a No lets the import go on.
    progress.stopRequested = [] {
        QApplication::processEvents();
        if (!Status::instance().cancelRequested())
            return false;
        QApplication::restoreOverrideCursor();
        const bool stop = Confirm(tr("Do you want to cancel the import?"), tr("Cancel"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Status::instance().clearCancel();
        return stop;
    };
    // The destructor undoes the setup above on every exit, whether Run returns or throws.
    struct Restore {
        Import *screen;
        ~Restore()
        {
            StatusBox(false);
            QApplication::restoreOverrideCursor();
            if (screen->m_mainWindow)
                screen->m_mainWindow->setEnabled(true);
            screen->setEnabled(true);
            screen->m_running = false;
        }
    } restore{this};
    return DosImport(AppDb(), options, progress).Run();
}

void Import::CentreOnScreen()
{
    const QScreen *where = screen();
    if (!where)
        return;
    adjustSize();
    // Centres on the whole screen geometry. Example: a 1920×1080 screen and a 500×400 dialog place
    // it at x=710, y=340.
    const QRect area = where->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Import::keyPressEvent(QKeyEvent *event)
{
    // Esc is always consumed. During a run it does nothing instead of cancelling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (!m_running)
            GuardedVoid(QStringLiteral("Import.Form_KeyPress"), [this] { cmdCancel_Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Import::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Esc from any watched widget goes to keyPressEvent, so it cancels even when the focused
        // child would handle Esc itself.
        if (key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
    }
    // Leaving the path box checks the typed folder. The m_checkingPath guard stops a second check
    // while one is open, and no check runs during an import.
    if (watched == txtDirectory && event->type() == QEvent::FocusOut && !m_checkingPath && !m_running) {
        m_checkingPath = true;
        GuardedVoid(QStringLiteral("Import.txtDirectory_LostFocus"), [this] { txtDirectory_LostFocus(); });
        m_checkingPath = false;
    }
    return QDialog::eventFilter(watched, event);
}
