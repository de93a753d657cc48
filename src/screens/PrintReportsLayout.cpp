// The report screen's controls and their places.
#include "PrintReports.h"

#include "Language.h"
#include "Provinces.h"
#include "UpperCaseValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    new QVBoxLayout(frame);
    return frame;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

void PrintReports::BuildControls()
{
    auto option = [this](int index, QGroupBox *frame, const QString &caption) {
        opt[index] = new QRadioButton(caption, frame);
        opt[index]->setObjectName(QStringLiteral("opt%1").arg(index));
        frame->layout()->addWidget(opt[index]);
        return opt[index];
    };

    fraEmployees = Frame(this, "fraEmployees", tr("Employees"));
    option(0, fraEmployees, QString());
    option(1, fraEmployees, tr("Entire company"));
    lblCompanyName = new QLabel(fraEmployees);
    lblCompanyName->setObjectName(QStringLiteral("lblCompanyName"));
    fraEmployees->layout()->addWidget(lblCompanyName);

    fraQue = Frame(this, "fraQue", tr("Quebec Employees"));
    option(10, fraQue, tr("Both reports"));
    option(11, fraQue, tr("Federal only"));
    option(12, fraQue, tr("Quebec only"));

    fraProv = Frame(this, "fraProv", tr("Provinces"));
    option(6, fraProv, tr("All provinces"));
    auto *provRow = new QHBoxLayout;
    opt[7] = new QRadioButton(tr("Select:"), fraProv);
    opt[7]->setObjectName(QStringLiteral("opt7"));
    comProv = new QComboBox(fraProv);
    comProv->setObjectName(QStringLiteral("comProv"));
    comProv->setEditable(true);
    comProv->setInsertPolicy(QComboBox::NoInsert);
    comProv->lineEdit()->setValidator(new UpperCaseValidator(comProv));
    comProv->lineEdit()->setMaxLength(2);
    LoadComboProv([this](const QString &code) { comProv->addItem(code); });
    provRow->addWidget(opt[7]);
    provRow->addWidget(comProv, 1);
    static_cast<QVBoxLayout *>(fraProv->layout())->addLayout(provRow);

    fraDept = Frame(this, "fraDept", tr("Departments"));
    option(8, fraDept, tr("All departments"));
    auto *deptRow = new QHBoxLayout;
    opt[9] = new QRadioButton(tr("Enter:"), fraDept);
    opt[9]->setObjectName(QStringLiteral("opt9"));
    txt0 = new QLineEdit(fraDept);
    txt0->setObjectName(QStringLiteral("txt0"));
    txt0->setMaxLength(6);
    txt0->setValidator(new UpperCaseValidator(txt0));
    deptRow->addWidget(opt[9]);
    deptRow->addWidget(txt0, 1);
    static_cast<QVBoxLayout *>(fraDept->layout())->addLayout(deptRow);

    fraSort = Frame(this, "fraSort", tr("Sort Employees By"));
    option(2, fraSort, tr("Name"));
    option(3, fraSort, tr("File number"));
    option(4, fraSort, tr("Province + name"));
    option(5, fraSort, tr("Department + name"));
    option(13, fraSort, tr("Purchase / lease cost"));

    fraYear = Frame(this, "fraYear", tr("Taxation Year"));
    for (int i = 0; i < 2; ++i) {
        chkYear[i] = new QCheckBox(fraYear);
        chkYear[i]->setObjectName(QStringLiteral("chkYear%1").arg(i));
        fraYear->layout()->addWidget(chkYear[i]);
    }

    fraReports = Frame(this, "fraReports", tr("Reports to Print"));
    const QString reports[] = {
        tr("Taxable Benefits Summary"), tr("Employee/Vehicle  List"), tr("Taxable Benefits per Pay Period"),
        tr("Remittable G.S.T."),        tr("Remittable Q.S.T."),      tr("Slip amounts")};
    for (int i = 0; i < CompanyReportCount; ++i) {
        chkReports[i] = new QCheckBox(reports[i], fraReports);
        chkReports[i]->setObjectName(QStringLiteral("chkReports%1").arg(i));
        fraReports->layout()->addWidget(chkReports[i]);
    }

    chkCombined = new QCheckBox(tr("Combine vehicles where possible"), this);
    chkCombined->setObjectName(QStringLiteral("chkCombined"));
    chkBlankForm = new QCheckBox(this);
    chkBlankForm->setObjectName(QStringLiteral("chkBlankForm"));

    fraLanguage = Frame(this, "fraLanguage", tr("Language"));
    cboLanguage = new QComboBox(fraLanguage);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    // Each language named in itself, as a reader of the other one looks for it.
    cboLanguage->addItem(QStringLiteral("English"), int(Language::English));
    cboLanguage->addItem(QStringLiteral("Français"), int(Language::French));
    fraLanguage->layout()->addWidget(cboLanguage);

    txtCurrentPrinter = new QLineEdit(this);
    txtCurrentPrinter->setObjectName(QStringLiteral("txtCurrentPrinter"));
    txtCurrentPrinter->setReadOnly(true);

    cmdPrint = Button(this, "cmdPrint", tr("&Print"));
    cmdPreview = Button(this, "cmdPreview", tr("P&review"));
    cmdSaveCsv = Button(this, "cmdSaveCsv", tr("Save CS&V..."));
    cmdPrinterSetup = Button(this, "cmdPrinterSetup", tr("Printer &Setup"));
    cmdClose = Button(this, "cmdClose", tr("&Close"));

    TimerPrintCalledFromPreview = new QTimer(this);
    TimerPrintCalledFromPreview->setObjectName(QStringLiteral("TimerPrintCalledFromPreview"));

    auto *left = new QVBoxLayout;
    left->addWidget(fraEmployees);
    left->addWidget(fraQue);
    left->addWidget(fraProv);
    left->addWidget(fraDept);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(fraSort);
    right->addWidget(fraYear);
    right->addWidget(fraReports);
    right->addWidget(fraLanguage);
    right->addWidget(chkCombined);
    right->addWidget(chkBlankForm);
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdPrint, cmdPreview, cmdSaveCsv, cmdPrinterSetup, cmdClose})
        buttons->addWidget(button);
    auto *grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(txtCurrentPrinter, 1, 0, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 2);
}
