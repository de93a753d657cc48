// The main window's commands through its real menus: the messages with nothing on
// file, the delete questions and cascades with the record that becomes current, the
// top bar, Exit, the rates, help, printer setup and the About box.
#include "../screens/CompanyFixture.h"
#include "About.h"
#include "Commands.h"
#include "HelpSearch.h"
#include "HelpWindow.h"
#include "Language.h"
#include "MainScrn.h"
#include "Preview.h"
#include "PrinterChoice.h"
#include "ScriptedPrompts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScopeGuard>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

// Drives the main window's commands through its real menu actions, with a fresh CompanyFixture for
// each test row, and judges them by three things: the prompts recorded by a ScriptedPrompts, the
// record counts in the tables, and the window's caption and labels.
class TestCommands : public QObject {
    Q_OBJECT
    CompanyFixture f;

    // QAction::trigger runs the connected command before it returns, with any message boxes
    // answered from the script. A test can therefore check the command's effects on the very next
    // line.
    void trigger(const char *entry) { f.window->action(QLatin1String(entry))->trigger(); }

    // Runs `check` on the modal dialog that `open` shows, then closes it.
    template <class Dialog> void onModal(const std::function<void()> &open, const std::function<void(Dialog *)> &check)
    {
        // Stays false unless the timer finds a modal dialog of the expected class. If open() shows
        // no dialog, or a different kind, QVERIFY below fails the test rather than passing
        // silently.
        bool seen = false;
        // A zero-delay timer fires inside the modal dialog's own event loop, once open() has shown
        // it. A direct call would run before the dialog exists, and open() would then block
        // waiting for it. The reference captures are used while open() is still on the stack.
        QTimer::singleShot(0, [&] {
            // qobject_cast gives null when no modal widget is active or it has another class. In
            // that case nothing is checked or closed here.
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            check(dialog);
            // The check may already have closed the dialog, as the printer test does with
            // accept(). Only a dialog still showing is rejected, which ends its loop so that
            // open() returns.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Blocks in the dialog's event loop until the dialog closes; the queued check runs inside
        // that loop.
        open();
        QVERIFY(seen);
    }

  private slots:
    // Runs once before all test functions, while init and cleanup run around every row of every
    // test.
    void initTestCase() { CompanyFixture::pinLocale(); }
    // Each data row gets its own set-up, so records, settings and screens left by one row never
    // reach the next.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // One row per menu entry, paired with the only message that entry may show while no company is
    // on file.
    void withNoCompanyTheCommandsExplain_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString employees = QStringLiteral("You must create a company before you can work with employees.");
        const QString vehicles = QStringLiteral("You must create an employee before you can work with vehicles.");
        QTest::newRow("Employee New") << "mnuEmployeeNew" << employees;
        QTest::newRow("Employee Edit") << "mnuEmployeeEdit" << employees;
        QTest::newRow("Vehicles New") << "mnuVehiclesNew" << vehicles;
        QTest::newRow("Vehicles Edit") << "mnuVehiclesEdit" << vehicles;
        QTest::newRow("Company Delete") << "mnuCompanyDelete"
                                        << "There are no companies on file.";
        QTest::newRow("Employee Delete") << "mnuEmployeeDelete"
                                         << "There are no employees on file.";
        QTest::newRow("Vehicles Delete") << "mnuVehiclesDelete"
                                         << "There are no vehicles on file.";
    }
    // Checks the empty-file start first: the caption is the bare application title and the count
    // label reads " (No employees) ". The command must then show exactly one OK box titled with
    // the application title. It must open neither record screen and must not create a company on
    // its own.
    void withNoCompanyTheCommandsExplain()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QCOMPARE(f.caption(), ApplicationTitle);
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" (No employees) "));
        // Each prompt shown while this object lives is recorded in `shown` and answered in the
        // order the answers were queued.
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        f.window->action(entry)->trigger();
        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(prompts.shown[0].title, ApplicationTitle);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::OK);
        QVERIFY(!OpenScreen(QStringLiteral("Employee")));
        QVERIFY(!OpenScreen(QStringLiteral("Vehicle")));
        QCOMPARE(f.count("Company"), 0);
    }

    // After this year's file failed to open the program goes on without a database:
    // each record command reports or explains, and nothing follows a record set that
    // was never opened.
    void withoutADatabaseTheCommandsReportAndGoOn_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Company Edit and Company New both report through the routine titled Company.NewCompany,
        // with a choice between going on (OK) and ending (Cancel). The scripted OK is the answer
        // that lets the test check that the program did not end.
        const QString notSet = QStringLiteral("Object variable or With block variable not set (91)\n\nSelect OK to "
                                              "continue, Cancel to exit Tolvane (2001).");
        const QString employees = QStringLiteral("You must create a company before you can work with employees.");
        const QString vehicles = QStringLiteral("You must create an employee before you can work with vehicles.");
        const QString reports = QStringLiteral("To print reports, first create a company with employees and vehicles.");
        QTest::newRow("Company Edit") << "mnuCompanyEdit"
                                      << "Company.NewCompany" << notSet;
        QTest::newRow("Company New") << "mnuCompanyNew"
                                     << "Company.NewCompany" << notSet;
        QTest::newRow("Company Delete") << "mnuCompanyDelete" << ApplicationTitle << "There are no companies on file.";
        QTest::newRow("Employee Edit") << "mnuEmployeeEdit" << ApplicationTitle << employees;
        QTest::newRow("Employee New") << "mnuEmployeeNew" << ApplicationTitle << employees;
        QTest::newRow("Employee Delete") << "mnuEmployeeDelete" << ApplicationTitle
                                         << "There are no employees on file.";
        QTest::newRow("Vehicles Edit") << "mnuVehiclesEdit" << ApplicationTitle << vehicles;
        QTest::newRow("Vehicles New") << "mnuVehiclesNew" << ApplicationTitle << vehicles;
        QTest::newRow("Vehicles Delete") << "mnuVehiclesDelete" << ApplicationTitle << "There are no vehicles on file.";
        QTest::newRow("Company reports") << "mnuReportsCompany"
                                         << "Print Reports" << reports;
        QTest::newRow("Employee reports") << "mnuReportsEmployee"
                                          << "Print Reports" << reports;
        QTest::newRow("Data entry forms") << "mnuReportsDataEntry"
                                          << "Print Reports" << reports;
    }
    void withoutADatabaseTheCommandsReportAndGoOn()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Leaves AppDatabase null before the command runs; the final check shows the command did
        // not open it again.
        CloseAppDatabase();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        f.window->action(entry)->trigger();
        // Lets any work the command queued run first, so that a prompt shown later is still
        // counted before the texts are compared.
        QApplication::processEvents();
        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(prompts.shown[0].title, title);
        QVERIFY(!prompts.ended);
        QVERIFY(!AppDatabase);
    }

    // With a company but no employee, the messages name the current company or employee rather
    // than the whole file. Vehicles New still asks for an employee first.
    void withACompanyButNoEmployee_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("Vehicles New") << "mnuVehiclesNew"
                                      << "You must create an employee before you can work with vehicles.";
        QTest::newRow("Employee Delete") << "mnuEmployeeDelete"
                                         << "There are no employees on file for the current company.";
        QTest::newRow("Vehicles Delete") << "mnuVehiclesDelete"
                                         << "There are no vehicles on file for the current employee.";
    }
    void withACompanyButNoEmployee()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        // Records are added before reopen, as in every test here, so the window starts with them
        // on file.
        f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        f.window->action(entry)->trigger();
        QCOMPARE(prompts.texts(), QStringList{message});
    }

    // Uses the toolbar's "Companies" button rather than the menu. On an empty file the command
    // adds an unnamed company record at once, so the count is 1 and the screen is dirty. The
    // caption then carries "(Unnamed company)".
    void companyEditOnAnEmptyFileOpensANewCompany()
    {
        f.window->tbMain->findChild<QAction *>(QStringLiteral("Companies"))->trigger();
        RecordScreen *screen = OpenScreen(QStringLiteral("Company"));
        QVERIFY(screen && screen->isVisible());
        QVERIFY(screen->bDirty);
        QCOMPARE(f.count("Company"), 1);
        QCOMPARE(f.caption(), f.title(QStringLiteral("(Unnamed company)")));
    }

    // Hiding the screen and choosing Edit again must show the same screen with the typed name
    // still in its box and still dirty. The screen is not refilled from the stored record.
    void companyEditKeepsUnsavedEdits()
    {
        f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        trigger("mnuCompanyEdit");
        RecordScreen *screen = OpenScreen(QStringLiteral("Company"));
        auto *name = screen->findChild<QLineEdit *>(QStringLiteral("txt1"));
        name->setText(QStringLiteral("Typed"));
        screen->hide();
        trigger("mnuCompanyEdit");
        QVERIFY(screen->isVisible());
        QCOMPARE(name->text(), QStringLiteral("Typed"));
        QVERIFY(screen->bDirty);
    }

    // With no employees there is a single short question. One employee gives the longer question
    // only. Three employees add a second question that states the count, under its own title
    // "Delete Current Company?".
    void deletingACompanyAsksByItsEmployees_data()
    {
        QTest::addColumn<int>("employees");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("titles");
        const QString title = ApplicationTitle;
        QTest::newRow("none") << 0 << QStringList{"OK to delete company Beta?"} << QStringList{title};
        QTest::newRow("one") << 1 << QStringList{"OK to delete the company Beta and all its employee records?"}
                             << QStringList{title};
        QTest::newRow("three") << 3
                               << QStringList{"OK to delete the company Beta and all its employee records?",
                                              " 3 employee records will be permanently deleted. Are you sure?"}
                               << QStringList{title, "Delete Current Company?"};
    }
    // Alpha's employee and vehicle are never touched and serve as a control for the cascade. Beta
    // is made current through the CurrentCompany setting before reopen, and Gamma follows Beta in
    // name order.
    void deletingACompanyAsksByItsEmployees()
    {
        QFETCH(int, employees);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, titles);
        const int alpha = f.addCompany(QStringLiteral("Alpha"));
        const int beta = f.addCompany(QStringLiteral("Beta"));
        const int gamma = f.addCompany(QStringLiteral("Gamma"));
        const int kept = f.addEmployee(alpha, QStringLiteral("Kept"));
        f.addVehicle(alpha, kept, 1000);
        for (int i = 0; i < employees; ++i) {
            const int e = f.addEmployee(beta, QStringLiteral("E%1").arg(i));
            f.addVehicle(beta, e, 2000);
        }
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"),
                    QString::number(beta));
        f.reopen();

        // No to the last question keeps everything.
        ScriptedPrompts prompts;
        // Yes to every question but the last, then No. With three employees the script is Yes then
        // No, and nothing may be deleted: 3 companies and 1 + 3 employees remain, and Beta stays
        // current.
        for (int i = 0; i < questions.size() - 1; ++i)
            prompts.answer(MsgAnswer::Yes);
        prompts.answer(MsgAnswer::No);
        trigger("mnuCompanyDelete");
        QCOMPARE(prompts.texts(), questions);
        QCOMPARE(f.count("Company"), 3);
        QCOMPARE(f.count("Employee"), 1 + employees);
        QCOMPARE(f.currentCompany(), beta);

        // Empties the record so that the second run's prompts are compared on their own.
        prompts.clear();
        for (int i = 0; i < questions.size(); ++i)
            prompts.answer(MsgAnswer::Yes);
        trigger("mnuCompanyDelete");
        QCOMPARE(prompts.texts(), questions);
        // Every question shown, first and second alike, offers Yes and No with the default button
        // value 2.
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(prompts.shown[i].title, titles[i]);
            QCOMPARE(prompts.shown[i].buttons, MsgButtons::YesNo);
            QCOMPARE(prompts.shown[i].defaultButton, 2);
        }
        // Beta's company, employee and vehicle rows are all gone. The totals of 1 employee and 1
        // vehicle left are Alpha's.
        QCOMPARE(f.count("Company", QStringLiteral("CompanyNumber=%1").arg(beta)), 0);
        QCOMPARE(f.count("Employee", QStringLiteral("CompanyNumber=%1").arg(beta)), 0);
        QCOMPARE(f.count("Vehicle", QStringLiteral("CompanyNumber=%1").arg(beta)), 0);
        QCOMPARE(f.count("Employee"), 1);
        QCOMPARE(f.count("Vehicle"), 1);
        // The company that follows in name order is current.
        QCOMPARE(f.currentCompany(), gamma);
        QCOMPARE(f.caption(), f.title(QStringLiteral("Gamma")));
        // Gamma has no employees, so the count label falls back to the no-employee text.
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" (No employees) "));
    }

    // Gamma is last in name order, so deleting it makes the company before it, Beta, current. The
    // Company screen is opened first so the test can check that it now shows Beta.
    void deletingTheLastCompanyMakesTheNewLastCurrent()
    {
        f.addCompany(QStringLiteral("Alpha"));
        const int beta = f.addCompany(QStringLiteral("Beta"));
        f.addEmployee(beta, QStringLiteral("Bea"));
        f.addEmployee(beta, QStringLiteral("Al"));
        const int gamma = f.addCompany(QStringLiteral("Gamma"));
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"),
                    QString::number(gamma));
        f.reopen();
        trigger("mnuCompanyEdit");
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        trigger("mnuCompanyDelete");
        QCOMPARE(f.currentCompany(), beta);
        QCOMPARE(f.caption(), f.title(QStringLiteral("Beta")));
        // The employee set was opened again: its first employee in name order is current.
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Al"));
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 2 employees "));
        auto *name = OpenScreen(QStringLiteral("Company"))->findChild<QLineEdit *>(QStringLiteral("txt1"));
        QCOMPARE(name->text(), QStringLiteral("Beta"));
    }

    // Acme has one employee, so the single question is the longer one. Afterwards the caption is
    // bare, the employee label is empty, and the Company screen object still exists but is hidden.
    void deletingTheOnlyCompanyHidesTheCompanyScreen()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.addEmployee(acme, QStringLiteral("Ann"));
        f.reopen();
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Ann"));
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 1 employee "));
        trigger("mnuCompanyEdit");
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        trigger("mnuCompanyDelete");
        QCOMPARE(prompts.texts(), QStringList{"OK to delete the company Acme and all its employee records?"});
        QCOMPARE(f.count("Company"), 0);
        QCOMPARE(f.caption(), ApplicationTitle);
        QCOMPARE(f.window->lblEmployee->text(), QString());
        QVERIFY(!OpenScreen(QStringLiteral("Company"))->isVisible());
    }

    // The question mentions vehicles only when the current employee has one. Vehicles of other
    // employees do not count.
    void deletingAnEmployeeAsksByItsVehicles_data()
    {
        QTest::addColumn<bool>("withVehicle");
        QTest::addColumn<QString>("question");
        QTest::newRow("with a vehicle") << true << "OK to delete the current employee and associated vehicles?";
        QTest::newRow("without") << false << "OK to delete the current employee?";
    }
    // Ann comes first in name order, so she is current and is the one deleted. Olga's vehicle
    // belongs to another company and must survive: the vehicle total is 1 in both rows, Olga's
    // alone. Bob then becomes current.
    void deletingAnEmployeeAsksByItsVehicles()
    {
        QFETCH(bool, withVehicle);
        QFETCH(QString, question);
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int other = f.addCompany(QStringLiteral("Other"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        const int bob = f.addEmployee(acme, QStringLiteral("Bob"));
        const int olga = f.addEmployee(other, QStringLiteral("Olga"));
        f.addVehicle(other, olga, 1000);
        if (withVehicle)
            f.addVehicle(acme, ann, 1000);
        f.reopen();
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 2 employees "));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        trigger("mnuEmployeeDelete");
        QCOMPARE(prompts.texts(), QStringList{question});
        QCOMPARE(prompts.shown[0].defaultButton, 2);
        QCOMPARE(f.count("Employee", QStringLiteral("EmployeeNumber=%1").arg(ann)), 0);
        QCOMPARE(f.count("Vehicle", QStringLiteral("EmployeeNumber=%1").arg(ann)), 0);
        QCOMPARE(f.count("Vehicle"), 1);
        QCOMPARE(f.currentEmployee(), bob);
        QCOMPARE(f.window->lblEmployee->text(), QStringLiteral("Bob"));
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" 1 employee "));
    }

    // With bSilentDelete set, deleting the vehicle, then the employee, then the company shows no
    // prompt at all. The company delete comes after its only employee is gone. The flag is a
    // global, so it is cleared straight after the last delete.
    void silentDeleteSkipsOnlyTheQuestionsItMaySkip()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        f.addVehicle(acme, ann, 1000);
        f.reopen();
        ScriptedPrompts prompts;
        bSilentDelete = true;
        trigger("mnuVehiclesDelete");
        trigger("mnuEmployeeDelete");
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(f.count("Vehicle"), 0);
        QCOMPARE(f.count("Employee"), 0);
        trigger("mnuCompanyDelete");
        bSilentDelete = false;
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(f.count("Company"), 0);
    }

    // No must keep both vehicles. Yes removes only the current one, and both times the same
    // question is asked. The open VehicleSet must also count 1, agreeing with the table.
    void deletingAVehicleKeepsTheOthers()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"));
        f.addVehicle(acme, ann, 1000);
        f.addVehicle(acme, ann, 2000);
        f.reopen();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::No);
        trigger("mnuVehiclesDelete");
        QCOMPARE(f.count("Vehicle"), 2);
        prompts.answer(MsgAnswer::Yes);
        trigger("mnuVehiclesDelete");
        QCOMPARE(prompts.texts(),
                 (QStringList{"OK to delete the current vehicle?", "OK to delete the current vehicle?"}));
        QCOMPARE(f.count("Vehicle"), 1);
        QCOMPARE(VehicleSet->RecordCount(), 1);
    }

    // MoveLast makes Beta, the last company, current just before Exit. Exit ends the run by
    // throwing ProgramEnded and must first store Beta's number under CurrentCompany. Reopening
    // then restores Beta.
    void exitStoresTheCurrentCompanyAndEndsTheProgram()
    {
        f.addCompany(QStringLiteral("Alpha"));
        const int beta = f.addCompany(QStringLiteral("Beta"));
        f.reopen();
        CompanySet->MoveLast();
        ScriptedPrompts prompts;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, trigger("mnuFileExit"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number")),
                 QString::number(beta));
        f.reopen();
        QCOMPARE(f.currentCompany(), beta);
    }

    // While a preview is open, closing the main window is refused without ending the program. Once
    // the preview is closed, the same close ends the program.
    void theCloseBoxIsRefusedWhileAPreviewIsOpen()
    {
        ScriptedPrompts prompts;
        f.window->show();
        Preview::Open();
        QVERIFY(!f.window->close());
        QVERIFY(!prompts.ended);
        Preview::CloseOpen();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.window->close());
    }

    // Get Constants asks four inputs. Only the first is answered (0.17) and stored.
    // KmRateNextYearSman reads 0.13 even though its answer was empty. Reset asks "Reset Default
    // Per Km Rates?" and, after Yes and four empty inputs, puts 0.16 in place of the 0.17 stored
    // before.
    void theRateEntriesAskAndStore()
    {
        ScriptedPrompts prompts;
        prompts.answerInput(QStringLiteral("0.17"));
        for (int i = 0; i < 3; ++i)
            prompts.answerInput(QString());
        trigger("mnuFileGetConstants");
        QCOMPARE(prompts.inputsShown.size(), 4);
        QCOMPARE(prompts.inputsShown[0].prompt, QStringLiteral("2001 standard per km rate "));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("KmRateThisYear")),
                 QStringLiteral("0.17"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("KmRateNextYearSman")),
                 QStringLiteral("0.13"));

        prompts.answer(MsgAnswer::Yes);
        for (int i = 0; i < 4; ++i)
            prompts.answerInput(QString());
        trigger("mnuFileResetConstants");
        QCOMPARE(prompts.shown.last().title, QStringLiteral("Reset Default Per Km Rates?"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("KmRateThisYear")),
                 QStringLiteral("0.16"));
    }

    // With no document at HelpFilePath, Contents reports "File not found: " plus that path. After
    // the copy, Contents shows the window with more than three topics, and Search opens with an
    // empty keyword box. With HelpFilePath empty, Search shows an Information box under the
    // window's caption.
    void helpOpensTheHelpDocument()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        trigger("mnuHelpContents");
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("File not found: ") + HelpFilePath});

        // QFile::copy does not overwrite, so this succeeds only because no document is at
        // HelpFilePath yet, as the first trigger showed.
        QVERIFY(QFile::copy(qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/Tlv01W.HLP"), HelpFilePath));
        trigger("mnuHelpContents");
        QVERIFY(HelpWindow::instance().isVisible());
        QVERIFY(HelpWindow::instance().lstTopics->count() > 3);
        trigger("mnuHelpSearch");
        QVERIFY(HelpWindow::instance().txtKeyword->text().isEmpty());
        HelpWindow::instance().hide();

        const QString kept = HelpFilePath;
        HelpFilePath.clear();
        prompts.answer(MsgAnswer::OK);
        trigger("mnuHelpSearch");
        // Restored before the comparisons, so that a failing comparison still leaves the path in
        // place for later tests.
        HelpFilePath = kept;
        QCOMPARE(prompts.shown.last().text,
                 QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
        QCOMPARE(prompts.shown.last().icon, MsgIcon::Information);
        QCOMPARE(prompts.shown.last().title, f.caption());
    }

    // Alt+S goes to the keyword box, every topic title shows whole beside the list's
    // scroll bar, and Esc closes the window.
    void helpWindowKeysAndTopicTitles()
    {
        // One help window serves every test in the run, so each test loads its document and hides
        // the window before it ends.
        HelpWindow &help = HelpWindow::instance();
        QVERIFY(help.Load(qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/Tlv01W.HLP")));
        help.resize(200, 150); // smaller than the list of topics can be
        help.ShowContents();
        // The window must be active before the Alt+S shortcut is sent, or the key would not reach
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QCOMPARE(help.lblSearch->text(), QStringLiteral("&Search:"));
        QCOMPARE(help.lblSearch->buddy(), help.txtKeyword);
        help.lstTopics->setFocus();
        // Alt+S reaches the keyword box through the label's &Search mnemonic and its buddy, even
        // while focus is on the topic list.
        QTest::keyClick(&help, Qt::Key_S, Qt::AltModifier);
        QVERIFY(help.txtKeyword->hasFocus());

        const QFontMetrics metrics = help.lstTopics->fontMetrics();
        QVERIFY(help.lstTopics->count() > 3);
        for (int i = 0; i < help.lstTopics->count(); ++i) {
            const QString title = help.lstTopics->item(i)->text();
            // The viewport excludes the list's scroll bar. At 200 by 150 the list needs that bar,
            // so each title's width is measured against the room actually left beside it.
            QVERIFY2(metrics.horizontalAdvance(title) < help.lstTopics->viewport()->width(), qPrintable(title));
        }

        // Esc pressed in the keyword box must close the whole window.
        QTest::keyClick(help.txtKeyword, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }

    // An unset TOLVANE_DATA_DIR yields an empty value, which gives the path "/Tlv01W.HLP".
    static QString helpDocument() { return qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/Tlv01W.HLP"); }

    // Typing a keyword in the help window's search box lists the topics about it.
    void helpSearchListsTheTopics_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notListed");
        const QString data = QStringLiteral("Your data folder and backing up");
        const QString yearEnd = QStringLiteral("Year-end tasks");
        // Each row lists titles that must appear and one that must not. The "  Back Up " row
        // checks that surrounding spaces and capitals are ignored, and "remit QST" checks that
        // words may come in any order.
        QTest::newRow("report") << QStringLiteral("report")
                                << QStringList{QStringLiteral("Printing reports"), QStringLiteral("The company reports"),
                                               QStringLiteral("Previewing a report")}
                                << QStringLiteral("Selecting a company or an employee");
        QTest::newRow("backup") << QStringLiteral("backup") << QStringList{data} << QStringLiteral("The Vehicle window");
        QTest::newRow("back up") << QStringLiteral("back up") << QStringList{data, yearEnd}
                                 << QStringLiteral("The Vehicle window");
        QTest::newRow("Back Up, capitals") << QStringLiteral("  Back Up ") << QStringList{data}
                                           << QStringLiteral("Standby charge");
        QTest::newRow("bring forward")
            << QStringLiteral("bring forward")
            << QStringList{QStringLiteral("Bringing last year's data forward"), yearEnd, QStringLiteral("The File menu")}
            << QStringLiteral("Standby charge");
        QTest::newRow("RL-1") << QStringLiteral("RL-1") << QStringList{yearEnd, QStringLiteral("The company reports")}
                              << QStringLiteral("The Vehicle window");
        QTest::newRow("T4 box 14") << QStringLiteral("T4 box 14") << QStringList{yearEnd}
                                   << QStringLiteral("Printing reports");
        QTest::newRow("import") << QStringLiteral("import") << QStringList{QStringLiteral("Importing DOS Tolvane data")}
                                << QStringLiteral("Per pay period");
        QTest::newRow("repair") << QStringLiteral("repair") << QStringList{QStringLiteral("Database Repair"), data}
                                << QStringLiteral("The Employee window");
        QTest::newRow("QST remit") << QStringLiteral("remit QST") << QStringList{yearEnd, QStringLiteral("The company reports")}
                                   << QStringLiteral("The Company window");
        QTest::newRow("zoom") << QStringLiteral("zoom") << QStringList{QStringLiteral("Previewing a report")}
                              << QStringLiteral("Printing reports");
    }
    void helpSearchListsTheTopics()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, listed);
        QFETCH(QString, notListed);
        HelpWindow &help = HelpWindow::instance();
        // keyClicks types one character at a time, so the list is read after the search has
        // followed the whole keyword. A failure message names the missing title and joins the
        // listed ones with "|".
        QVERIFY(help.Load(helpDocument()));
        help.ShowSearch();
        QTest::keyClicks(help.txtKeyword, keyword);
        QStringList titles;
        for (int i = 0; i < help.lstTopics->count(); ++i)
            titles << help.lstTopics->item(i)->text();
        for (const QString &title : listed)
            QVERIFY2(titles.contains(title), qPrintable(title + QStringLiteral(" not in ") + titles.join(u'|')));
        QVERIFY2(!titles.contains(notListed), qPrintable(titles.join(u'|')));
        help.hide();
    }

    // Every command of every menu is told in the help: searching its caption finds a
    // topic.
    // Every command of the menus, in either language, is found by the help's search in
    // the help document of that language.
    void helpTellsEveryMenuCommand_data()
    {
        // Each language is paired with its own help document, which sits under TOLVANE_DATA_DIR.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::newRow("English") << "en" << "Tlv01W.HLP";
        QTest::newRow("French") << "fr" << "Tlv01W-fr.HLP";
    }
    void helpTellsEveryMenuCommand()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        // The scope guard switches back to English even when a QVERIFY returns early, so later
        // tests meet English captions.
        UseLanguage(*LanguageFromCode(language));
        const auto english = qScopeGuard([] { UseLanguage(Language::English); });
        // A main window built after the switch carries its menus in that language. The fixture's
        // window was built before the switch.
        MainScrn window;
        HelpWindow &help = HelpWindow::instance();
        QVERIFY(help.Load(qEnvironmentVariable("TOLVANE_DATA_DIR") + QLatin1Char('/') + document));
        int commands = 0;
        for (QAction *menu : window.menuBar()->actions()) {
            for (QAction *entry : menu->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                ++commands;
                // Removes mnemonics and ellipses before the search: "&Save As..." is searched as
                // "Save As".
                const QString caption = entry->text().remove(u'&').remove(QStringLiteral("...")).trimmed();
                QVERIFY2(!help.Search(caption).isEmpty(), qPrintable(caption));
            }
        }
        // Guards against a menu bar with few or no entries passing the loop without testing
        // anything.
        QVERIFY(commands > 20);
    }

    // The search's word rules, on plain texts.
    void helpTextMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("matches");
        // The rules are checked on plain strings. "rl" must not match inside "early", and "rl1"
        // must match "RL-1" because punctuation is dropped. Spaces count on neither side, every
        // keyword word is needed in any order, accents are ignored, and an all-space keyword
        // matches anything.
        QTest::newRow("a word's beginning") << "Printing reports" << "report" << true;
        QTest::newRow("not inside a word") << "early in the year" << "rl" << false;
        QTest::newRow("punctuation ignored") << "the RL-1 slip" << "rl1" << true;
        QTest::newRow("words apart, keyword together") << "how to back up" << "backup" << true;
        QTest::newRow("keyword apart, words together") << "make a backup" << "back up" << true;
        QTest::newRow("every word needed") << "bring the data" << "bring forward" << false;
        QTest::newRow("any order") << "forward, then bring" << "bring forward" << true;
        QTest::newRow("accents") << "employees in Québec" << "quebec" << true;
        QTest::newRow("empty keyword") << "anything" << "  " << true;
        QTest::newRow("absent") << "Printing reports" << "backup" << false;
    }
    void helpTextMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(bool, matches);
        QCOMPARE(HelpTextMatches(text, keyword), matches);
    }

    void theAboutBoxIsModalOverTheMainWindowAndNamesTheDataFolder()
    {
        // The About box must be modal, parented to the fixture's main window, and must name the
        // fixture's home folder as the data folder.
        onModal<About>([&] { trigger("mnuHelpAbout"); },
                       [&](About *box) {
                           QCOMPARE(box->parentWidget(), static_cast<QWidget *>(f.window.get()));
                           QCOMPARE(box->lblDataFolder->text(), QStringLiteral("Data folder: ") + f.home->path());
                       });
    }

    void theMainWindowShowsTheProgramIconInEverySize()
    {
        // Each size from 16 to 256 must come back exactly that size with a fully opaque centre
        // pixel (alpha 255).
        const QIcon icon = f.window->windowIcon();
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The tile's centre is opaque: the drawing itself, not an empty stand-in.
            QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        }
    }

    void printerSetupShowsThePrintDialogWithoutPageRanges()
    {
        // Sets a known name, so the test can show that Cancel leaves both the name in use and the
        // PrinterName setting as they were.
        SetChosenPrinterName(QStringLiteral("Before"));
        onModal<QPrintDialog>([&] { trigger("mnuFilePrinterSetup"); },
                              [&](QPrintDialog *dialog) {
                                  // The dialog is titled "Print", and no visible button's text
                                  // contains "Page".
                                  QCOMPARE(dialog->windowTitle(), QStringLiteral("Print"));
                                  // Nothing on the dialog chooses pages.
                                  for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                                      QVERIFY2(!button->isVisible() || !button->text().contains(QLatin1String("Page")),
                                               qPrintable(button->text()));
                              });
        // Cancel changes nothing.
        QCOMPARE(ChosenPrinterName(), QStringLiteral("Before"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("PrinterName")),
                 QStringLiteral("Before"));

        // OK makes the printer in the dialog the program's printer, kept for the next run.
        QString chosen = QStringLiteral("not chosen");
        // This time the dialog is accepted. The expected name is the dialog's printer, or
        // PdfPrinterChoice() when it prints to a PDF file.
        onModal<QPrintDialog>([&] { trigger("mnuFilePrinterSetup"); },
                              [&](QPrintDialog *dialog) {
                                  // Without a printer on the system the dialog offers the PDF file.
                                  chosen = dialog->printer()->outputFormat() == QPrinter::PdfFormat
                                               ? PdfPrinterChoice()
                                               : dialog->printer()->printerName();
                                  dialog->accept();
                              });
        QCOMPARE(ChosenPrinterName(), chosen);
        // The "absent" default tells a missing key apart from a stored name.
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("PrinterName"),
                            QStringLiteral("absent")),
                 chosen);
        // Reloading from the settings must give back the same printer, as on the next run.
        LoadChosenPrinter();
        QCOMPARE(ChosenPrinterName(), chosen);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order, running each _data
// function before its test. The .moc include supplies the meta-object for a Q_OBJECT class
// declared in a .cpp file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
