#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: title, description, build line and the data folder, so that a user
// can find the database to back it up; OK closes it on Enter or Esc.
class About : public QDialog {
    Q_OBJECT
  public:
    explicit About(QWidget *parent = nullptr);

    // "&System Info...": this platform has no system-information program to start.
    void cmdSysInfo_Click();

    QLabel *lblTitle = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDataFolder = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};
