#include "DosImport.h"

#include "Database.h"
#include "DaysAvailable.h"
#include "DbfTable.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "FieldDef.h"
#include "ImportConversions.h"
#include "NullValues.h"
#include "SourceQuery.h"
#include "SourceSet.h"
#include "SourceTables.h"

#include <QDir>

namespace {

// Failures that cost one field of an employee or a vehicle and nothing more: a null
// where a value is needed, a value too large for its field, a field the table lacks.
bool CostsOneField(int number)
{
    return number == RuntimeError::InvalidUseOfNull || number == EngineError::FieldTooSmall ||
           number == EngineError::ItemNotFound;
}

// Sets one field of the record being added from `source`; a failure that costs only
// this field leaves it as it was. Returns whether it was set. `positions` gives the
// fields' places, found once for the run.
template <class Source>
bool Put(Recordset &target, const QHash<QString, int> &positions, const QString &field, Source &&source)
{
    try {
        const int position = positions.value(field, -1);
        if (position >= 0)
            target.setField(position, source());
        else
            target.setField(field, source());
        return true;
    } catch (const Failure &failure) {
        if (!CostsOneField(failure.number))
            throw;
        return false;
    }
}

QHash<QString, int> PositionsOf(const Recordset &set)
{
    QHash<QString, int> positions;
    const QList<FieldDef> fields = set.Fields();
    for (int i = 0; i < fields.size(); ++i)
        positions.insert(fields[i].name, i);
    return positions;
}

// A source field's value; a field the table lacks reads as null.
Value FieldOrNull(const SourceRows &source, const QString &field)
{
    try {
        return source.field(field);
    } catch (const Failure &failure) {
        if (failure.number != EngineError::ItemNotFound)
            throw;
        return Value();
    }
}

bool IsText(const Value &value, const char *text)
{
    return value.kind() == Value::Kind::Text && value.asText() == QLatin1String(text);
}

QString Counted(qint64 count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

// "a", "a and b", "a, b and c".
QString Listed(QStringList items)
{
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString SourceFileName(const QString &name)
{
    return QStringLiteral("TL_") + name + QStringLiteral(".DBF");
}

// The first record of a look-up, or nullptr when it found none.
SourceRows *First(SourceRows &rows)
{
    return rows.IsEOF() ? nullptr : &rows;
}

} // namespace

// The import's queries, each prepared once for the run.
struct DosImport::Queries {
    Queries(Database &db, SourceSet &sources)
        : co(db, &sources, QStringLiteral("CO")),
          cm(db, &sources, QStringLiteral("CM"), {QStringLiteral("CM_NO"), QStringLiteral("CM_YEAR")}),
          emp(db, &sources, QStringLiteral("EMP"), {QStringLiteral("EMP_C_NO")}),
          pl(db, &sources, QStringLiteral("PL"), {QStringLiteral("PL_E_NO"), QStringLiteral("PL_YEAR")}),
          car(db, &sources, QStringLiteral("CAR"), {QStringLiteral("CAR_E_NO")}),
          an(db, &sources, QStringLiteral("AN"),
             {QStringLiteral("AN_E_NO"), QStringLiteral("AN_C_NO"), QStringLiteral("AN_YEAR"),
              QStringLiteral("AN_TYPE")})
    {
    }
    SourceQuery co, cm, emp, pl, car, an;
};

DosImport::DosImport(Database &db, ImportOptions options, ImportProgress progress)
    : m_db(db), m_options(std::move(options)), m_progress(std::move(progress))
{
}

DosImport::~DosImport() = default;

ImportCounts DosImport::Run()
{
    m_counts = ImportCounts();
    const QStringList names = SourceTableNames();
    bool began = false;
    try {
        // The source tables are loaded inside the run's transaction too, so that their
        // rows go in as one write.
        m_db.BeginTrans(true);
        began = true;
        m_sources = std::make_unique<SourceSet>(m_db);
        for (const QString &name : names) {
            DeleteTableDef(m_db, name);
            AttachTable(name);
        }
        auto companies =
            m_db.OpenRecordset(QStringLiteral("SELECT * FROM Company WHERE CompanyNumber=0"), RecordsetType::Dynaset);
        m_employees =
            m_db.OpenRecordset(QStringLiteral("SELECT * FROM Employee WHERE EmployeeNumber=0"), RecordsetType::Dynaset);
        m_vehicles =
            m_db.OpenRecordset(QStringLiteral("SELECT * FROM Vehicle WHERE VehicleNumber=0"), RecordsetType::Dynaset);
        m_employeeFields = PositionsOf(*m_employees);
        m_vehicleFields = PositionsOf(*m_vehicles);
        m_queries = std::make_unique<Queries>(m_db, *m_sources);
        SourceRows co;
        Step([&] { co = m_queries->co.Run(); });
        const int total = int(co.RecordCount());
        for (int index = 0; !co.IsEOF(); ++index) {
            ImportCompany(co, *companies, index, total);
            co.MoveNext();
        }
        if (m_progress.gauge)
            m_progress.gauge(100);
        m_employees.reset();
        m_vehicles.reset();
        companies.reset();
        m_db.CommitTrans();
        began = false;
    } catch (const Stopped &) {
        m_counts.cancelled = true;
    } catch (const Failure &) {
        // The transaction could not begin or end (another workstation holds the file).
        ErrorMsg(CurrentFailure(), QStringLiteral("Import.ImportDOS"));
        m_counts.cancelled = true;
    }
    m_employees.reset();
    m_vehicles.reset();
    m_queries.reset();
    m_sources.reset();
    if (began)
        IgnoringFailures([&] { m_db.Rollback(); });
    if (m_counts.cancelled) {
        const bool cancelled = true;
        m_counts = ImportCounts();
        m_counts.cancelled = cancelled;
    }
    for (const QString &name : names)
        DeleteTableDef(m_db, name);
    return m_counts;
}

// One step of the run itself: a field not found passes silently; any other failure
// asks whether to go on, and No stops the run. Returns whether the step went through.
bool DosImport::Step(const std::function<void()> &body)
{
    Failure failure(0, QString());
    try {
        body();
        return true;
    } catch (const Failure &raised) {
        failure = raised;
    } catch (const std::exception &) {
        failure = CurrentFailure();
    }
    if (failure.number != EngineError::ItemNotFound &&
        !Confirm(ImportErrorQuestion(failure), QStringLiteral("Error in Import.  Continue?")))
        throw Stopped{};
    return false;
}

// A source table that cannot be read is reported once (its file and what is wrong with
// it); when the user goes on, an empty table stands in for it, so that its look-ups
// find nothing instead of failing again for every record.
void DosImport::AttachTable(const QString &name)
{
    if (Step([&] { ReadTable(name); }))
        return;
    m_counts.unreadFiles.append(SourceFileName(name));
    DeleteTableDef(m_db, name);
    Step([&] { AttachEmptySourceTable(m_db, name); });
}

// Checks the header of the table's file before any of it is loaded. A file longer or
// shorter than its header says asks whether to take the records it holds whole; No
// stops the run.
void DosImport::ReadTable(const QString &name)
{
    const QString path = SourceTablePath(m_options.folder, name);
    const DbfLayout layout = CheckDbfFile(path);
    if (!layout.sizeMatchesHeader() && !Confirm(RecordCountQuestion(path, layout), QStringLiteral("Import")))
        throw Stopped{};
    const int dropped = m_sources->Attach(m_options.folder, name, m_options.codePage);
    if (dropped > 0)
        m_counts.controlCharacters.append({SourceFileName(name), dropped});
}

void DosImport::Tick()
{
    if (++m_ticks % 20 == 0 && m_progress.stopRequested && m_progress.stopRequested())
        throw Stopped{};
}

void DosImport::ImportCompany(SourceRows &co, Recordset &companies, int index, int total)
{
    Tick();
    if (m_progress.gauge && total > 0)
        m_progress.gauge(index * 100 / total);
    Value key;
    Step([&] { key = co.field(QStringLiteral("CO_NO")); });
    Step([&] { companies.AddNew(); });
    auto copy = [&](const char *target, const char *source) {
        Step([&] { companies.setField(QLatin1String(target), co.field(QLatin1String(source))); });
    };
    copy("FileNumber", "CO_FILE");
    copy("Name1", "CO_NAME");
    copy("Name2", "CO_CONT");
    copy("Address1", "CO_ADR1");
    copy("Address2", "CO_ADR2");
    copy("City", "CO_VIL");
    Step([&] { companies.setField(QStringLiteral("Prov"), ConvertProv(co.field(QStringLiteral("CO_PROV")))); });
    copy("Postal", "CO_CP");
    Step([&] {
        companies.setField(QStringLiteral("Dealership"), !IsText(FieldOrNull(co, QStringLiteral("CO_CONC")), "N"));
    });
    copy("PayPeriods", "CO_PAIE");
    auto averageCost = [&](const char *target, const char *year) {
        Step([&] {
            SourceRows cm = m_queries->cm.Run({key, Value(QString::fromLatin1(year))});
            if (SourceRows *first = First(cm))
                companies.setField(QLatin1String(target), first->field(QStringLiteral("cm_cost")));
        });
    };
    averageCost("AveCostCurr", "2001");
    averageCost("AveCostPlan", "2002");
    Step([&] { FixNullFlds(companies); });
    if (!Step([&] { companies.Update(); })) {
        // The company could not be written: its employees would have no company to
        // belong to, so they are left out with their vehicles and counted.
        Step([&] {
            SourceRows emp = m_queries->emp.Run({key});
            m_counts.skippedEmployees += int(emp.RecordCount());
            m_counts.skippedVehicles += VehiclesOfEmployees(emp);
        });
        ++m_counts.skippedCompanies;
        return;
    }
    ++m_counts.companies;
    // A dynaset's record key is the row number, which the engine's numbered field is.
    const int companyNumber = int(companies.LastModified().key);
    SourceRows emp;
    if (Step([&] { emp = m_queries->emp.Run({key}); }))
        ImportEmployee(emp, companyNumber);
}

void DosImport::ImportEmployee(SourceRows &emp, int companyNumber)
{
    bool written = false;
    try {
        for (; !emp.IsEOF(); emp.MoveNext()) {
            written = false;
            AddEmployee(emp, *m_employees, companyNumber, written);
        }
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Import.ImportEmployee"));
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Import.ImportEmployee"));
    } catch (const Stopped &) {
        throw;
    }
    if (emp.IsEOF())
        return;
    // The rest of this company's employees are not imported: say how many.
    IgnoringFailures([&] {
        const qsizetype position = emp.AbsolutePosition();
        const int left = int(emp.RecordCount() - position) - (written ? 1 : 0);
        m_counts.skippedEmployees += left;
        m_counts.skippedVehicles += VehiclesOfEmployees(emp);
    });
}

void DosImport::AddEmployee(SourceRows &emp, Recordset &employees, int companyNumber, bool &written)
{
    Tick();
    const Value key = emp.field(QStringLiteral("EMP_NO"));
    employees.AddNew();
    Put(employees, m_employeeFields, QStringLiteral("CompanyNumber"), [&] { return Value(companyNumber); });
    Put(employees, m_employeeFields, QStringLiteral("Name"), [&] { return emp.field(QStringLiteral("EMP_NAME")); });
    Put(employees, m_employeeFields, QStringLiteral("FileNumber"),
        [&] { return emp.field(QStringLiteral("EMP_FILE")); });
    Put(employees, m_employeeFields, QStringLiteral("Prov"),
        [&] { return Value(ConvertProv(emp.field(QStringLiteral("EMP_PROV")))); });
    Put(employees, m_employeeFields, QStringLiteral("Salesperson"),
        [&] { return Value(!IsText(FieldOrNull(emp, QStringLiteral("EMP_VEND")), "N")); });
    Put(employees, m_employeeFields, QStringLiteral("PayPeriods"),
        [&] { return emp.field(QStringLiteral("EMP_PAIE")); });
    Put(employees, m_employeeFields, QStringLiteral("UseOptionalCalc"), [] { return Value(true); });
    auto payData = [&](const QString &year, const QString &toDate, const QString &included,
                       const QString &includedQ) {
        SourceRows pl = m_queries->pl.Run({key, Value(year)});
        if (SourceRows *first = First(pl)) {
            Put(employees, m_employeeFields, toDate, [&] { return first->field(QStringLiteral("PL_DATE")); });
            Put(employees, m_employeeFields, included, [&] { return first->field(QStringLiteral("PL_INCL")); });
            Put(employees, m_employeeFields, includedQ, [&] { return first->field(QStringLiteral("PL_INCLP")); });
        }
    };
    if (m_options.thisYearDetails)
        payData(QStringLiteral("2001"), QStringLiteral("PayPeriodsToDateCur"), QStringLiteral("TBIncludedCur"),
                QStringLiteral("TBIncludedQCur"));
    if (m_options.nextYearDetails)
        payData(QStringLiteral("2002"), QStringLiteral("PayPeriodsToDatePlan"), QStringLiteral("TBIncludedPlan"),
                QStringLiteral("TBIncludedQPlan"));
    FixNullFlds(employees);
    employees.Update();
    written = true;
    ++m_counts.employees;
    const int employeeNumber = int(employees.LastModified().key);
    SourceRows car = m_queries->car.Run({key});
    ImportVehicle(car, companyNumber, employeeNumber, key);
}

void DosImport::ImportVehicle(SourceRows &car, int companyNumber, int employeeNumber, const Value &employeeKey)
{
    try {
        for (; !car.IsEOF(); car.MoveNext())
            AddVehicle(car, *m_vehicles, companyNumber, employeeNumber, employeeKey);
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Import.ImportVehicle"));
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), QStringLiteral("Import.ImportVehicle"));
    } catch (const Stopped &) {
        throw;
    }
    // The vehicle that failed and the rest of this employee's are not imported.
    IgnoringFailures([&] {
        if (!car.IsEOF())
            m_counts.skippedVehicles += int(car.RecordCount() - car.AbsolutePosition());
    });
}

void DosImport::AddVehicle(SourceRows &car, Recordset &vehicles, int companyNumber, int employeeNumber,
                           const Value &employeeKey)
{
    Tick();
    vehicles.AddNew();
    Put(vehicles, m_vehicleFields, QStringLiteral("CompanyNumber"), [&] { return Value(companyNumber); });
    Put(vehicles, m_vehicleFields, QStringLiteral("EmployeeNumber"), [&] { return Value(employeeNumber); });
    Put(vehicles, m_vehicleFields, QStringLiteral("Description"),
        [&] { return car.field(QStringLiteral("CAR_DESC")); });
    Put(vehicles, m_vehicleFields, QStringLiteral("SerialNumber"), [&] { return car.field(QStringLiteral("CAR_SN")); });
    Value available;
    Value returned;
    if (Put(vehicles, m_vehicleFields, QStringLiteral("DateAvailable"),
            [&] { return Value(YMD2Date(car.field(QStringLiteral("CAR_DT_A")))); }))
        available = Value(YMD2Date(car.field(QStringLiteral("CAR_DT_A"))));
    if (Put(vehicles, m_vehicleFields, QStringLiteral("DateReturned"),
            [&] { return Value(YMD2Date(car.field(QStringLiteral("Car_DT_R")))); }))
        returned = Value(YMD2Date(car.field(QStringLiteral("Car_DT_R"))));
    const bool leased = IsText(FieldOrNull(car, QStringLiteral("CAR_STA")), "L");
    Put(vehicles, m_vehicleFields, QStringLiteral("Leased"), [&] { return Value(leased); });
    Put(vehicles, m_vehicleFields, QStringLiteral("Cost"), [&] { return car.field(QStringLiteral("CAR_COST")); });
    Put(vehicles, m_vehicleFields, QStringLiteral("CostType"),
        [&] { return leased ? car.field(QStringLiteral("CAR_TLOC")) : Value(QStringLiteral("C")); });
    Put(vehicles, m_vehicleFields, QStringLiteral("PST"), [&] { return car.field(QStringLiteral("CAR_TVP")); });
    Put(vehicles, m_vehicleFields, QStringLiteral("GST"), [&] { return car.field(QStringLiteral("CAR_GST")); });

    Value daysCur;
    Value daysPlan;
    // The vehicle's fields of one year and the detail fields they come from; the days
    // come first, as the days computed from the dates depend on them.
    struct Detail {
        QString current;
        QString plan;
        QString source;
    };
    static const Detail yearly[] = {
        {QStringLiteral("DaysAvailableCur"), QStringLiteral("DaysAvailablePlan"), QStringLiteral("AN_D_AV")},
        {QStringLiteral("TotalKmCur"), QStringLiteral("TotalKmPlan"), QStringLiteral("AN_KMT")},
        {QStringLiteral("PersonalKmCur"), QStringLiteral("PersonalKmPlan"), QStringLiteral("AN_KMP")},
        {QStringLiteral("SBCReimbCur"), QStringLiteral("SBCReimbPlan"), QStringLiteral("AN_R_D")},
        {QStringLiteral("OpCostReimbCur"), QStringLiteral("OpCostReimbPlan"), QStringLiteral("AN_R_F")},
        {QStringLiteral("ActualCostCur"), QStringLiteral("ActualCostPlan"), QStringLiteral("AN_R_FR")},
    };
    static const QString year2001 = QStringLiteral("2001");
    static const QString year2002 = QStringLiteral("2002");
    auto details = [&](const QString &year, const QString &type, bool plan, Value &days) {
        const Value vehicleKey = car.field(QStringLiteral("CAR_NO"));
        SourceRows an = m_queries->an.Run({employeeKey, vehicleKey, Value(year), Value(type)});
        SourceRows *first = First(an);
        if (!first)
            return;
        for (const Detail &detail : yearly) {
            const bool put = Put(vehicles, m_vehicleFields, plan ? detail.plan : detail.current,
                                 [&] { return first->field(detail.source); });
            if (put && &detail == &yearly[0])
                days = first->field(detail.source);
        }
    };
    static const QString planned = QStringLiteral("P");
    static const QString real = QStringLiteral("R");
    if (m_options.thisYearDetails)
        details(year2001, m_options.planningData ? planned : real, false, daysCur);
    if (m_options.nextYearDetails)
        details(year2002, planned, true, daysPlan);
    // Days still 0 (no details, or 0 stored) come from the dates.
    if (daysCur.numberAsDouble() == 0)
        Put(vehicles, m_vehicleFields, QStringLiteral("DaysAvailableCur"),
            [&] { return Value(DaysAvailCur(available, returned)); });
    if (daysPlan.numberAsDouble() == 0)
        Put(vehicles, m_vehicleFields, QStringLiteral("DaysAvailablePlan"),
            [&] { return Value(DaysAvailNext(available, returned)); });
    FixNullFlds(vehicles);
    vehicles.Update();
    ++m_counts.vehicles;
}

// The vehicles of the employees from the current one to the last, counted in the
// source tables.
int DosImport::VehiclesOfEmployees(SourceRows &emp)
{
    int vehicles = 0;
    for (; !emp.IsEOF(); emp.MoveNext())
        vehicles += int(m_queries->car.Run({emp.field(QStringLiteral("EMP_NO"))}).RecordCount());
    return vehicles;
}

QString ImportClosingMessage(const ImportCounts &counts)
{
    if (counts.cancelled)
        return QStringLiteral("Import cancelled");
    QString text = QStringLiteral("Import complete.");
    QStringList left;
    if (counts.skippedCompanies > 0)
        left.append(Counted(counts.skippedCompanies, "company", "companies"));
    if (counts.skippedEmployees > 0)
        left.append(Counted(counts.skippedEmployees, "employee", "employees"));
    if (counts.skippedVehicles > 0)
        left.append(Counted(counts.skippedVehicles, "vehicle", "vehicles"));
    if (!left.isEmpty()) {
        text += QStringLiteral("\n\nBecause of the errors reported, ") + Listed(left) +
                QStringLiteral(" could not be imported.");
    }
    if (!counts.unreadFiles.isEmpty()) {
        text += QStringLiteral("\n\n") + Listed(counts.unreadFiles) +
                QLatin1String(counts.unreadFiles.size() == 1 ? " could not be read: nothing was imported from it."
                                                             : " could not be read: nothing was imported from them.");
    }
    for (const auto &[file, dropped] : counts.controlCharacters) {
        text += QStringLiteral("\n\n") + Counted(dropped, "control character was", "control characters were") +
                QStringLiteral(" taken out of the texts of ") + file + QLatin1Char('.');
    }
    return text;
}

QString ImportErrorQuestion(const Failure &failure)
{
    return QStringLiteral("The following error has occured: \n\n") + failure.description + QStringLiteral(" (") +
           QString::number(failure.number) +
           QStringLiteral(")\n\nYou may ignore the error and continue the import by "
                          "clicking 'YES', or stop the import by clicking 'NO'.");
}

QString RecordCountQuestion(const QString &path, const DbfLayout &layout)
{
    QString held = Counted(layout.completeRecords, "complete record", "complete records");
    if (layout.partialRecord)
        held += QStringLiteral(" and part of another");
    const QString choice = layout.completeRecords == 0
                               ? QStringLiteral("Click 'YES' to go on without its records")
                               : QStringLiteral("Click 'YES' to import the ") +
                                     Counted(layout.completeRecords, "complete record", "complete records");
    return QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
           QLatin1String(layout.longerThanHeader() ? " is longer" : " is shorter") +
           QStringLiteral(" than its header says: the header counts ") +
           Counted(layout.countedRecords, "record", "records") + QStringLiteral(", the file holds ") + held +
           QStringLiteral(".\n\n") + choice +
           QStringLiteral(", or 'NO' to stop the import without importing anything.");
}
