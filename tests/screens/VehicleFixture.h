#pragma once

// A small world for the Vehicle screen's tests: a real database file in a temporary
// program folder with one company and one employee, a rate file of known rates, the
// screen shown and active offscreen, and helpers that type and move the focus as a
// user does.

#include "CompanyRoutines.h"
#include "DbHooks.h"
#include "DbState.h"
#include "EmployeeRoutines.h"
#include "OpenScreens.h"
#include "OpenDatabase.h"
#include "PgSession.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "Vehicle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace VehicleTest {

// Rates chosen for the tests: Ontario charges PST on the cost alone, Prince Edward
// Island and British Columbia on the cost and GST, Nova Scotia the harmonized tax.
inline const char *RateFile = "[ProvON]\nGSTRate=7\nPSTRate=8\nHSTProv=N\nTaxOnTax=N\n"
                              "[ProvPE]\nGSTRate=7\nPSTRate=8\nHSTProv=N\nTaxOnTax=Y\n"
                              "[ProvNS]\nGSTRate=15\nPSTRate=0\nHSTProv=Y\nTaxOnTax=N\n"
                              "[ProvBC]\nGSTRate=7\nPSTRate=7.5\nHSTProv=N\nTaxOnTax=Y\n";

struct EmployeeSetup {
    QString prov = QStringLiteral("ON");
    bool salesperson = false;
    Currency averageCost = Currency::fromInt(25000);
};

// Pins the locale, the settings store and the program folder; writes the rate file.
inline void PinEnvironment(const QTemporaryDir &home)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetSettingsFolder(home.filePath(QStringLiteral("settings")));
    qputenv("TOLVANE_HOME", home.path().toUtf8());
    InitProgramState();
    QFile rates(home.filePath(QStringLiteral("PROV2001.ini")));
    QVERIFY(rates.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rates.write(RateFile);
}

// The year FreshDatabase makes on the server (URI#schema) instead of the program
// folder's file; empty for the file.
inline QString &ServerYear()
{
    static QString year;
    return year;
}

// A fresh database with company "Acme Leasing" and employee "Pat Smith", both current,
// opened as start-up opens it.
inline void FreshDatabase(const QTemporaryDir &home, const EmployeeSetup &setup = {})
{
    CloseAppDatabase();
    const QString year = ServerYear();
    if (year.isEmpty()) {
        QFile::remove(home.filePath(QStringLiteral("Tlv2001.mdb")));
        OpenDatabase();
    } else {
        const qsizetype mark = year.lastIndexOf(QLatin1Char('#'));
        PgSession session(year.left(mark));
        session.exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + session.quoteName(year.mid(mark + 1)) +
                     QStringLiteral(" CASCADE"));
        qputenv("TOLVANE_DATABASE", year.toUtf8());
        OpenDatabase();
        qunsetenv("TOLVANE_DATABASE");
    }
    QVERIFY(AppDatabase && AppDatabase->IsOpen());

    CompanySet->AddNew();
    CompanySet->setField(QStringLiteral("Name1"), QStringLiteral("Acme Leasing"));
    CompanySet->setField(QStringLiteral("Prov"), setup.prov);
    CompanySet->setField(QStringLiteral("Dealership"), setup.salesperson);
    CompanySet->setField(QStringLiteral("AveCostCurr"), setup.averageCost);
    CompanySet->Update();
    CompanySet->SetBookmark(CompanySet->LastModified());
    OpenEmployeeRecordset();

    EmployeeSet->AddNew();
    EmployeeSet->setField(QStringLiteral("CompanyNumber"), CompanySet->field(QStringLiteral("CompanyNumber")));
    EmployeeSet->setField(QStringLiteral("Name"), QStringLiteral("Pat Smith"));
    EmployeeSet->setField(QStringLiteral("Prov"), setup.prov);
    EmployeeSet->setField(QStringLiteral("Salesperson"), setup.salesperson);
    EmployeeSet->Update();
    EmployeeSet->SetBookmark(EmployeeSet->LastModified());
    ShowCurrentEmployeeName();
    OpenVehicleRecordset();
}

// A stored field of a vehicle, read back from the file.
inline Value Stored(int vehicleNumber, const QString &field)
{
    auto rows = AppDb().OpenRecordset(
        QStringLiteral("SELECT %1 FROM Vehicle WHERE VehicleNumber = %2").arg(field).arg(vehicleNumber),
        RecordsetType::Snapshot);
    return rows->RecordCount() == 1 ? rows->field(0) : Value(QStringLiteral("<no such vehicle>"));
}

inline Value StoredEmployee(const QString &field)
{
    const int number = CurrentNumberOr9999(EmployeeSet, QStringLiteral("EmployeeNumber"));
    auto rows = AppDb().OpenRecordset(
        QStringLiteral("SELECT %1 FROM Employee WHERE EmployeeNumber = %2").arg(field).arg(number),
        RecordsetType::Snapshot);
    return rows->field(0);
}

inline int CurrentVehicleNumber()
{
    return CurrentNumberOr9999(VehicleSet, QStringLiteral("VehicleNumber"));
}

// Adds a vehicle of the current employee, available all of both years from that date
// on, and makes it current; costType is stored only when given.
inline int AddVehicle(const QString &description, QDate available, const QString &costType = QString())
{
    VehicleSet->AddNew();
    VehicleSet->setField(QStringLiteral("CompanyNumber"), CompanySet->field(QStringLiteral("CompanyNumber")));
    VehicleSet->setField(QStringLiteral("EmployeeNumber"), EmployeeSet->field(QStringLiteral("EmployeeNumber")));
    VehicleSet->setField(QStringLiteral("Description"), description);
    VehicleSet->setField(QStringLiteral("DateAvailable"), available);
    VehicleSet->setField(QStringLiteral("DateReturned"), NoDate());
    VehicleSet->setField(QStringLiteral("DaysAvailableCur"), std::int16_t(365));
    VehicleSet->setField(QStringLiteral("DaysAvailablePlan"), std::int16_t(365));
    if (!costType.isEmpty())
        VehicleSet->setField(QStringLiteral("CostType"), costType);
    VehicleSet->Update();
    VehicleSet->SetBookmark(VehicleSet->LastModified());
    return CurrentVehicleNumber();
}

inline qsizetype VehicleCount()
{
    auto rows = AppDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Vehicle"), RecordsetType::Snapshot);
    return qsizetype(rows->field(0).numberAsDouble());
}

// Shows the screen and makes it the active window, so that focus moves as on a desktop.
inline void ShowActive(QWidget *screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
}

// Lets the checks that run once the focus has settled run.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Replaces a box's text by typing, as a user who selected it all would.
inline void Type(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::TabFocusReason);
    Settle();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Moves the focus to another control, as a click or the Tab key does, and lets the
// leave checks run.
inline void FocusTo(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    Settle();
}

inline QAction *Button(Vehicle *screen, const char *key)
{
    return screen->tbToolBar->findChild<QAction *>(QLatin1String(key));
}

} // namespace VehicleTest
