#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The bring-forward screen: the user picks the folder that holds last year's database
// ("Tlv2000.mdb"), sees the folder's files, and Proceed replaces this year's database
// with last year's brought one year on. Modeless, at most one; the program's database
// stays open and untouched until the user has confirmed.
class RollFwd : public QDialog {
    Q_OBJECT
  public:
    // Brings the screen forward, creating it when it is not open.
    static RollFwd *Open(QWidget *mainWindow);

    // The folder chosen (the data folder at first).
    QString Folder() const { return m_folder; }
    // Shows `folder` and its files (the folder list's change).
    void DirList_Change(const QString &folder);
    // Proceed.
    void cmdRollFwd_Click();

    QLabel *lblFileListBox = nullptr;
    QLineEdit *dirList = nullptr;
    // Opens the desktop's folder chooser in place of the drive and folder lists.
    QPushButton *cmdFolder = nullptr;
    QListWidget *filList = nullptr;
    QPushButton *cmdRollFwd = nullptr;
    QPushButton *cmdCancel = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    explicit RollFwd(QWidget *parent);
    void BuildControls();
    void Form_Load();
    void cmdFolder_Click();
    // Copies last year's file in, rolls it on and opens the result; false when the
    // bring-forward failed (reported) and this year's file was left as it was.
    bool BringForward(const QString &source);

    QString m_folder;
};

// The closing message, telling where the file replaced was kept when there was one.
QString BroughtForwardText(const QString &backup);
