#pragma once

// What the record screens' tests share: a program folder and a settings store of their
// own, this year's database opened as start-up opens it, the real main window, and
// helpers that add records and read back what is stored.
#include "DbHooks.h"
#include "DbState.h"
#include "Functions.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "OpenScreens.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "Settings.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>

using Fields = QList<std::pair<QString, Value>>;

class ScreenFixture {
  public:
    // Pins the locale; call once from initTestCase.
    static void pinLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A fresh folder, store and empty database, and the main window over them.
    // withRates: the sales-tax rates beside the program and the per-km rates loaded,
    // as the Vehicle screen and the benefit figures need them.
    void setUp(bool withRates = false)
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
        window = std::make_unique<MainScrn>();
        OpenDatabase();
        QVERIFY(AppDatabase);
    }

    // Releases the screens without their closing questions, then the database and the window.
    void tearDown()
    {
        ReleaseOpenScreens();
        CloseAppDatabase();
        window.reset();
        ResetDbHooks();
        home.reset();
    }

    // Closes and opens the database again, as start-up would: the sets see every record
    // added since, and the saved company (else the first in name order) becomes current.
    void reopen()
    {
        CloseAppDatabase();
        OpenDatabase();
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
    std::unique_ptr<MainScrn> window;
};
