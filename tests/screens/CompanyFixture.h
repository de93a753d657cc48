#pragma once

// What the main window, picker and Company screen tests share: a program folder and a
// settings store of their own, this year's database opened as start-up opens it, the
// real main window, and small helpers that add records and read back what is stored.
#include "CompanyRoutines.h"
#include "DbHooks.h"
#include "DbState.h"
#include "Functions.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordScreen.h"
#include "Settings.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>

class CompanyFixture {
  public:
    // Pins the locale; call once from initTestCase.
    static void pinLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A fresh folder, store and empty database, and the main window over them.
    void setUp()
    {
        home.emplace();
        QVERIFY(home->isValid());
        SetSettingsFolder(home->filePath(QStringLiteral("settings")));
        qputenv("TOLVANE_HOME", home->path().toUtf8());
        InitProgramState();
        ProvSetup();
        window = std::make_unique<MainScrn>();
        OpenDatabase();
        QVERIFY(AppDatabase);
    }

    // Releases the screens without their closing questions, then the database and the window.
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
    }

    // Closes and opens the database again, as start-up would: the sets see every record
    // added since, and the saved company becomes current.
    void reopen()
    {
        CloseAppDatabase();
        OpenDatabase();
    }

    // Adds a record and gives its auto-numbered key.
    int add(const QString &table, const QList<std::pair<QString, Value>> &values)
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

    int addCompany(const QString &name, bool dealership = false, double aveCostCurr = 0)
    {
        return add(QStringLiteral("Company"),
                   {{QStringLiteral("Name1"), Value(name)},
                    {QStringLiteral("Prov"), Value("ON")},
                    {QStringLiteral("Dealership"), Value(dealership)},
                    {QStringLiteral("AveCostCurr"), Value(Currency::fromDouble(aveCostCurr))}});
    }
    int addEmployee(int company, const QString &name, bool salesperson = false)
    {
        return add(QStringLiteral("Employee"), {{QStringLiteral("CompanyNumber"), Value(company)},
                                                {QStringLiteral("Name"), Value(name)},
                                                {QStringLiteral("Prov"), Value("ON")},
                                                {QStringLiteral("Salesperson"), Value(salesperson)}});
    }
    int addVehicle(int company, int employee, double cost, bool leased = false)
    {
        return add(QStringLiteral("Vehicle"), {{QStringLiteral("CompanyNumber"), Value(company)},
                                               {QStringLiteral("EmployeeNumber"), Value(employee)},
                                               {QStringLiteral("Description"), Value("Sedan")},
                                               {QStringLiteral("Leased"), Value(leased)},
                                               {QStringLiteral("CostType"), Value(leased ? "M" : "C")},
                                               {QStringLiteral("Cost"), Value(Currency::fromDouble(cost))}});
    }

    // A stored field, read from the file through a fresh query.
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

    int currentCompany() const { return CurrentNumberOr9999(CompanySet, QStringLiteral("CompanyNumber")); }
    int currentEmployee() const { return CurrentNumberOr9999(EmployeeSet, QStringLiteral("EmployeeNumber")); }
    QString caption() const { return window->windowTitle(); }
    QString title(const QString &company) const { return ApplicationTitle + QStringLiteral(" - ") + company; }

    std::optional<QTemporaryDir> home;
    std::unique_ptr<MainScrn> window;
};
