// The Company screen's effects on other records: the salesperson and vehicle cascades
// of a save, moving between companies, and deleting from the screen.
#include "Commands.h"
#include "Company.h"
#include "CompanyFixture.h"
#include "EngineTestSupport.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace {

// Same wording as the Company screen's own tests; both files must change together with the screen.
const QString SaveQuestion = QStringLiteral("Do you want to save changes to Company record?");

} // namespace

// Each test runs once per engine with its own fixture set up and torn down around it; the server
// year name differs from the other file's.
class TestCompanyRecords : public QObject {
    Q_OBJECT
    CompanyFixture f;

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase() { CompanyFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("company_records"));
        f.setUp();
    }
    void cleanup() { f.tearDown(); }

    void droppingTheDealershipAsksAboutTheSalespersons_data()
    {
        QTest::addColumn<int>("answer");
        // Answers go into the column as ints and are passed back to prompts.answer as such.
        QTest::newRow("Yes") << int(MsgAnswer::Yes);
        QTest::newRow("No") << int(MsgAnswer::No);
    }
    void droppingTheDealershipAsksAboutTheSalespersons()
    {
        QFETCH(int, answer);
        const int acme = f.addCompany(QStringLiteral("Acme"), true);
        const int other = f.addCompany(QStringLiteral("Other"), true);
        // Two salespeople and one non-salesperson at Acme; Olga at the other company must stay a
        // salesperson whatever the answer.
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"), true);
        const int bob = f.addEmployee(acme, QStringLiteral("Bob"), true);
        f.addEmployee(acme, QStringLiteral("Cy"), false);
        const int olga = f.addEmployee(other, QStringLiteral("Olga"), true);
        f.reopen();
        Company *screen = f.edit();
        screen->chkDealership->click();
        ScriptedPrompts prompts;
        prompts.answer(answer);
        // After No, a follow-up notice needs its own OK.
        if (answer == MsgAnswer::No)
            prompts.answer(MsgAnswer::OK);
        f.press(screen, "Save");

        const MessageRequest &question = prompts.shown[0];
        QCOMPARE(question.title, QStringLiteral("Fire All Salespeople?"));
        QCOMPARE(question.text, QStringLiteral("Because this company is no longer an auto dealership or leasing "
                                               "business, employees must be changed to non-salespeople.  Click Yes "
                                               "to accept this change, No to leave this company as a "
                                               "dealership/leasing business."));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.defaultButton, 2);
        const bool accepted = answer == MsgAnswer::Yes;
        if (!accepted) {
            QCOMPARE(prompts.shown.size(), 2);
            QCOMPARE(prompts.shown[1].text, QStringLiteral("Company will remain a dealership/leasing business."));
        }
        // No puts the check back, and the company is still saved as a dealership; both paths leave
        // the record clean.
        QCOMPARE(screen->chkDealership->isChecked(), !accepted);
        QCOMPARE(f.stored("Company", "Dealership", QStringLiteral("CompanyNumber=%1").arg(acme)), Value(!accepted));
        QCOMPARE(f.stored("Employee", "Salesperson", QStringLiteral("EmployeeNumber=%1").arg(ann)), Value(!accepted));
        QCOMPARE(f.stored("Employee", "Salesperson", QStringLiteral("EmployeeNumber=%1").arg(bob)), Value(!accepted));
        QCOMPARE(f.stored("Employee", "Salesperson", QStringLiteral("EmployeeNumber=%1").arg(olga)), Value(true));
        QVERIFY(!screen->bDirty);
        // The current employee is the one it was before the cascade.
        QCOMPARE(f.currentEmployee(), ann);
    }

    void droppingTheDealershipWithoutSalespersonsAsksNothing()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"), true);
        f.addEmployee(acme, QStringLiteral("Ann"), false);
        f.reopen();
        Company *screen = f.edit();
        screen->chkDealership->click();
        ScriptedPrompts prompts;
        screen->SaveCompany();
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(f.stored("Company", "Dealership", QStringLiteral("CompanyNumber=%1").arg(acme)), Value(false));
    }

    void aNewAverageCostGoesToTheSalespersonsVehicles_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("salespersonCost");
        QTest::newRow("2001 changed") << 8 << "27000" << 27000.0;
        QTest::newRow("only 2002 changed") << 9 << "27000" << 25000.0;
        // Text that is no number is 0; it never becomes part of the statement.
        QTest::newRow("text is no number") << 8 << "1 WHERE 1=1 OR Cost=" << 0.0;
    }
    void aNewAverageCostGoesToTheSalespersonsVehicles()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(double, salespersonCost);
        // Ann's owned and leased vehicles must follow the new first-year cost; Cy's car and Olga's
        // car at the other company must not.
        const int acme = f.addCompany(QStringLiteral("Acme"), true, 25000);
        const int other = f.addCompany(QStringLiteral("Other"), true, 25000);
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"), true);
        const int cy = f.addEmployee(acme, QStringLiteral("Cy"), false);
        const int olga = f.addEmployee(other, QStringLiteral("Olga"), true);
        const int owned = f.addVehicle(acme, ann, 25000);
        const int leased = f.addVehicle(acme, ann, 25000, true);
        const int cysCar = f.addVehicle(acme, cy, 31000);
        const int olgasCar = f.addVehicle(other, olga, 25000);
        f.reopen();
        QCOMPARE(f.currentCompany(), acme);
        Company *screen = f.edit();
        // setText skips the key filter, so any text can be placed in the box before the save.
        screen->txtFields[box]->setText(typed);
        ScriptedPrompts prompts;
        screen->SaveCompany();
        QVERIFY(prompts.shown.isEmpty());
        auto cost = [&](int vehicle) {
            return f.stored("Vehicle", "Cost", QStringLiteral("VehicleNumber=%1").arg(vehicle));
        };
        QCOMPARE(cost(owned), Value(Currency::fromDouble(salespersonCost)));
        QCOMPARE(cost(leased), Value(Currency::fromDouble(salespersonCost)));
        QCOMPARE(cost(cysCar), Value(Currency::fromInt(31000)));
        QCOMPARE(cost(olgasCar), Value(Currency::fromInt(25000)));
        // The cascade only changes costs: no vehicle is added or removed.
        QCOMPARE(f.count("Vehicle"), 4);
        // The current employee is restored after the cascade.
        QCOMPARE(f.currentEmployee(), ann);
    }

    void theCascadesReadTheFlagsAsStoredAfterTheDealershipWasDropped()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"), true, 25000);
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"), true);
        const int car = f.addVehicle(acme, ann, 25000);
        f.reopen();
        Company *screen = f.edit();
        // With the dealership dropped and accepted, Ann is no longer a salesperson when the cost
        // cascade reads her flag, so her car keeps 25000 while the company stores 30000.
        screen->chkDealership->click();
        screen->txtFields[8]->setText(QStringLiteral("30000"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        screen->SaveCompany();
        QCOMPARE(f.stored("Vehicle", "Cost", QStringLiteral("VehicleNumber=%1").arg(car)),
                 Value(Currency::fromInt(25000)));
        QCOMPARE(f.stored("Company", "AveCostCurr", QStringLiteral("CompanyNumber=%1").arg(acme)),
                 Value(Currency::fromInt(30000)));
    }

    void navigationDoesNothingAtTheEnds()
    {
        const int a = f.addCompany(QStringLiteral("Alpha"));
        f.addCompany(QStringLiteral("Beta"));
        const int c = f.addCompany(QStringLiteral("Gamma"));
        f.reopen();
        Company *screen = f.edit();
        // The screen opens on Alpha, first by name.
        QCOMPARE(f.currentCompany(), a);
        // An edit makes any real move ask the save question, and no answer is queued yet.
        screen->txtFields[2]->setText(QStringLiteral("edited"));
        ScriptedPrompts prompts; // no answers: any question would stop the run
        // At the first company, First, Previous and Ctrl+comma must do nothing, ask nothing and
        // keep the edit.
        f.press(screen, "First");
        f.press(screen, "Previous");
        QTest::keyClick(screen->txtFields[2], Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(f.currentCompany(), a);
        QCOMPARE(screen->txtFields[2]->text(), QStringLiteral("edited"));

        prompts.answer(MsgAnswer::No);
        // Ctrl+L moves to Gamma after one question; No discards the edit.
        QTest::keyClick(screen->txtFields[2], Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(prompts.texts(), QStringList{SaveQuestion});
        QCOMPARE(f.currentCompany(), c);
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("Gamma"));
        QCOMPARE(f.caption(), f.title(QStringLiteral("Gamma")));
        screen->txtFields[2]->setText(QStringLiteral("edited"));
        f.press(screen, "Next");
        f.press(screen, "Last");
        QTest::keyClick(screen->txtFields[2], Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(f.currentCompany(), c);
        // Alpha's Name2 is still empty: the discarded edit was never stored.
        QCOMPARE(f.storedText("Company", "Name2", QStringLiteral("CompanyNumber=%1").arg(a)), QString());
    }

    void navigationMovesInNameOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Previous") << "Previous"
                                  << "Alpha";
        QTest::newRow("Next") << "Next"
                              << "Gamma";
        QTest::newRow("First") << "First"
                               << "Alpha";
        QTest::newRow("Last") << "Last"
                              << "Gamma";
    }
    void navigationMovesInNameOrder()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        // Added out of name order, so the moves follow names, not record numbers.
        f.addCompany(QStringLiteral("Gamma"));
        const int beta = f.addCompany(QStringLiteral("Beta"));
        const int alpha = f.addCompany(QStringLiteral("Alpha"));
        f.addEmployee(alpha, QStringLiteral("Al"));
        // Makes Beta current, so the screen reopens on it.
        SaveSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"),
                    QString::number(beta));
        f.reopen();
        Company *screen = f.edit();
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("Beta"));
        f.press(screen, button.toLatin1().constData());
        QCOMPARE(screen->txtFields[1]->text(), shown);
        // The shared company record set moved too, not just the screen's boxes.
        QCOMPARE(CStrX(CompanySet->field(QStringLiteral("Name1"))), shown);
        // The company shown is current for the whole program.
        QCOMPARE(f.window->lblEmployee->text(), shown == QLatin1String("Alpha") ? QStringLiteral("Al") : QString());
        QVERIFY(!screen->bDirty);
    }

    void theDeleteKeyDeletesTheCompanyShown()
    {
        // Alpha comes first by name, so the screen opens on it.
        f.addCompany(QStringLiteral("Alpha"));
        const int beta = f.addCompany(QStringLiteral("Beta"));
        f.reopen();
        Company *screen = f.edit();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        QTest::keyClick(screen->txtFields[0], Qt::Key_D, Qt::ControlModifier);
        // The question names the company shown before the delete.
        QCOMPARE(prompts.texts(), QStringList{"OK to delete company Alpha?"});
        // After the delete, Beta becomes current and is shown.
        QCOMPARE(f.currentCompany(), beta);
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("Beta"));
    }

    void deletingTheLastCompanyFromTheScreenLeavesNothingToSave()
    {
        // With no company, the screen opens a new unnamed one that already counts as changed.
        Company *screen = f.edit();
        QVERIFY(screen->bDirty);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        f.press(screen, "Delete");
        // The name in the question is empty, as the new record's stored name is.
        QCOMPARE(prompts.texts(), QStringList{"OK to delete company ?"});
        QCOMPARE(f.count("Company"), 0);
        // Deleting the last company hides the screen.
        QVERIFY(!screen->isVisible());
        // A new company follows without a question about the one deleted.
        Run(Commands().CompanyNew);
        // Still one prompt: the delete cleared the changed state, so CompanyNew asks nothing about
        // the deleted record.
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(screen->isVisible());
        QCOMPARE(f.count("Company"), 1);
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("(Unnamed company)"));
    }
};

// Builds the application object and runs every slot once per global engine row.
QTEST_MAIN(TestCompanyRecords)
#include "tst_company_records.moc"
