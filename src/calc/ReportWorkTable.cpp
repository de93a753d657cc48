#include "ReportWorkTable.h"

#include "Database.h"
#include "DaysAvailable.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "Functions.h"
#include "Recordset.h"
#include "SqlText.h"
#include "TblSetup.h"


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

// Dropped and made again, empty: a temporary table of this connection only. Returns
// the statement that copies one vehicle into it, field by field.
QString MakeWorkTable(Database &db)
{
    try {
        db.DeleteTempTableDef(WorkTable);
    } catch (const Failure &failure) {
        if (failure.number != EngineError::ItemNotFound)
            ErrorMsg(failure, QStringLiteral("PrintReports.CreateCV"));
    }
    const TableDef definition = DefinedTable(WorkTable);
    db.AppendTempTableDef(definition);
    db.LightenTempTables();
    QStringList fields;
    for (const FieldDef &field : definition.fields)
        fields << QuoteName(field.name);
    const QString list = fields.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO CVehicle (%1) SELECT %1 FROM Vehicle WHERE VehicleNumber = ?1").arg(list);
}

// The company's employees that have vehicles, in the order of their names, each with
// its vehicles in vehicle order: one read of each table, so the rebuild takes time in
// proportion to the vehicles, and a large company's rows wait in the engine's
// temporary table rather than in memory.
std::unique_ptr<Recordset> EmployeeVehicles(Database &db, int companyNumber)
{
    return db.OpenRecordset(
        QStringLiteral("SELECT Employee.EmployeeNumber, Employee.Prov, Employee.Department, "
                       "Employee.Salesperson, Vehicle.* FROM Vehicle INNER JOIN Employee ON "
                       "Employee.EmployeeNumber = Vehicle.EmployeeNumber WHERE Vehicle.CompanyNumber=? AND "
                       "Employee.CompanyNumber=? ORDER BY Employee.Name, Employee.EmployeeNumber, "
                       "Vehicle.VehicleNumber"),
        RecordsetType::Snapshot, 0, {Value(companyNumber), Value(companyNumber)});
}

// The employee of a row of EmployeeVehicles, and where its fields stand.
struct RowEmployee {
    Value number;
    QString prov;
    QString department;
    bool salesperson = false;
};

struct EmployeeFields {
    explicit EmployeeFields(const Recordset &set)
        : number(set.PositionOf(QStringLiteral("Employee.EmployeeNumber"))),
          prov(set.PositionOf(QStringLiteral("Employee.Prov"))),
          department(set.PositionOf(QStringLiteral("Employee.Department"))),
          salesperson(set.PositionOf(QStringLiteral("Employee.Salesperson")))
    {
    }
    RowEmployee Read(const Recordset &set) const
    {
        return RowEmployee{set.field(number), CStrX(set.field(prov)), CStrX(set.field(department)),
                           CB2Chk(set.field(salesperson)) == Qt::Checked};
    }
    int number, prov, department, salesperson;
};

bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The employees the choices leave out.
bool Skipped(const RowEmployee &employee, const ReportChoices &choices, const ReportCompany &company)
{
    if (choices.Single())
        return CLngX(employee.number) != company.currentEmployeeNumber;
    if (choices.provinceSelected && !SameText(employee.prov, choices.province))
        return true;
    return choices.departmentEntered && !SameText(employee.department.trimmed(), choices.department.trimmed());
}

void CopyVehicles(Database &db, const QString &copy, const QList<ReportVehicle> &vehicles, ChosenYear year)
{
    for (const ReportVehicle &vehicle : vehicles) {
        if (InYearByDates(vehicle, year))
            db.ExecuteRepeated(copy, {Value(vehicle.vehicleNumber)});
    }
}

void AddCombinedRow(Database &db, const QList<ReportVehicle> &vehicles, ChosenYear year, const RowEmployee &employee,
                    const ReportCompany &company)
{
    const bool salesperson = employee.salesperson;
    BenefitTerms terms;
    terms.aveCostCurr = company.aveCostCurr;
    terms.aveCostPlan = company.aveCostPlan;
    const Currency average = terms.AverageCost(year != ChosenYear::Planning);

    // Nothing is taken when no year is chosen: the row then has no day.
    const QList<ReportVehicle> taken =
        year == ChosenYear::None ? QList<ReportVehicle>() : VehiclesInYear(vehicles, year == ChosenYear::Current);
    const ReportVehicle &first = vehicles.first();
    const CombinedVehicles row = CombineVehicles(taken, first, year != ChosenYear::Planning, salesperson, average);

    const VehicleYear &u = row.usage;
    const QList<Value> params = {
        Value(company.companyNumber),
        employee.number,
        Value(QStringLiteral("COMBINED VEHICLES")),
        Value(row.earliest),
        Value(row.latest),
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
    db.ExecuteRepeated(
        QStringLiteral("INSERT INTO CVehicle (CompanyNumber, EmployeeNumber, Description, DateAvailable, "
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
        const QString copy = MakeWorkTable(db);
        const ChosenYear year = YearOf(choices);
        // One read of the file for the whole rebuild, rather than one for each row
        // copied; the rows added so far stay when it fails.
        db.BeginTrans();
        try {
            const std::unique_ptr<Recordset> rows = EmployeeVehicles(db, company.companyNumber);
            const EmployeeFields employeeFields(*rows);
            const ReportVehicleFields vehicleFields(*rows);
            RowEmployee employee;
            QList<ReportVehicle> own;
            const auto finish = [&] {
                if (own.isEmpty() || Skipped(employee, choices, company))
                    return;
                if (choices.combined && IsCombined(own, choices, notCombined))
                    AddCombinedRow(db, own, year, employee, company);
                else
                    CopyVehicles(db, copy, own, year);
            };
            for (FirstRow(*rows); !rows->IsEOF(); rows->MoveNext()) {
                const Value number = rows->field(employeeFields.number);
                if (own.isEmpty() || !(number == employee.number)) {
                    finish();
                    own.clear();
                    employee = employeeFields.Read(*rows);
                }
                own.append(ReadReportVehicle(*rows, vehicleFields));
            }
            finish();
        } catch (...) {
            db.CommitTrans();
            throw;
        }
        db.CommitTrans();
    });
    return notCombined;
}
