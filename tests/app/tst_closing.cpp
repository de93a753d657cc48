// Closing the main window (its close box or Exit) with unsaved edits on the record
// screens: each open screen's save question comes first, Vehicle, Employee, Company;
// Yes saves, No discards, and Cancel, or a save that fails, keeps the program running.
#include "../screens/EmployeeFixture.h"
#include "../screens/WriteLock.h"
#include "Settings.h"

#include <QAction>
#include <QLineEdit>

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

QString Question(const QString &screen)
{
    return QStringLiteral("Do you want to save changes to %1 record?").arg(screen);
}

// Each screen, the box typed into and where its value is stored.
struct Edited {
    const char *screen;
    int box;
    const char *table;
    const char *field;
    const char *where;
    const char *stored;
};
const Edited Screens[] = {
    {"Vehicle", 1, "Vehicle", "SerialNumber", "Description = 'Alpha'", "SN-1"},
    {"Employee", 0, "Employee", "FileNumber", "Name = 'Ann'", "A-17"},
    {"Company", 5, "Company", "City", "Name1 = 'Acme'", "Ottawa"},
};

} // namespace

class TestClosing : public QObject {
    Q_OBJECT
    EmployeeFixture f;

    // Opens the screen on the current record and types into its box.
    RecordScreen *edit(const Edited &screen, const QString &text)
    {
        RecordScreen *open = BringScreenForward(QLatin1String(screen.screen));
        if (!open)
            return nullptr;
        open->ShowRecord();
        Retype(Box(open, screen.box), text);
        return open;
    }
    QString stored(const Edited &screen)
    {
        return f.storedText(QLatin1String(screen.table), QLatin1String(screen.field), QLatin1String(screen.where));
    }
    QString currentCompanySetting()
    {
        return GetSetting(ApplicationTitle, QStringLiteral("CurrentCompany"), QStringLiteral("Number"));
    }

  private slots:
    void initTestCase() { ScreenFixture::pinLocale(); }
    void init()
    {
        f.setUp();
        const int acme =
            f.addCompany({{QStringLiteral("Name1"), Value("Acme")}, {QStringLiteral("City"), Value("Ottawa")}});
        const int ann = f.addEmployee(acme, QStringLiteral("Ann"), {{QStringLiteral("FileNumber"), Value("A-17")}});
        f.addVehicle(acme, ann, QStringLiteral("Alpha"), {{QStringLiteral("SerialNumber"), Value("SN-1")}});
        f.reopen();
        f.window->show();
    }
    void cleanup() { f.tearDown(); }

    void theCloseBoxAsksTheScreensQuestionFirst_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("answer");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, Yes", Screens[i].screen) << i << MsgAnswer::Yes;
            QTest::addRow("%s, No", Screens[i].screen) << i << MsgAnswer::No;
            QTest::addRow("%s, Cancel", Screens[i].screen) << i << MsgAnswer::Cancel;
        }
    }
    void theCloseBoxAsksTheScreensQuestionFirst()
    {
        QFETCH(int, screen);
        QFETCH(int, answer);
        const Edited &edited = Screens[screen];
        RecordScreen *open = edit(edited, QStringLiteral("typed"));
        QVERIFY(open && open->bDirty);
        f.prompts->answer(answer);
        if (answer == MsgAnswer::Cancel) {
            QVERIFY(!f.window->close());
            QVERIFY(f.window->isVisible());
            QVERIFY(!f.prompts->ended);
            QCOMPARE(OpenScreen(QLatin1String(edited.screen)), open);
            QCOMPARE(Box(open, edited.box)->text(), QStringLiteral("typed"));
            QVERIFY(currentCompanySetting().isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.window->close());
            QVERIFY(!currentCompanySetting().isEmpty());
        }
        QCOMPARE(f.prompts->texts(), QStringList{Question(QLatin1String(edited.screen))});
        QCOMPARE(stored(edited), answer == MsgAnswer::Yes ? QStringLiteral("typed") : QLatin1String(edited.stored));
    }

    // Exit asks the Vehicle, the Employee and the Company screen in turn; Cancel on one
    // stops there, what was saved before it stays saved, and the program runs on.
    void exitAsksEachOpenScreenInTurn()
    {
        // Opened from the company down: showing a company or an employee shows the
        // records below it afresh.
        for (int i = 2; i >= 0; --i)
            QVERIFY(edit(Screens[i], QStringLiteral("typed")));
        f.prompts->answer(MsgAnswer::Yes);
        f.prompts->answer(MsgAnswer::Cancel);
        f.window->action(QStringLiteral("mnuFileExit"))->trigger();
        QCOMPARE(f.prompts->texts(),
                 (QStringList{Question(QStringLiteral("Vehicle")), Question(QStringLiteral("Employee"))}));
        QVERIFY(!f.prompts->ended);
        QCOMPARE(stored(Screens[0]), QStringLiteral("typed"));
        QCOMPARE(stored(Screens[1]), QStringLiteral("A-17"));
        QCOMPARE(stored(Screens[2]), QStringLiteral("Ottawa"));

        f.prompts->clear();
        f.prompts->answer(MsgAnswer::No);
        f.prompts->answer(MsgAnswer::Yes);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.window->action(QStringLiteral("mnuFileExit"))->trigger());
        QCOMPARE(f.prompts->texts(),
                 (QStringList{Question(QStringLiteral("Employee")), Question(QStringLiteral("Company"))}));
        QCOMPARE(stored(Screens[1]), QStringLiteral("A-17"));
        QCOMPARE(stored(Screens[2]), QStringLiteral("typed"));
    }

    // Yes with a save that fails (another workstation holds the lock) keeps the program
    // running with the edits on screen.
    void aFailedSaveKeepsTheProgramRunning()
    {
        RecordScreen *open = edit(Screens[1], QStringLiteral("typed"));
        QVERIFY(open);
        {
            WriteLock lock;
            QVERIFY(lock.held());
            f.prompts->answer(MsgAnswer::Yes);
            f.prompts->answer(MsgAnswer::OK);
            QVERIFY(!f.window->close());
        }
        QCOMPARE(f.prompts->shown.size(), 2);
        QCOMPARE(f.prompts->shown[1].title, QStringLiteral("Employee.UpdateEmployee"));
        QVERIFY(!f.prompts->ended);
        QVERIFY(f.window->isVisible());
        QCOMPARE(Box(open, 0)->text(), QStringLiteral("typed"));
        QCOMPARE(stored(Screens[1]), QStringLiteral("A-17"));
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
