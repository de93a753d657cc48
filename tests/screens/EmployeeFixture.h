#pragma once

// The Employee screen tests' world: a program folder and settings store of their own,
// this year's database opened as start-up opens it, the real main window with its
// commands, and helpers that add companies, employees and vehicles and read back
// what is stored.
#include "Commands.h"
#include "DbHooks.h"
#include "DbState.h"
#include "Employee.h"
#include "Functions.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>

using Fields = QList<std::pair<QString, Value>>;

inline Value Money(double dollars)
{
    return Value(Currency::fromDouble(dollars));
}

class EmployeeFixture {
  public:
    static void pinLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void setUp()
    {
        prompts.emplace();
        home.emplace();
        QVERIFY(home->isValid());
        SetSettingsFolder(home->filePath(QStringLiteral("settings")));
        qputenv("TOLVANE_HOME", home->path().toUtf8());
        // The Vehicle screen reads the sales-tax rates beside the program.
        QVERIFY(QFile::copy(qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/PROV2001.ini"),
                            home->filePath(QStringLiteral("PROV2001.ini"))));
        InitProgramState();
        ProvSetup();
        SetConstants();
        window = std::make_unique<MainScrn>();
        OpenDatabase();
        QVERIFY(AppDatabase);
    }

    // Releases the screens without their closing questions, then the database and window.
    void tearDown()
    {
        for (const char *name : {"Vehicle", "Employee", "Company"}) {
            if (QWidget *screen = OpenScreen(QLatin1String(name)))
                delete screen;
        }
        CloseAppDatabase();
        window.reset();
        ResetDbHooks();
        home.reset();
        prompts.reset();
    }

    // Opens the database again as start-up does: the first company in name order (none
    // saved) becomes current, with its first employee and that employee's vehicles.
    void reopen()
    {
        CloseAppDatabase();
        OpenDatabase();
    }

    int add(const QString &table, const Fields &values)
    {
        auto set = AppDb().OpenRecordset(table, RecordsetType::Dynaset);
        set->AddNew();
        for (const auto &[field, value] : values)
            set->setField(field, value);
        set->Update();
        set->SetBookmark(set->LastModified());
        const QString key = table == QLatin1String("Company")    ? QStringLiteral("CompanyNumber")
                            : table == QLatin1String("Employee") ? QStringLiteral("EmployeeNumber")
                                                                 : QStringLiteral("VehicleNumber");
        return CLngX(set->field(key));
    }

    int addCompany(const Fields &values = {})
    {
        Fields all{{QStringLiteral("Name1"), Value("Acme Leasing")}, {QStringLiteral("Prov"), Value("ON")}};
        return add(QStringLiteral("Company"), all + values);
    }

    int addEmployee(int company, const QString &name, const Fields &values = {})
    {
        Fields all{{QStringLiteral("CompanyNumber"), Value(company)},
                   {QStringLiteral("Name"), Value(name)},
                   {QStringLiteral("Prov"), Value("ON")}};
        return add(QStringLiteral("Employee"), all + values);
    }

    // An owned vehicle available all of both years unless the values say otherwise;
    // every year-field given as "X" in `perYear` is stored for both years.
    int addVehicle(int company, int employee, const QString &description, const Fields &values = {},
                   const Fields &perYear = {})
    {
        Fields all{{QStringLiteral("CompanyNumber"), Value(company)},
                   {QStringLiteral("EmployeeNumber"), Value(employee)},
                   {QStringLiteral("Description"), Value(description)},
                   {QStringLiteral("DateAvailable"), Value(QDate(2001, 1, 1))},
                   {QStringLiteral("DateReturned"), Value(NoDate())},
                   {QStringLiteral("Leased"), Value(false)},
                   {QStringLiteral("CostType"), Value("C")},
                   {QStringLiteral("DaysAvailableCur"), Value(std::int16_t(365))},
                   {QStringLiteral("DaysAvailablePlan"), Value(std::int16_t(365))}};
        for (const auto &[field, value] : perYear)
            all << std::pair{field + QStringLiteral("Cur"), value} << std::pair{field + QStringLiteral("Plan"), value};
        return add(QStringLiteral("Vehicle"), all + values);
    }

    Value stored(const QString &table, const QString &field, const QString &where)
    {
        auto set = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where,
                                         RecordsetType::Snapshot);
        if (set->RecordCount() == 0)
            return Value(QStringLiteral("<no record>"));
        set->MoveFirst();
        return set->field(field);
    }
    QString storedText(const QString &table, const QString &field, const QString &where)
    {
        return CStrX(stored(table, field, where));
    }
    qsizetype count(const QString &table, const QString &where = QStringLiteral("1=1"))
    {
        return AppDb()
            .OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where,
                           RecordsetType::Snapshot)
            ->RecordCount();
    }

    // Employee Edit from the main window's menu; the screen comes up active.
    Employee *edit()
    {
        window->action(QStringLiteral("mnuEmployeeEdit"))->trigger();
        return activated();
    }
    Employee *create()
    {
        window->action(QStringLiteral("mnuEmployeeNew"))->trigger();
        return activated();
    }

    // Every box the program shows; one the test did not queue an answer for stops the run.
    std::optional<ScriptedPrompts> prompts;
    std::optional<QTemporaryDir> home;
    std::unique_ptr<MainScrn> window;

  private:
    static Employee *activated()
    {
        Employee *screen = EmployeeScreen();
        if (screen) {
            screen->activateWindow();
            (void)QTest::qWaitForWindowActive(screen);
        }
        return screen;
    }
};
