/*
 * Builds the modal About box, with the product title and year, a description, the build line, and
 * the data folder path that can be selected with the mouse. OK accepts the dialog, and the System
 * Info button only shows a message.
 */
#include "About.h"

#include "AppInfo.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

About::About(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Tolvane"));
    setModal(true);

    // The year shown is CurrentYear.
    lblTitle = new QLabel(tr("Tolvane %1 for Windows").arg(CurrentYear), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    // The title is drawn bold at 1.3 times the label's own point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);

    lblDescription = new QLabel(tr("Calculates and reports automobile taxable benefits for Canadian "
                                   "federal and provincial jurisdictions."),
                                this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    lblVersion = new QLabel(tr("Build # %1    %2").arg(AppRevision(), AppExeDate()), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    lblDataFolder = new QLabel(tr("Data folder: %1").arg(QDir::toNativeSeparators(DataFolder())), this);
    lblDataFolder->setObjectName(QStringLiteral("lblDataFolder"));
    lblDataFolder->setWordWrap(true);
    // The path can be selected and copied, but not edited.
    lblDataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // With auto-default off, focus on this button does not take Enter away from OK.
    cmdSysInfo->setAutoDefault(false);
    // Esc closes the box through QDialog::reject, as a cancel button would.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    auto *text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblDescription);
    text->addStretch();
    text->addWidget(lblVersion);
    text->addWidget(lblDataFolder);
    auto *layout = new QHBoxLayout(this);
    // The text column takes any extra width, which keeps the buttons at their own size.
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    resize(460, 220);
}

void About::cmdSysInfo_Click()
{
    // Shows only a message and starts nothing.
    MsgBox(tr("System Information Is Unavailable At This Time"));
}
