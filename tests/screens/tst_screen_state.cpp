// What a record screen holds once its record is gone, discarded or closed: a screen
// hidden because its record was deleted has no edits left to ask about, so every command
// goes on working; New after discarding the only unnamed vehicle shows the screen again;
// Previous from a discarded new company goes to the company before it; the three save
// questions look alike; a closed screen no longer counts as open.
#include "EmployeeFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

namespace {

QLineEdit *Box(QWidget *screen, int index)
{
    return screen->findChild<QLineEdit *>(QStringLiteral("txt%1").arg(index));
}

void Retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Press(RecordScreen *screen, const char *button)
{
    screen->tbToolBar->findChild<QAction *>(QLatin1String(button))->trigger();
}

RecordScreen *Screen(const QString &name)
{
    return OpenScreen(name);
}

} // namespace

class TestScreenState : public QObject {
    Q_OBJECT
    EmployeeFixture f;
    int m_acme = 0;
    int m_beta = 0;
    int m_ann = 0;

    void trigger(const char *entry) { f.window->action(QLatin1String(entry))->trigger(); }

  private slots:
    void initTestCase() { ScreenFixture::pinLocale(); }
    void init()
    {
        f.setUp();
        // Acme with Ann, whose only vehicle is Alpha; Beta and Zeta after it in name order.
        m_acme = f.addCompany({{QStringLiteral("Name1"), Value("Acme")}});
        m_beta = f.addCompany({{QStringLiteral("Name1"), Value("Beta")}});
        f.addCompany({{QStringLiteral("Name1"), Value("Zeta")}});
        m_ann = f.addEmployee(m_acme, QStringLiteral("Ann"));
    }
    void cleanup() { f.tearDown(); }

    void aScreenHiddenWithItsRecordAsksNothingMore_data()
    {
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("nextCompany");
        const struct {
            const char *deletion;
            const char *screen;
            const char *next;
        } ways[] = {
            {"the only vehicle", "Vehicle", "Beta"},
            {"the employee, the next one without vehicles", "Vehicle", "Beta"},
            {"the company, the next one's employee without vehicles", "Vehicle", "Zeta"},
            {"the company, the next one without employees", "Employee", "Zeta"},
        };
        for (const auto &way : ways) {
            for (const char *action : {"New", "Company Edit", "Company Next", "close"}) {
                QTest::addRow("%s deleted; %s; %s", way.deletion, way.screen, action)
                    << way.deletion << way.screen << action << way.next;
            }
        }
    }
    void aScreenHiddenWithItsRecordAsksNothingMore()
    {
        QFETCH(QString, deletion);
        QFETCH(QString, screenName);
        QFETCH(QString, action);
        QFETCH(QString, nextCompany);
        f.addVehicle(m_acme, m_ann, QStringLiteral("Alpha"));
        if (deletion.startsWith(QLatin1String("the employee")))
            f.addEmployee(m_acme, QStringLiteral("Bob"));
        if (deletion.contains(QLatin1String("employee without")))
            f.addEmployee(m_beta, QStringLiteral("Bob"));
        f.reopen();

        // The screen holds unsaved edits when its record goes.
        const bool vehicleScreen = screenName == QLatin1String("Vehicle");
        Run(vehicleScreen ? Commands().VehiclesEdit : Commands().EmployeeEdit);
        RecordScreen *screen = Screen(screenName);
        QVERIFY(screen);
        QCOMPARE(Box(screen, vehicleScreen ? 0 : 1)->text(), QLatin1String(vehicleScreen ? "Alpha" : "Ann"));
        Retype(Box(screen, vehicleScreen ? 1 : 0), QStringLiteral("typed"));
        QVERIFY(screen->bDirty);
        f.prompts->answer(MsgAnswer::Yes);
        if (deletion.startsWith(QLatin1String("the only vehicle")))
            trigger("mnuVehiclesDelete");
        else if (deletion.startsWith(QLatin1String("the employee")))
            trigger("mnuEmployeeDelete");
        else
            trigger("mnuCompanyDelete");
        QCOMPARE(f.prompts->shown.size(), 1);
        QVERIFY(screen->isHidden());
        f.prompts->shown.clear();

        // Whatever comes next asks nothing about the record that is gone.
        if (action == QLatin1String("New")) {
            const QString table = vehicleScreen ? QStringLiteral("Vehicle") : QStringLiteral("Employee");
            const qsizetype before = f.count(table);
            Run(vehicleScreen ? Commands().VehiclesNew : Commands().EmployeeNew);
            QCOMPARE(f.count(table), before + 1);
            QVERIFY(screen->isVisible());
            QCOMPARE(Box(screen, vehicleScreen ? 0 : 1)->text(),
                     QLatin1String(vehicleScreen ? "(Unnamed vehicle)" : "(Unnamed employee)"));
        } else if (action == QLatin1String("close")) {
            QVERIFY(screen->close());
            QVERIFY(!Screen(screenName));
        } else {
            Run(Commands().CompanyEdit);
            RecordScreen *company = Screen(QStringLiteral("Company"));
            QVERIFY(company && company->isVisible());
            const QString current = CStrX(CompanySet->field(QStringLiteral("Name1")));
            QCOMPARE(Box(company, 1)->text(), current);
            if (action == QLatin1String("Company Next")) {
                Press(company, "Next");
                QCOMPARE(Box(company, 1)->text(), nextCompany);
                QCOMPARE(CStrX(CompanySet->field(QStringLiteral("Name1"))), nextCompany);
            }
        }
        QCOMPARE(f.prompts->texts(), QStringList());
    }

    // A vehicle stored without a description, abandoned with No when New is pressed, is
    // discarded; the screen, hidden when the employee had no vehicle left, comes back
    // with the new one.
    void newAfterDiscardingTheOnlyUnnamedVehicleShowsTheNewOne()
    {
        f.addVehicle(m_acme, m_ann, QString());
        f.reopen();
        Run(Commands().VehiclesEdit);
        RecordScreen *screen = Screen(QStringLiteral("Vehicle"));
        QVERIFY(screen);
        QCOMPARE(Box(screen, 0)->text(), QStringLiteral("(Unnamed vehicle)"));
        QVERIFY(screen->bDirty);
        f.prompts->answer(MsgAnswer::No);
        Press(screen, "New");
        QCOMPARE(f.prompts->texts(), QStringList{QStringLiteral("Do you want to save changes to Vehicle record?")});
        QVERIFY(screen->isVisible());
        QCOMPARE(Box(screen, 0)->text(), QStringLiteral("(Unnamed vehicle)"));
        QVERIFY(!screen->bDirty);
        QCOMPARE(f.count(QStringLiteral("Vehicle")), 1);
        QCOMPARE(f.count(QStringLiteral("Vehicle"), QStringLiteral("Description = '(Unnamed vehicle)'")), 1);
    }

    // Previous from a new company that is then discarded shows the company before it in
    // the set, the one the user came from.
    void previousFromADiscardedNewCompanyGoesToTheOneBefore()
    {
        f.reopen();
        Run(Commands().CompanyEdit);
        RecordScreen *screen = Screen(QStringLiteral("Company"));
        QVERIFY(screen);
        Press(screen, "Last");
        QCOMPARE(Box(screen, 1)->text(), QStringLiteral("Zeta"));
        Press(screen, "New");
        QCOMPARE(Box(screen, 1)->text(), QStringLiteral("(Unnamed company)"));
        QCOMPARE(f.count(QStringLiteral("Company")), 4);
        f.prompts->answer(MsgAnswer::No);
        Press(screen, "Previous");
        QCOMPARE(f.prompts->texts(), QStringList{QStringLiteral("Do you want to save changes to Company record?")});
        QCOMPARE(f.count(QStringLiteral("Company")), 3);
        QCOMPARE(Box(screen, 1)->text(), QStringLiteral("Zeta"));
        QCOMPARE(CStrX(CompanySet->field(QStringLiteral("Name1"))), QStringLiteral("Zeta"));
        QCOMPARE(f.prompts->beeps, 0);
    }

    void theSaveQuestionsLookAlikeAndAClosedScreenIsGone_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<int>("box");
        QTest::newRow("Company") << "Company" << 5;
        QTest::newRow("Employee") << "Employee" << 0;
        QTest::newRow("Vehicle") << "Vehicle" << 1;
    }
    void theSaveQuestionsLookAlikeAndAClosedScreenIsGone()
    {
        QFETCH(QString, screenName);
        QFETCH(int, box);
        f.addVehicle(m_acme, m_ann, QStringLiteral("Alpha"));
        f.reopen();
        RecordScreen *screen = BringScreenForward(screenName);
        QVERIFY(screen);
        screen->ShowRecord();
        Retype(Box(screen, box), QStringLiteral("typed"));
        f.prompts->answer(MsgAnswer::Cancel);
        QVERIFY(!screen->close());
        QCOMPARE(f.prompts->shown.size(), 1);
        const MessageRequest &question = f.prompts->shown.first();
        QCOMPARE(question.text, QStringLiteral("Do you want to save changes to %1 record?").arg(screenName));
        QCOMPARE(question.title, ApplicationTitle);
        QCOMPARE(question.icon, MsgIcon::Question);
        QCOMPARE(question.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(question.defaultButton, 1);
        QCOMPARE(Screen(screenName), screen);

        // Closed with No: from then on no command finds it, though Qt releases it later.
        f.prompts->answer(MsgAnswer::No);
        QVERIFY(screen->close());
        QVERIFY(!Screen(screenName));
        QVERIFY(!screen->bDirty);
        QCOMPARE(AskSaveCompany(), NothingAsked);
        QCOMPARE(AskSaveEmployee(), NothingAsked);
        QCOMPARE(AskSaveVehicle(), NothingAsked);
    }
};

QTEST_MAIN(TestScreenState)
#include "tst_screen_state.moc"
