#pragma once

#include "DosImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

// The folder the Import screen opens at: the root of the program's drive, or the
// folder "TOLVA" there when the root holds one.
QString DefaultImportFolder(const QString &driveRoot);

// The Import screen: the folder holding the DOS product's tables, the files found
// there, the yearly detail options the folder supports and the DOS code page of
// tables that name none. Its Import button runs ImportDOS. At most one is open;
// modeless, centred on the screen.
class Import : public QDialog {
    Q_OBJECT
  public:
    // Opens the screen, or brings the open one forward. Failures: "Import.Form_Load".
    static Import *Start(QWidget *mainWindow);
    static Import *Instance();

    // The folder chosen for the import (set when it starts, cleared by Cancel).
    QString ChosenFolder() const { return m_chosenFolder; }
    // The options as the controls show them, for the folder in the path box.
    ImportOptions Options() const;

    void DirList_Change(const QString &folder);
    void drvList_Change(int index);
    // False (and the focus back in the box) when the typed folder does not exist.
    bool txtDirectory_LostFocus();
    void chkImportThisYear_Click();
    void cmdImport_Click();
    void cmdCancel_Click();
    // Runs the import of the chosen folder and closes the screen at its end.
    // Failures: "Import.ImportDOS".
    void ImportDOS();

    QGroupBox *fraZero = nullptr;
    QCheckBox *chkImportThisYear = nullptr;
    QRadioButton *optImport[2] = {};
    QCheckBox *chkImportNextYear = nullptr;
    QLabel *lblImportNextYear = nullptr;
    QLabel *lblFileListBox = nullptr;
    QListWidget *filList = nullptr;
    QLabel *lblCodePage = nullptr;
    QComboBox *comCodePage = nullptr;
    QGroupBox *fraDirectory = nullptr;
    QLineEdit *txtDirectory = nullptr;
    QTreeView *dirList = nullptr;
    QComboBox *drvList = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdCancel = nullptr;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

  private:
    explicit Import(QWidget *mainWindow);
    void BuildControls();
    void WireControls();
    void Form_Load();
    void ShowFiles(const QString &folder);
    // The folder's files and the yearly details it offers (its 2001.DAT and 2002.DAT).
    void ShowFolder(const QString &folder);
    void PointTreeAt(const QString &folder);
    void CentreOnScreen();
    bool CloseRecordScreens();
    ImportCounts RunWithProgress(const ImportOptions &options);

    QWidget *m_mainWindow = nullptr;
    QFileSystemModel *m_folders = nullptr;
    QString m_chosenFolder;
    bool m_checkingPath = false;
    bool m_running = false;
};
