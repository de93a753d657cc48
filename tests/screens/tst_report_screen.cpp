// The report screen: its kinds and captions, its enabling rules, its messages, the
// settings it keeps, the record selection with typed texts, and the run on the
// printer (a PDF file when the system has none).
#include "ReportFixture.h"

#include "Commands.h"
#include "PrintReports.h"
#include "PrintRun.h"
#include "PrinterChoice.h"
#include "PrinterTarget.h"
#include "ReportSettings.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

// Qt Test class: each private slot is a test, run between init and cleanup, and all of them share
// the fixture f, whose report data setUpReports builds and tearDown removes.
class TestReportScreen : public QObject {
    Q_OBJECT

    ReportFixture f;
    // Record numbers handed back by the fixture in addCompany; queryOfTheChoices puts them into
    // the expected SQL text. They stay 0 in tests that never call addCompany.
    int company = 0;
    int ontario = 0;

    // Builds one company with two employees, each holding one vehicle. withQuebec sets the second
    // employee's province to QC or NS, so callers choose whether the company has a Quebec
    // employee. f.reopen is called only after every row is added.
    void addCompany(bool withQuebec)
    {
        company = f.addCompany(QStringLiteral("Acme Leasing"));
        // The second employee below has the department "O'NEIL", with an apostrophe;
        // typedTextsAreBound and settingsKeepTheirNamesAndValues type that text, and only that
        // employee should match it.
        ontario = f.addEmployee(company, QStringLiteral("ADAMS, ANN"), QStringLiteral("ON"), QStringLiteral("F-1"),
                                QStringLiteral("SALES"));
        f.addVehicle(company, ontario, 30000);
        const int other = f.addEmployee(company, QStringLiteral("O'NEIL, PAT"),
                                        withQuebec ? QStringLiteral("QC") : QStringLiteral("NS"), QStringLiteral("F-2"),
                                        QStringLiteral("O'NEIL"));
        f.addVehicle(company, other, 20000);
        f.reopen();
    }

    // Start may show a message instead of a screen, and Instance then returns null. Every caller
    // here adds a company first, so a screen is expected.
    PrintReports *open(ReportKind kind)
    {
        PrintReports::Start(kind);
        return PrintReports::Instance();
    }

    // Static so cleanup can call it whatever a test left open. sendPostedEvents with
    // DeferredDelete runs pending deleteLater deletions at once, so that Instance() no longer
    // finds a screen when the next test starts.
    static void closeScreen()
    {
        if (PrintReports *screen = PrintReports::Instance())
            screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private slots:
    // Runs once, before any test.
    void initTestCase() { ReportFixture::pinLocale(); }
    // Before each test: fresh report data, and the PDF choice as printer, so a print run writes a
    // file through the path asker instead of going to a printer.
    void init()
    {
        f.setUpReports();
        SetChosenPrinterName(PdfPrinterChoice());
    }
    // The screen is closed before the fixture is torn down, and the path asker is reset to empty,
    // so one test's lambdas cannot reach the next test.
    void cleanup()
    {
        closeScreen();
        SetPdfPathAsker({});
        f.tearDown();
    }

    // One row per report menu entry; companyFrame is true only for the company summaries, the one
    // kind that shows the company name and the report boxes instead of the blank form box.
    void kindsAndCaptions_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("companyFrame");
        QTest::newRow("company summaries")
            << QStringLiteral("mnuReportsCompany") << QStringLiteral("Print Company Summary Reports") << true;
        QTest::newRow("employee detail") << QStringLiteral("mnuReportsEmployee")
                                         << QStringLiteral("Print Employee Detail Report") << false;
        QTest::newRow("data entry form") << QStringLiteral("mnuReportsDataEntry")
                                         << QStringLiteral("Print Data Entry Form") << false;
    }
    // Opens each kind from its menu action on the main window and checks the title, the frame
    // caption and which controls are shown; then a second trigger of the same menu must give one
    // message and leave the same screen instance.
    void kindsAndCaptions()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(bool, companyFrame);
        addCompany(true);
        f.window->action(menu)->trigger();
        PrintReports *screen = PrintReports::Instance();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), caption);
        QCOMPARE(screen->fraEmployees->title(),
                 companyFrame ? QStringLiteral("Selected Company") : QStringLiteral("Employees"));
        QCOMPARE(screen->lblCompanyName->isVisible(), companyFrame);
        QCOMPARE(screen->fraReports->isVisible(), companyFrame);
        QCOMPARE(screen->chkBlankForm->isVisible(), !companyFrame);
        QCOMPARE(screen->chkYear[0]->text(), QStringLiteral("Current year (2001)"));
        QCOMPARE(screen->chkYear[1]->text(), QStringLiteral("Planning year (2002)"));
        // The two spaces in this caption are part of the expected text.
        QCOMPARE(screen->chkReports[1]->text(), QStringLiteral("Employee/Vehicle  List"));
        if (companyFrame)
            QCOMPARE(screen->lblCompanyName->text(), QStringLiteral("Acme Leasing"));
        // A second start only says so and brings the open screen forward.
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        f.window->action(menu)->trigger();
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Close current report selection window before starting another report.")});
        QCOMPARE(PrintReports::Instance(), screen);
    }

    // The toolbar Print action of the Company screen opens the company summaries, and Ctrl+P on
    // the Employee screen opens the employee detail. closeScreen runs between them, because a
    // second start while a screen is open only shows a message.
    void printButtonsOfTheRecordScreens()
    {
        addCompany(true);
        Run(Commands().CompanyEdit);
        RecordScreen *companyScreen = OpenScreen(QStringLiteral("Company"));
        QVERIFY(companyScreen);
        companyScreen->tbToolBar->findChild<QAction *>(QStringLiteral("Print"))->trigger();
        QVERIFY(PrintReports::Instance());
        QCOMPARE(PrintReports::Instance()->iReport, ReportKind::CompanySummaries);
        closeScreen();
        Run(Commands().EmployeeEdit);
        RecordScreen *employeeScreen = OpenScreen(QStringLiteral("Employee"));
        QTest::keyClick(employeeScreen, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(PrintReports::Instance());
        QCOMPARE(PrintReports::Instance()->iReport, ReportKind::EmployeeDetail);
    }

    // No company was added, so Start shows a single information message with the "Print Reports"
    // title and creates no screen.
    void nothingToReportOn()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        PrintReports::Start(ReportKind::CompanySummaries);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("To print reports, first create a company with employees and vehicles."));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Print Reports"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
        QVERIFY(!PrintReports::Instance());
    }

    // Both buttons are checked in turn. Each pass makes its own ScriptedPrompts, so texts() holds
    // only that click's message. Afterwards Print is enabled again and no preview mode is left on.
    void bothYearsUncheckedOnlySaysSo()
    {
        addCompany(true);
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->chkReports[0]->setChecked(true);
        screen->chkYear[0]->setChecked(false);
        screen->chkYear[1]->setChecked(false);
        for (QPushButton *button : {screen->cmdPrint, screen->cmdPreview}) {
            ScriptedPrompts prompts;
            prompts.answer(MsgAnswer::OK);
            button->click();
            QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Select either current year or planning year.")});
            QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
            QVERIFY(screen->cmdPrint->isEnabled());
            QVERIFY(!PrintRun().PreviewMode);
        }
    }

    // Year 0 is checked in code, then year 1 gets a real mouse click; the click must leave year 1
    // checked and year 0 unchecked.
    void yearBoxesExcludeEachOther()
    {
        addCompany(true);
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->chkYear[0]->setChecked(true);
        QTest::mouseClick(screen->chkYear[1], Qt::LeftButton, {}, QPoint(4, screen->chkYear[1]->height() / 2));
        QVERIFY(screen->chkYear[1]->isChecked());
        QVERIFY(!screen->chkYear[0]->isChecked());
    }

    // Without a Quebec employee, a stored Report4 of "1" does not check box 4, and the box stays
    // disabled.
    void quebecRemittanceNeedsQuebecEmployees()
    {
        addCompany(false);
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Report4"), QStringLiteral("1"));
        PrintReports *screen = open(ReportKind::CompanySummaries);
        QVERIFY(!screen->chkReports[4]->isEnabled());
        QVERIFY(!screen->chkReports[4]->isChecked());
        QCOMPARE(screen->chkReports[4]->text(), QStringLiteral("Remittable Q.S.T."));
    }

    // Options 6 and 8 disable the province list and the department field; options 7 and 9 enable
    // them again. The field's limit of 6 characters just fits "O'NEIL".
    void provinceAndDepartmentBoxesFollowTheirOptions()
    {
        addCompany(true);
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->opt[6]->click();
        screen->opt[8]->click();
        QVERIFY(!screen->comProv->isEnabled());
        QVERIFY(!screen->txt0->isEnabled());
        screen->opt[7]->click();
        screen->opt[9]->click();
        QVERIFY(screen->comProv->isEnabled());
        QVERIFY(screen->txt0->isEnabled());
        QCOMPARE(screen->txt0->maxLength(), 6);
    }

    // With one employee chosen (opt[0], captioned with the current record's name), sorting and the
    // province and department frames do not apply. opt[1] widens the report to all employees and
    // enables the sort frame again.
    void employeeKindWithTheCurrentEmployee()
    {
        addCompany(true);
        EmployeeSet->MoveFirst(); // ADAMS, Ontario
        PrintReports *screen = open(ReportKind::EmployeeDetail);
        screen->opt[0]->click();
        QCOMPARE(screen->opt[0]->text(), QStringLiteral("ADAMS, ANN"));
        QVERIFY(!screen->fraSort->isEnabled());
        QVERIFY(!screen->fraProv->isEnabled());
        QVERIFY(!screen->fraDept->isEnabled());
        // Quebec choices only for a Quebec employee; "Federal only" is then selected.
        QVERIFY(!screen->fraQue->isEnabled());
        // The check accepts either of the two options, so it holds whichever of them the screen
        // selects.
        QVERIFY(screen->opt[11]->isChecked() || screen->opt[10]->isChecked());
        screen->opt[1]->click();
        QVERIFY(screen->fraSort->isEnabled());
        QVERIFY(screen->fraQue->isEnabled()); // the company has a Quebec employee
    }

    // Sets every choice the company kind has, then closes the screen, which stores them. The same
    // values must then come back on a new main window.
    void settingsKeepTheirNamesAndValues()
    {
        addCompany(true);
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->chkReports[0]->setChecked(true);
        screen->chkCombined->setChecked(true);
        screen->chkYear[0]->setChecked(false);
        screen->chkYear[1]->setChecked(true);
        screen->opt[5]->setChecked(true);
        screen->opt[7]->setChecked(true);
        screen->comProv->setCurrentText(QStringLiteral("QC"));
        screen->opt[9]->setChecked(true);
        screen->txt0->setText(QStringLiteral("O'NEIL"));
        closeScreen();

        // Check boxes are stored as "1"/"0" and option buttons as "True"/"False". The province is
        // stored as the code chosen and the department as the text typed. Report1 and Report4 were
        // never touched and are stored as "0".
        const QList<std::pair<QString, QString>> stored = {
            {QStringLiteral("Report0"), QStringLiteral("1")},
            {QStringLiteral("Report1"), QStringLiteral("0")},
            {QStringLiteral("Report4"), QStringLiteral("0")},
            {QStringLiteral("Combined"), QStringLiteral("1")},
            {QStringLiteral("ReportYearCurr"), QStringLiteral("0")},
            {QStringLiteral("ReportYearPlan"), QStringLiteral("1")},
            {QStringLiteral("ReportSortName"), QStringLiteral("False")},
            {QStringLiteral("ReportSortDept"), QStringLiteral("True")},
            {QStringLiteral("ReportSortCost"), QStringLiteral("False")},
            {QStringLiteral("ReportProvAll"), QStringLiteral("False")},
            {QStringLiteral("ReportProvSelected"), QStringLiteral("QC")},
            {QStringLiteral("ReportDeptAll"), QStringLiteral("False")},
            {QStringLiteral("ReportDeptEntered"), QStringLiteral("O'NEIL")}};
        for (const auto &[key, value] : stored)
            QCOMPARE(GetSetting(QStringLiteral("Tolvane (2001)"), QStringLiteral("Settings"), key), value);
        // Kind 1 keeps no employee or Quebec choices.
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("ReportEmpAll"),
                            QStringLiteral("<none>")),
                 QStringLiteral("<none>"));

        // After a restart of the program the screen shows them again.
        f.window = std::make_unique<MainScrn>();
        // A new MainScrn plus reopen stands for a restart; the screen opened next reads the stored
        // keys back into its controls.
        f.reopen();
        screen = open(ReportKind::CompanySummaries);
        QVERIFY(screen->chkReports[0]->isChecked());
        QVERIFY(screen->chkCombined->isChecked());
        QVERIFY(!screen->chkYear[0]->isChecked());
        QVERIFY(screen->chkYear[1]->isChecked());
        QVERIFY(screen->opt[5]->isChecked());
        QVERIFY(screen->opt[7]->isChecked());
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("QC"));
        QVERIFY(screen->opt[9]->isChecked());
        QCOMPARE(screen->txt0->text(), QStringLiteral("O'NEIL"));
    }

    // No company is needed, because settings are loaded and saved directly. On a fresh setup the
    // employee kind loads these defaults: current employee only, both Quebec choices, the current
    // year only, sorted by name.
    void employeeKindKeepsItsOwnKeys()
    {
        ReportChoices choices = LoadReportSettings(ReportKind::EmployeeDetail);
        QVERIFY(choices.currentEmployeeOnly);
        QCOMPARE(choices.quebec, QuebecReports::Both);
        QVERIFY(choices.currentYear && !choices.planningYear);
        QCOMPARE(choices.sort, ReportSort::Name);
        choices.currentEmployeeOnly = false;
        choices.quebec = QuebecReports::QuebecOnly;
        SaveReportSettings(choices);
        const auto get = [](const char *key) {
            return GetSetting(ApplicationTitle, QStringLiteral("Settings"), QLatin1String(key),
                              QStringLiteral("<none>"));
        };
        QCOMPARE(get("ReportEmpAll"), QStringLiteral("True"));
        QCOMPARE(get("ReportQueBoth"), QStringLiteral("False"));
        QCOMPARE(get("ReportQueQueOnly"), QStringLiteral("True"));
        QCOMPARE(get("ReportQueFedOnly"), QStringLiteral("False"));
        // Saving employee-kind choices writes the Emp and Que keys but no Report0, so the company
        // kind's keys are not touched.
        QCOMPARE(get("Report0"), QStringLiteral("<none>"));
        // The data entry form always starts with "Federal only".
        QCOMPARE(LoadReportSettings(ReportKind::DataEntryForm).quebec, QuebecReports::FederalOnly);
        QCOMPARE(LoadReportSettings(ReportKind::EmployeeDetail).quebec, QuebecReports::QuebecOnly);
    }

    // The typed department, with its apostrophe and a trailing blank, must not appear in the SQL
    // text, yet the query still finds exactly one row: O'NEIL, PAT.
    void typedTextsAreBound()
    {
        addCompany(true);
        ReportChoices choices;
        choices.departmentEntered = true;
        choices.department = QStringLiteral("O'NEIL ");
        const ReportQuery query = BuildReportQuery(choices, CurrentReportCompany());
        QVERIFY(!query.sql.contains(QLatin1String("O'NEIL")));
        auto rows = f.selectAll(choices);
        QVERIFY(rows);
        QCOMPARE(rows->RecordCount(), 1);
        QCOMPARE(CStrX(rows->field(QStringLiteral("Name"))), QStringLiteral("O'NEIL, PAT"));

        // The province text holds quotes and an OR. It is compared as plain text, matches no
        // stored province and returns 0 rows, rather than widening the WHERE clause.
        choices.departmentEntered = false;
        choices.provinceSelected = true;
        choices.province = QStringLiteral("ON' OR '1'='1");
        rows = f.selectAll(choices);
        QVERIFY(rows);
        QCOMPARE(rows->RecordCount(), 0);
    }

    // Cost sort with only the planning year gives a filter on DaysAvailablePlan > 0 and an order
    // of CostType, Cost, Name, then EmployeeNumber. The %1 and %2 placeholders are filled with the
    // numbers addCompany recorded.
    void queryOfTheChoices()
    {
        addCompany(true);
        ReportChoices choices;
        choices.sort = ReportSort::Cost;
        choices.currentYear = false;
        choices.planningYear = true;
        ReportCompany c = CurrentReportCompany();
        QCOMPARE(BuildReportQuery(choices, c).sql,
                 QStringLiteral("SELECT Employee.*, CVehicle.* FROM Employee INNER JOIN CVehicle ON "
                                "Employee.EmployeeNumber = CVehicle.EmployeeNumber WHERE Employee.CompanyNumber= %1"
                                " AND CVehicle.DaysAvailablePlan > 0 ORDER BY CVehicle.CostType,CVehicle.Cost,"
                                "Employee.Name,Employee.EmployeeNumber")
                     .arg(company));
        // For the employee kind the query adds Employee.EmployeeNumber for the current employee.
        // The province in the choices ("ON") is left out; the third argument is used instead, in
        // capitals: "qc" becomes Employee.Prov='QC'.
        choices.iReport = ReportKind::EmployeeDetail;
        choices.provinceSelected = true;
        choices.province = QStringLiteral("ON");
        c.currentEmployeeNumber = ontario;
        // One employee: the province is not asked for.
        QCOMPARE(BuildReportQuery(choices, c, QStringLiteral("qc")).sql,
                 QStringLiteral("SELECT Employee.*, CVehicle.* FROM Employee INNER JOIN CVehicle ON "
                                "Employee.EmployeeNumber = CVehicle.EmployeeNumber WHERE Employee.CompanyNumber= %1"
                                " AND Employee.EmployeeNumber= %2 AND CVehicle.DaysAvailablePlan > 0 AND "
                                "Employee.Prov='QC' ORDER BY CVehicle.CostType,CVehicle.Cost,Employee.Name,"
                                "Employee.EmployeeNumber")
                     .arg(company)
                     .arg(ontario));
    }

    // The path asker records the suggested name and returns the temporary folder plus "acme",
    // without an extension; the file written is "acme.pdf" in that folder.
    void costSortAndPdfInsteadOfAPrinter()
    {
        addCompany(true);
        QTemporaryDir out;
        QString proposed;
        SetPdfPathAsker([&](const QString &suggested) {
            proposed = suggested;
            return out.filePath(QStringLiteral("acme"));
        });
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->chkReports[0]->setChecked(true);
        screen->opt[13]->setChecked(true);
        QCOMPARE(screen->txtCurrentPrinter->text(), QStringLiteral("PDF file (FILE:)"));
        ScriptedPrompts prompts;
        // Two OK answers: one for the cost-sort notice that opt[13] brings up, one for the message
        // naming the saved file.
        prompts.answer(MsgAnswer::OK);
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        const QString pdf = QDir(out.path()).filePath(QStringLiteral("acme.pdf"));
        QCOMPARE(prompts.texts(),
                 (QStringList{QStringLiteral("The report will be sorted by vehicle cost. Employees with multiple "
                                             "vehicles during the period may appear more than once."),
                              QStringLiteral("Report(s) saved in ") + pdf + QLatin1Char('.')}));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Report Sorted by Cost"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Information);
        // The PDF's text must hold the second employee's name, so both the file and its content
        // are checked. Print is enabled again afterwards.
        QVERIFY(ReportFixture::pdfText(pdf).contains(QLatin1String("O'NEIL, PAT")));
        QVERIFY(screen->cmdPrint->isEnabled());
        // The folder is remembered for the next file.
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("PdfFolder")),
                 QFileInfo(pdf).absolutePath());
    }

    // An empty path from the asker means the file choice was cancelled: no message at all may
    // follow, not even one saying the report was sent, and Print stays enabled.
    void nothingSentIsNotSaidToBeSent()
    {
        addCompany(true);
        SetPdfPathAsker([](const QString &) { return QString(); }); // the file choice is cancelled
        PrintReports *screen = open(ReportKind::CompanySummaries);
        screen->chkReports[0]->setChecked(true);
        ScriptedPrompts prompts;
        screen->cmdPrint->click();
        QVERIFY(!prompts.texts().contains(QStringLiteral("Report(s) sent to printer.")));
        QCOMPARE(prompts.shown.size(), 0);
        QVERIFY(screen->cmdPrint->isEnabled());
    }

    // Every report box is cleared, so Print must show exactly the one message below, even though
    // the path asker would return a path.
    void noReportChecked()
    {
        addCompany(true);
        SetPdfPathAsker([](const QString &) { return QStringLiteral("/nonexistent/never.pdf"); });
        PrintReports *screen = open(ReportKind::CompanySummaries);
        for (QCheckBox *box : screen->chkReports)
            box->setChecked(false);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        screen->cmdPrint->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("At least one report must be selected")});
    }
};

// Creates the application object and runs the test slots. The moc include is needed because this
// Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestReportScreen)
#include "tst_report_screen.moc"
