/*
 * Writes a company, its employees and their vehicles into the open application database through
 * Dynaset recordsets, then reads back the CVehicle work table that the report builds. AddCompany
 * and AddEmployee return the numbers the database generated, and those numbers are passed on to
 * AddEmployee and AddVehicles. Car and Person carry defaults, so a test sets only the fields it
 * checks. WorkRows and ReportRows return snapshots already moved to the first row when there is
 * one. Every helper goes through AppDb(), so a database must be open with its tables set up before
 * any of them is called.
 */
#pragma once

// A small company on a real database file for the report values: one company with
// its average costs, employees and their vehicles, written as the screens store them.
#include "DbState.h"
#include "Functions.h"
#include "TblSetup.h"

#include <QDate>
#include <QList>
#include <QString>

namespace StoredCompany {

inline Currency Dollars(double amount)
{
    // Amounts are written as doubles in the tests and become Currency here; any rounding is done
    // by Currency::fromDouble.
    return Currency::fromDouble(amount);
}

// One vehicle's stored fields; the planning year's figures are those of the current
// year unless set apart.
struct Car {
    // The defaults describe an owned vehicle (cost type "C") available from 1 January 2001, never
    // returned, for 365 days, with no km and no costs.
    QString description = QStringLiteral("Car");
    QDate available = QDate(2001, 1, 1);
    QDate returned = NoDate();
    bool leased = false;
    QString costType = QStringLiteral("C");
    double cost = 0;
    double gst = 0;
    double pst = 0;
    int days = 365;
    int totalKm = 0;
    int personalKm = 0;
    double sbcReimb = 0;
    double opCostReimb = 0;
    double actualCost = 0;
    // Planning year, when it differs (days < 0: the same as the current year's).
    int planDays = -1;
    int planTotalKm = 0;
    int planPersonalKm = 0;
    double planSbcReimb = 0;
};

struct Person {
    QString name = QStringLiteral("Employee");
    QString prov = QStringLiteral("ON");
    QString department;
    bool salesperson = false;
    bool useOptionalCalc = false;
};

// Sets only the name, province and department; salesperson and the optional calculation stay
// false.
inline Person Named(const QString &name, const QString &prov = QStringLiteral("ON"),
                    const QString &department = QString())
{
    Person person;
    person.name = name;
    person.prov = prov;
    person.department = department;
    return person;
}

inline int AddCompany(double aveCostCurr = 0, double aveCostPlan = 0)
{
    auto set = AppDb().OpenRecordset(QStringLiteral("Company"), RecordsetType::Dynaset);
    set->AddNew();
    set->setField(QStringLiteral("Name1"), QStringLiteral("Company"));
    set->setField(QStringLiteral("AveCostCurr"), Dollars(aveCostCurr));
    set->setField(QStringLiteral("AveCostPlan"), Dollars(aveCostPlan));
    set->Update();
    // After Update, the record just added is made current so that the CompanyNumber read next is
    // the one generated for it.
    set->SetBookmark(set->LastModified());
    return CLngX(set->field(QStringLiteral("CompanyNumber")));
}

inline int AddEmployee(int company, const Person &person)
{
    auto set = AppDb().OpenRecordset(QStringLiteral("Employee"), RecordsetType::Dynaset);
    set->AddNew();
    set->setField(QStringLiteral("CompanyNumber"), company);
    set->setField(QStringLiteral("Name"), person.name);
    set->setField(QStringLiteral("Prov"), person.prov);
    set->setField(QStringLiteral("Department"), person.department);
    set->setField(QStringLiteral("Salesperson"), person.salesperson);
    set->setField(QStringLiteral("UseOptionalCalc"), person.useOptionalCalc);
    set->Update();
    // As in AddCompany, the new record is made current before its generated EmployeeNumber is
    // read.
    set->SetBookmark(set->LastModified());
    return CLngX(set->field(QStringLiteral("EmployeeNumber")));
}

inline void AddVehicles(int company, int employee, const QList<Car> &cars)
{
    auto table = AppDb().OpenRecordset(QStringLiteral("Vehicle"), RecordsetType::Dynaset);
    for (const Car &car : cars) {
        table->AddNew();
        table->setField(QStringLiteral("CompanyNumber"), company);
        table->setField(QStringLiteral("EmployeeNumber"), employee);
        table->setField(QStringLiteral("Description"), car.description);
        // The serial is "SN-" followed by the first 10 characters of the description, so "Car"
        // gives "SN-Car".
        table->setField(QStringLiteral("SerialNumber"), QStringLiteral("SN-") + car.description.left(10));
        table->setField(QStringLiteral("DateAvailable"), car.available);
        table->setField(QStringLiteral("DateReturned"), car.returned);
        table->setField(QStringLiteral("Leased"), car.leased);
        table->setField(QStringLiteral("CostType"), car.costType);
        table->setField(QStringLiteral("Cost"), Dollars(car.cost));
        table->setField(QStringLiteral("GST"), Dollars(car.gst));
        table->setField(QStringLiteral("PST"), Dollars(car.pst));
        const bool samePlan = car.planDays < 0;
        // Days are narrowed to std::int16_t before they are stored, for both the current and the
        // planning year.
        table->setField(QStringLiteral("DaysAvailableCur"), std::int16_t(car.days));
        table->setField(QStringLiteral("TotalKmCur"), car.totalKm);
        table->setField(QStringLiteral("PersonalKmCur"), car.personalKm);
        table->setField(QStringLiteral("SBCReimbCur"), Dollars(car.sbcReimb));
        table->setField(QStringLiteral("DaysAvailablePlan"), std::int16_t(samePlan ? car.days : car.planDays));
        table->setField(QStringLiteral("TotalKmPlan"), samePlan ? car.totalKm : car.planTotalKm);
        table->setField(QStringLiteral("PersonalKmPlan"), samePlan ? car.personalKm : car.planPersonalKm);
        table->setField(QStringLiteral("SBCReimbPlan"), Dollars(samePlan ? car.sbcReimb : car.planSbcReimb));
        // Operating cost reimbursement and actual cost are written alike to the Cur and Plan
        // fields, whatever planDays says.
        for (const QString &year : {QStringLiteral("Cur"), QStringLiteral("Plan")}) {
            table->setField(QStringLiteral("OpCostReimb") + year, Dollars(car.opCostReimb));
            table->setField(QStringLiteral("ActualCost") + year, Dollars(car.actualCost));
        }
        table->Update();
    }
}

// The rows of the report work table in the order they were added.
inline std::unique_ptr<Recordset> WorkRows()
{
    // Ordering by rowid returns the work rows in the order they were inserted. MoveFirst is called
    // only when there are rows.
    auto rows = AppDb().OpenRecordset(QStringLiteral("SELECT * FROM CVehicle ORDER BY rowid"), RecordsetType::Snapshot);
    if (rows->RecordCount() > 0)
        rows->MoveFirst();
    return rows;
}

// The report's join of employees and work rows, as the report screen selects them.
inline std::unique_ptr<Recordset> ReportRows(int company, bool currentYear)
{
    // The company number is bound to the ? placeholder. Only rows with days available in the
    // chosen year are kept. Sorting by name and then employee number keeps employees who share a
    // name in a fixed order.
    auto rows = AppDb().OpenRecordset(
        QStringLiteral("SELECT Employee.*, CVehicle.* FROM Employee INNER JOIN CVehicle ON Employee.EmployeeNumber = "
                       "CVehicle.EmployeeNumber WHERE Employee.CompanyNumber=?") +
            (currentYear ? QStringLiteral(" AND CVehicle.DaysAvailableCur > 0")
                         : QStringLiteral(" AND CVehicle.DaysAvailablePlan > 0")) +
            QStringLiteral(" ORDER BY Employee.Name, Employee.EmployeeNumber"),
        RecordsetType::Snapshot, 0, {Value(company)});
    if (rows->RecordCount() > 0)
        rows->MoveFirst();
    return rows;
}

} // namespace StoredCompany
