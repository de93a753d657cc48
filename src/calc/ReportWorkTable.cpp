// The report work table "CVehicle": the chosen employees' vehicles, copied or combined.
#include "ReportValues.h"

#include "Database.h"
#include "DaysAvailable.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "Recordset.h"
#include "TblSetup.h"

#include <QHash>

namespace {

const QString WorkTable = QStringLiteral("CVehicle");

enum class ChosenYear { Current, Planning, None };

ChosenYear YearOf(const ReportChoices &choices)
{
    if (choices.currentYear)
        return ChosenYear::Current;
    return choices.planningYear ? ChosenYear::Planning : ChosenYear::None;
}

// Stands the set on its first row, when it has one.
void FirstRow(Recordset &set)
{
    if (set.RecordCount() > 0)
        set.MoveFirst();
}

bool IsMonthlyLease(const ReportVehicle &vehicle)
{
    return vehicle.leased && vehicle.costType.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
}

// The vehicle's dates leave it a day in the chosen year (any vehicle when no year is chosen).
bool InYearByDates(const ReportVehicle &vehicle, ChosenYear year)
{
    switch (year) {
    case ChosenYear::Current: return DaysAvailCur(vehicle.dateAvailable, vehicle.dateReturned) > 0;
    case ChosenYear::Planning: return DaysAvailNext(vehicle.dateAvailable, vehicle.dateReturned) > 0;
    case ChosenYear::None: return true;
    }
    return true;
}

const VehicleYear &FiguresOf(const ReportVehicle &vehicle, ChosenYear year)
{
    return year == ChosenYear::Planning ? vehicle.planning : vehicle.current;
}

// Dropped and made again, empty: a temporary table of this connection only.
void MakeWorkTable(Database &db)
{
    try {
        db.DeleteTempTableDef(WorkTable);
    } catch (const Failure &failure) {
        if (failure.number != EngineError::ItemNotFound)
            ErrorMsg(failure, QStringLiteral("PrintReports.CreateCV"));
    }
    db.AppendTempTableDef(DefinedTable(WorkTable));
}

ReportVehicle ReadVehicle(const Recordset &set)
{
    ReportVehicle vehicle;
    vehicle.vehicleNumber = CLngX(set.field(QStringLiteral("VehicleNumber")));
    vehicle.dateAvailable = set.field(QStringLiteral("DateAvailable"));
    vehicle.dateReturned = set.field(QStringLiteral("DateReturned"));
    vehicle.leased = CB2Chk(set.field(QStringLiteral("Leased"))) == Qt::Checked;
    vehicle.costType = CStrX(set.field(QStringLiteral("CostType")));
    vehicle.cost = CCurX(set.field(QStringLiteral("Cost")));
    vehicle.gst = CCurX(set.field(QStringLiteral("GST")));
    vehicle.pst = CCurX(set.field(QStringLiteral("PST")));
    vehicle.current = StoredVehicleYear(set, true, BenefitTerms());
    vehicle.planning = StoredVehicleYear(set, false, BenefitTerms());
    return vehicle;
}

// Every vehicle of the company, by employee, in vehicle order: one read of the table,
// so the rebuild takes time in proportion to the vehicles, however many employees.
QHash<int, QList<ReportVehicle>> VehiclesByEmployee(Database &db, int companyNumber)
{
    QHash<int, QList<ReportVehicle>> byEmployee;
    const std::unique_ptr<Recordset> set =
        db.OpenRecordset(QStringLiteral("SELECT * FROM Vehicle WHERE CompanyNumber=? ORDER BY VehicleNumber"),
                         RecordsetType::Snapshot, 0, {Value(companyNumber)});
    for (FirstRow(*set); !set->IsEOF(); set->MoveNext())
        byEmployee[CLngX(set->field(QStringLiteral("EmployeeNumber")))].append(ReadVehicle(*set));
    return byEmployee;
}

bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The employees the choices leave out.
bool Skipped(const Recordset &employee, const ReportChoices &choices, const ReportCompany &company)
{
    if (choices.Single())
        return CLngX(employee.field(QStringLiteral("EmployeeNumber"))) != company.currentEmployeeNumber;
    if (choices.provinceSelected && !SameText(CStrX(employee.field(QStringLiteral("Prov"))), choices.province))
        return true;
    return choices.departmentEntered &&
           !SameText(CStrX(employee.field(QStringLiteral("Department"))).trimmed(), choices.department.trimmed());
}

void CopyVehicles(Database &db, const QList<ReportVehicle> &vehicles, ChosenYear year)
{
    for (const ReportVehicle &vehicle : vehicles) {
        if (!InYearByDates(vehicle, year))
            continue;
        db.Execute(QStringLiteral("INSERT INTO CVehicle SELECT * FROM Vehicle WHERE VehicleNumber=?"),
                   {Value(vehicle.vehicleNumber)});
    }
}

struct CombinedRow {
    QDate earliest;
    QDate latest;
    VehicleYear usage;
    Currency cost;
    Currency gst;
    Currency pst;
    int count = 0;
};

void AddDates(CombinedRow &row, const ReportVehicle &vehicle)
{
    const QDate available = CDateX(vehicle.dateAvailable);
    const QDate returned = CDateX(vehicle.dateReturned);
    if (row.count == 0) {
        row.earliest = available;
        row.latest = returned;
        return;
    }
    if (available < row.earliest)
        row.earliest = available;
    // A vehicle not returned keeps the combined vehicles available to the end.
    if (row.latest != NoDate() && (returned == NoDate() || returned > row.latest))
        row.latest = returned;
}

void AddCost(CombinedRow &row, const ReportVehicle &vehicle, std::int16_t days, bool salesperson, Currency average)
{
    if (salesperson) {
        row.cost += average;
        row.gst = Currency();
        row.pst = Currency();
    } else if (IsMonthlyLease(vehicle)) {
        row.cost += LeasePaymentForDays(vehicle.cost, days);
        row.gst += LeasePaymentForDays(vehicle.gst, days);
        row.pst += LeasePaymentForDays(vehicle.pst, days);
    } else if (vehicle.leased) {
        row.cost += vehicle.cost;
        row.gst += vehicle.gst;
        row.pst += vehicle.pst;
    } else {
        row.cost += vehicle.cost * days;
        row.gst += vehicle.gst * days;
        row.pst += vehicle.pst * days;
    }
}

Currency PerMonthToDollars(Currency sum, float months)
{
    return months > 0.0f ? Currency::fromDouble(sum.toDouble() / double(months)).roundedToDollars() : Currency();
}

Currency PerDayToDollars(Currency sum, int days)
{
    return days > 0 ? AverageToDollars(sum, days) : Currency();
}

// The pooled cost as the first vehicle's kind reads it: an average monthly payment, a
// total of period payments, or a day-weighted cost. Nothing to share out (no month, no
// day) gives 0.
void SettleCost(CombinedRow &row, const ReportVehicle &first)
{
    if (row.count == 0)
        return;
    if (IsMonthlyLease(first)) {
        const float months = float(row.usage.days * 12.0 / 365.0);
        row.cost = PerMonthToDollars(row.cost, months);
        row.gst = PerMonthToDollars(row.gst, months);
        row.pst = PerMonthToDollars(row.pst, months);
    } else if (!first.leased) {
        row.cost = PerDayToDollars(row.cost, row.usage.days);
        row.gst = PerDayToDollars(row.gst, row.usage.days);
        row.pst = PerDayToDollars(row.pst, row.usage.days);
    }
}

void AddCombinedRow(Database &db, const QList<ReportVehicle> &vehicles, ChosenYear year, const Recordset &employee,
                    const ReportCompany &company)
{
    const bool salesperson = CB2Chk(employee.field(QStringLiteral("Salesperson"))) == Qt::Checked;
    BenefitTerms terms;
    terms.aveCostCurr = company.aveCostCurr;
    terms.aveCostPlan = company.aveCostPlan;
    const Currency average = terms.AverageCost(year != ChosenYear::Planning);

    CombinedRow row;
    for (const ReportVehicle &vehicle : vehicles) {
        if (year == ChosenYear::None || !InYearByDates(vehicle, year))
            continue;
        const VehicleYear &figures = FiguresOf(vehicle, year);
        AddDates(row, vehicle);
        AddUsage(row.usage, figures);
        AddCost(row, vehicle, figures.days, salesperson, average);
        ++row.count;
    }
    const ReportVehicle &first = vehicles.first();
    SettleCost(row, first);

    const VehicleYear &u = row.usage;
    const QList<Value> params = {
        Value(company.companyNumber),
        employee.field(QStringLiteral("EmployeeNumber")),
        Value(QStringLiteral("COMBINED VEHICLES")),
        row.count > 0 ? Value(row.earliest) : Value(NoDate()),
        row.count > 0 ? Value(row.latest) : Value(NoDate()),
        Value(first.leased),
        Value(first.costType),
        Value(row.cost),
        Value(row.gst),
        Value(row.pst),
        Value(u.days),
        Value(u.totalKm),
        Value(u.personalKm),
        Value(u.sbcReimb),
        Value(u.opCostReimb),
        Value(u.actualCost),
    };
    // The chosen year's figures go into both years' fields, so whichever year the
    // report reads, it reads the year that was combined.
    db.Execute(QStringLiteral("INSERT INTO CVehicle (CompanyNumber, EmployeeNumber, Description, DateAvailable, "
                              "DateReturned, Leased, CostType, Cost, GST, PST, "
                              "DaysAvailableCur, DaysAvailablePlan, TotalKmCur, TotalKmPlan, "
                              "PersonalKmCur, PersonalKmPlan, SBCReimbCur, SBCReimbPlan, "
                              "OpCostReimbCur, OpCostReimbPlan, ActualCostCur, ActualCostPlan) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?11, ?12, ?12, "
                              "?13, ?13, ?14, ?14, ?15, ?15, ?16, ?16)"),
               params);
}

} // namespace

bool IsCombined(const QList<ReportVehicle> &vehicles, const ReportChoices &choices, std::int16_t &notCombined)
{
    return Guarded(QStringLiteral("PrintReports.IsCombined"), false, [&] {
        if (vehicles.size() < 2)
            return false;
        const ChosenYear year = YearOf(choices);
        const bool firstLeased = vehicles.first().leased;
        for (const ReportVehicle &vehicle : vehicles) {
            if (vehicle.leased == firstLeased)
                continue;
            // A vehicle of the other kind stands in the way only when it is in the year.
            const bool inYear =
                year == ChosenYear::None || (FiguresOf(vehicle, year).days > 0 && InYearByDates(vehicle, year));
            if (inYear) {
                ++notCombined;
                return false;
            }
        }
        return true;
    });
}

std::int16_t CreateCV(Database &db, const ReportChoices &choices, const ReportCompany &company)
{
    std::int16_t notCombined = 0;
    GuardedVoid(QStringLiteral("PrintReports.CreateCV"), [&] {
        MakeWorkTable(db);
        const ChosenYear year = YearOf(choices);
        const QHash<int, QList<ReportVehicle>> vehicles = VehiclesByEmployee(db, company.companyNumber);
        const std::unique_ptr<Recordset> employees =
            db.OpenRecordset(QStringLiteral("SELECT EmployeeNumber, Prov, Department, Salesperson FROM Employee "
                                            "WHERE CompanyNumber=? ORDER BY Name, EmployeeNumber"),
                             RecordsetType::Snapshot, 0, {Value(company.companyNumber)});
        for (FirstRow(*employees); !employees->IsEOF(); employees->MoveNext()) {
            if (Skipped(*employees, choices, company))
                continue;
            const QList<ReportVehicle> own = vehicles.value(CLngX(employees->field(QStringLiteral("EmployeeNumber"))));
            if (choices.combined && !own.isEmpty() && IsCombined(own, choices, notCombined))
                AddCombinedRow(db, own, year, *employees, company);
            else
                CopyVehicles(db, own, year);
        }
    });
    return notCombined;
}
