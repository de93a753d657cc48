#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The Database Repair screen: Start takes this year's database out of use and runs the
// repair on it (RunRepair), showing each step as it begins and the null-value scan in
// the Status window; closing the screen, after a run or without one, opens the
// database again the usual way. Modeless, at most one.
class Repair : public QDialog {
    Q_OBJECT
  public:
    // Brings the screen forward, creating it when it is not open.
    static Repair *Open(QWidget *mainWindow);

    void cmdStart_Click();

    QLabel *lblIntegrity = nullptr;
    QLabel *lblDoneItems = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdClose = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    explicit Repair(QWidget *mainWindow);
    void BuildControls();
    void Form_Load();
    void Form_Unload();
    void DoRepairs();
    void StepStarted(const QString &step);

    QWidget *m_mainWindow;
    // The file being repaired; empty when no run is going on or after one ended early.
    QString m_repairPath;
    bool m_running = false;
};
