#pragma once

#include "StatusCancel.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window: a message line, a percentage gauge and a Cancel button that
// only raises a flag. Long operations poll the flag; the window refuses to be closed
// from its close box while the program runs.
class Status : public QDialog {
    Q_OBJECT
  public:
    static Status &instance();

    bool cancelRequested() const { return StatusCancelRequested(); }
    void clearCancel() { ClearStatusCancel(); }
    // What the Cancel button does; the preview's Close raises the same flag.
    void requestCancel() { SetStatusCancel(); }
    // Lets the window close for good (the program is ending).
    void allowClose() { m_closing = true; }

    QLabel *lblStatus = nullptr;
    QProgressBar *gauProgress = nullptr;
    QPushButton *cmdCancel = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    Status();
    bool m_closing = false;
};

// Shows (with the given texts and controls) or hides the Status window; hiding also
// clears its Cancel flag.
void StatusBox(bool show, const QString &message = QString(), bool showCancel = false,
               const QString &caption = QString(), bool showGauge = false);
// Sets the gauge (a missing or non-numeric value counts as 0). Failures are ignored.
void StatusBoxGaugeUpdate(const QVariant &value = QVariant());
