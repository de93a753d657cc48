#pragma once

// A program folder and a settings store of a test's own, and this year's database
// opened as start-up opens it, with helpers that add records and read back what is
// stored. No window: the record screens' fixture adds the main window.
#include "CompanyRoutines.h"
#include "DbHooks.h"
#include "DbState.h"
#include "Functions.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "Settings.h"
#include "TblSetup.h"
#include "Transaction.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <utility>

using Fields = QList<std::pair<QString, Value>>;

class ProgramDatabaseFixture {
  public:
    // Pins the locale; call once from initTestCase.
    static void pinLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A fresh folder, store and empty database.
    // withRates: the sales-tax rates beside the program and the per-km rates loaded,
    // as the Vehicle screen and the benefit figures need them.
    void setUp(bool withRates = false)
    {
        prepare(withRates);
        openYear();
        QVERIFY(AppDatabase);
    }

    // The year at a server location (an empty year schema) instead of the program
    // folder's file, from the next setUp or reopen on.
    QString serverYear;

    // Releases the database and the folder.
    void tearDown()
    {
        CloseAppDatabase();
        ResetDbHooks();
        home.reset();
        serverYear.clear();
    }

    // Closes and opens the database again, as start-up would: the sets see every record
    // added since, and the saved company (else the first in name order) becomes current.
    void reopen()
    {
        CloseAppDatabase();
        openYear();
    }

    // Adds a record and gives its auto-numbered key.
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

    std::optional<QTemporaryDir> home;

  protected:
    // Opens the year as start-up does, through start-up's own function: the program
    // folder's file, or the server's year named as TOLVANE_DATABASE names it (its
    // schema made when the server has none yet).
    void openYear()
    {
        if (serverYear.isEmpty()) {
            OpenDatabase();
            return;
        }
        qputenv("TOLVANE_DATABASE", serverYear.toUtf8());
        OpenDatabase();
        qunsetenv("TOLVANE_DATABASE");
    }

    // The folder, the store and the rates, before the database is opened.
    void prepare(bool withRates)
    {
        home.emplace();
        QVERIFY(home->isValid());
        SetSettingsFolder(home->filePath(QStringLiteral("settings")));
        qputenv("TOLVANE_HOME", home->path().toUtf8());
        if (withRates)
            QVERIFY(QFile::copy(qEnvironmentVariable("TOLVANE_DATA_DIR") + QStringLiteral("/PROV2001.ini"),
                                home->filePath(QStringLiteral("PROV2001.ini"))));
        InitProgramState();
        ProvSetup();
        if (withRates)
            SetConstants();
    }
};
