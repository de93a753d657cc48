/*
 * Provides one progress window shared by the whole program, plus free functions that show, hide
 * and update it. StatusBox sets caption, message and visible controls, recentres the window and
 * repaints at once. StatusBoxGaugeUpdate moves the gauge. Cancel only sets a shared flag, which
 * hiding clears. The close box and Esc are refused until allowClose is called.
 */
#include "Status.h"

#include "ErrorHandling.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Status &Status::instance()
{
    // Allocated once and never deleted, so it is not destroyed during static teardown.
    static Status *window = new Status; // lives until the program ends
    return *window;
}

Status::Status() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Status"));
    setModal(false);
    // The wait cursor covers the whole window; the Cancel button sets its own arrow cursor so it
    // still looks clickable.
    setCursor(Qt::WaitCursor);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(QFont(QStringLiteral("Arial"), 10));
    lblStatus->setWordWrap(true);

    gauProgress = new QProgressBar(this);
    gauProgress->setObjectName(QStringLiteral("gauProgress"));
    gauProgress->setRange(0, 100);
    gauProgress->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #000080; }"));

    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setCursor(Qt::ArrowCursor);
    // Not auto-default, so the button does not become the default one when it has focus.
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { requestCancel(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblStatus);
    layout->addWidget(gauProgress);
    layout->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    // SetFixedSize makes the window take the layout's size hint, so adjustSize in StatusBox fits
    // it to each message. The label's 320-pixel minimum sets the narrowest width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblStatus->setMinimumWidth(320);
}

void Status::closeEvent(QCloseEvent *event)
{
    // Until allowClose sets m_closing, every close event is ignored.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void Status::reject()
{
    // Esc would close a dialog; the Status window stays until its owner hides it.
    if (m_closing)
        QDialog::reject();
}

void StatusBox(bool show, const QString &message, bool showCancel, const QString &caption, bool showGauge)
{
    GuardedVoid(QStringLiteral("Functions.StatusBox"), [&] {
        Status &window = Status::instance();
        if (!show) {
            window.hide();
            window.clearCancel();
            return;
        }
        window.setWindowTitle(caption);
        window.cmdCancel->setVisible(showCancel);
        window.gauProgress->setVisible(showGauge);
        window.lblStatus->setText(message);
        // Resized before the move, so the centring uses the new size. For example, a 340×120
        // window on a 1920×1080 screen goes to (790, 480).
        window.adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            window.move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
        }
        window.show();
        // repaint paints immediately instead of waiting for the event loop, which a busy caller
        // may not return to for a while.
        window.repaint();
    });
}

void StatusBoxGaugeUpdate(const QVariant &value)
{
    IgnoringFailures([&] {
        bool ok = false;
        int percent = value.toInt(&ok);
        // A value that does not convert shows as 0. qBound then keeps 150 at 100 and −5 at 0.
        if (!ok)
            percent = 0;
        Status::instance().gauProgress->setValue(qBound(0, percent, 100));
        Status::instance().repaint();
    });
}
