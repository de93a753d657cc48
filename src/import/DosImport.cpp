#include "DosImport.h"

#include <QCoreApplication>

#include "Database.h"
#include "DaysAvailable.h"
#include "DbfTable.h"
#include "EngineError.h"
#include "ErrorHandling.h"
#include "FieldDef.h"
#include "ImportConversions.h"
#include "NullValues.h"
#include "SourceFields.h"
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
// this field leaves it as it was. Returns whether it was set. `position` is the field's
// place in `target`, found once for the run (-1 when it has no such field).
template <class Source>
bool Put(Recordset &target, int position, Source &&source)
{
    try {
        target.setField(position, source());
        return true;
    } catch (const Failure &failure) {
        if (!CostsOneField(failure.number))
            throw;
        return false;
    }
}

// The positions of the named fields in `set`, in the order named; -1 for a field it lacks.
std::vector<int> PositionsOf(const Recordset &set, const QStringList &names)
{
    std::vector<int> positions;
    for (const QString &name : names)
        positions.push_back(set.PositionOf(name));
    return positions;
}

bool IsText(const Value &value, const char *text)
{
    return value.kind() == Value::Kind::Text && value.asText() == QLatin1String(text);
}

// `one` and `many` are the counted texts, with the count as %1; `none`, when given, the
// text for 0 (French counts none in the singular, English in the plural).
QString Counted(qint64 count, const QString &one, const QString &many, const QString &none = QString())
{
    if (count == 0 && !none.isEmpty())
        return none.arg(count);
    return (count == 1 ? one : many).arg(count);
}

// "a", "a and b", "a, b and c".
QString Listed(QStringList items)
{
    const QString last = items.takeLast();
    return items.isEmpty()
               ? last
               : QCoreApplication::translate("Import", "%1 and %2").arg(items.join(QStringLiteral(", ")), last);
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

// The fields the import reads and writes, by their place in the lists beside them.
namespace CoField {
enum { No, File, Name, Cont, Adr1, Adr2, Vil, Prov, Cp, Conc, Paie };
}
const QStringList CoFields = {QStringLiteral("CO_NO"),   QStringLiteral("CO_FILE"), QStringLiteral("CO_NAME"),
                              QStringLiteral("CO_CONT"), QStringLiteral("CO_ADR1"), QStringLiteral("CO_ADR2"),
                              QStringLiteral("CO_VIL"),  QStringLiteral("CO_PROV"), QStringLiteral("CO_CP"),
                              QStringLiteral("CO_CONC"), QStringLiteral("CO_PAIE")};
namespace EmpField {
enum { No, Name, File, Prov, Vend, Paie };
}
const QStringList EmpFields = {QStringLiteral("EMP_NO"),   QStringLiteral("EMP_NAME"), QStringLiteral("EMP_FILE"),
                               QStringLiteral("EMP_PROV"), QStringLiteral("EMP_VEND"), QStringLiteral("EMP_PAIE")};
namespace PlField {
enum { Date, Incl, InclP };
}
const QStringList PlFields = {QStringLiteral("PL_DATE"), QStringLiteral("PL_INCL"), QStringLiteral("PL_INCLP")};
namespace CarField {
enum { No, Desc, Sn, DateAvailable, DateReturned, Sta, Cost, Tloc, Tvp, Gst };
}
const QStringList CarFields = {QStringLiteral("CAR_NO"),   QStringLiteral("CAR_DESC"), QStringLiteral("CAR_SN"),
                               QStringLiteral("CAR_DT_A"), QStringLiteral("Car_DT_R"), QStringLiteral("CAR_STA"),
                               QStringLiteral("CAR_COST"), QStringLiteral("CAR_TLOC"), QStringLiteral("CAR_TVP"),
                               QStringLiteral("CAR_GST")};
// The yearly figures, the days first: the days computed from the dates depend on them.
const QStringList AnFields = {QStringLiteral("AN_D_AV"), QStringLiteral("AN_KMT"), QStringLiteral("AN_KMP"),
                              QStringLiteral("AN_R_D"),  QStringLiteral("AN_R_F"), QStringLiteral("AN_R_FR")};

namespace CompanyField {
enum { FileNumber, Name1, Name2, Address1, Address2, City, Prov, Postal, Dealership, PayPeriods, AveCostCurr, AveCostPlan };
}
const QStringList CompanyFields = {
    QStringLiteral("FileNumber"), QStringLiteral("Name1"),      QStringLiteral("Name2"),
    QStringLiteral("Address1"),   QStringLiteral("Address2"),   QStringLiteral("City"),
    QStringLiteral("Prov"),       QStringLiteral("Postal"),     QStringLiteral("Dealership"),
    QStringLiteral("PayPeriods"), QStringLiteral("AveCostCurr"), QStringLiteral("AveCostPlan")};

namespace EmployeeField {
enum {
    CompanyNumber,
    Name,
    FileNumber,
    Prov,
    Salesperson,
    PayPeriods,
    UseOptionalCalc,
    PayPeriodsToDateCur,
    TBIncludedCur,
    TBIncludedQCur,
    PayPeriodsToDatePlan,
    TBIncludedPlan,
    TBIncludedQPlan
};
}
const QStringList EmployeeFields = {
    QStringLiteral("CompanyNumber"),  QStringLiteral("Name"),           QStringLiteral("FileNumber"),
    QStringLiteral("Prov"),           QStringLiteral("Salesperson"),    QStringLiteral("PayPeriods"),
    QStringLiteral("UseOptionalCalc"), QStringLiteral("PayPeriodsToDateCur"), QStringLiteral("TBIncludedCur"),
    QStringLiteral("TBIncludedQCur"), QStringLiteral("PayPeriodsToDatePlan"), QStringLiteral("TBIncludedPlan"),
    QStringLiteral("TBIncludedQPlan")};

// The yearly fields of each year follow AnFields' order.
namespace VehicleField {
enum {
    CompanyNumber,
    EmployeeNumber,
    Description,
    SerialNumber,
    DateAvailable,
    DateReturned,
    Leased,
    Cost,
    CostType,
    PST,
    GST,
    DaysAvailableCur,
    DaysAvailablePlan = DaysAvailableCur + 6
};
}
const QStringList VehicleFields = {
    QStringLiteral("CompanyNumber"),    QStringLiteral("EmployeeNumber"),  QStringLiteral("Description"),
    QStringLiteral("SerialNumber"),     QStringLiteral("DateAvailable"),   QStringLiteral("DateReturned"),
    QStringLiteral("Leased"),           QStringLiteral("Cost"),            QStringLiteral("CostType"),
    QStringLiteral("PST"),              QStringLiteral("GST"),             QStringLiteral("DaysAvailableCur"),
    QStringLiteral("TotalKmCur"),       QStringLiteral("PersonalKmCur"),   QStringLiteral("SBCReimbCur"),
    QStringLiteral("OpCostReimbCur"),   QStringLiteral("ActualCostCur"),   QStringLiteral("DaysAvailablePlan"),
    QStringLiteral("TotalKmPlan"),      QStringLiteral("PersonalKmPlan"),  QStringLiteral("SBCReimbPlan"),
    QStringLiteral("OpCostReimbPlan"),  QStringLiteral("ActualCostPlan")};

} // namespace

// The import's queries, each prepared once for the run, with the fields read from their rows.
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
    SourceFields coFields{CoFields};
    SourceFields cmFields{{QStringLiteral("cm_cost")}};
    SourceFields empFields{EmpFields};
    SourceFields plFields{PlFields};
    SourceFields carFields{CarFields};
    SourceFields anFields{AnFields};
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
        m_companyFields = PositionsOf(*companies, CompanyFields);
        m_employeeFields = PositionsOf(*m_employees, EmployeeFields);
        m_vehicleFields = PositionsOf(*m_vehicles, VehicleFields);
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
        !Confirm(ImportErrorQuestion(failure), QCoreApplication::translate("Import", "Error in Import.  Continue?")))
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
    if (!layout.sizeMatchesHeader() &&
        !Confirm(RecordCountQuestion(path, layout), QCoreApplication::translate("Import", "Import")))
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
    using namespace CompanyField;
    SourceFields &fields = m_queries->coFields;
    const std::vector<int> &at = m_companyFields;
    Value key;
    Step([&] { key = fields(co, CoField::No); });
    Step([&] { companies.AddNew(); });
    auto copy = [&](int target, int source) { Step([&] { companies.setField(at[target], fields(co, source)); }); };
    copy(FileNumber, CoField::File);
    copy(Name1, CoField::Name);
    copy(Name2, CoField::Cont);
    copy(Address1, CoField::Adr1);
    copy(Address2, CoField::Adr2);
    copy(City, CoField::Vil);
    Step([&] { companies.setField(at[Prov], ConvertProv(fields(co, CoField::Prov))); });
    copy(Postal, CoField::Cp);
    Step([&] { companies.setField(at[Dealership], !IsText(fields.OrNull(co, CoField::Conc), "N")); });
    copy(PayPeriods, CoField::Paie);
    auto averageCost = [&](int target, const char *year) {
        Step([&] {
            SourceRows cm = m_queries->cm.Run({key, Value(QString::fromLatin1(year))});
            if (SourceRows *first = First(cm))
                companies.setField(at[target], m_queries->cmFields(*first, 0));
        });
    };
    averageCost(AveCostCurr, "2001");
    averageCost(AveCostPlan, "2002");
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
    using namespace EmployeeField;
    SourceFields &fields = m_queries->empFields;
    const std::vector<int> &at = m_employeeFields;
    const Value key = fields(emp, EmpField::No);
    employees.AddNew();
    Put(employees, at[CompanyNumber], [&] { return Value(companyNumber); });
    Put(employees, at[Name], [&] { return fields(emp, EmpField::Name); });
    Put(employees, at[FileNumber], [&] { return fields(emp, EmpField::File); });
    Put(employees, at[Prov], [&] { return Value(ConvertProv(fields(emp, EmpField::Prov))); });
    Put(employees, at[Salesperson], [&] { return Value(!IsText(fields.OrNull(emp, EmpField::Vend), "N")); });
    Put(employees, at[PayPeriods], [&] { return fields(emp, EmpField::Paie); });
    Put(employees, at[UseOptionalCalc], [] { return Value(true); });
    SourceFields &pay = m_queries->plFields;
    auto payData = [&](const Value &year, int toDate, int included, int includedQ) {
        SourceRows pl = m_queries->pl.Run({key, year});
        if (SourceRows *first = First(pl)) {
            Put(employees, at[toDate], [&] { return pay(*first, PlField::Date); });
            Put(employees, at[included], [&] { return pay(*first, PlField::Incl); });
            Put(employees, at[includedQ], [&] { return pay(*first, PlField::InclP); });
        }
    };
    static const Value year2001(QStringLiteral("2001"));
    static const Value year2002(QStringLiteral("2002"));
    if (m_options.thisYearDetails)
        payData(year2001, PayPeriodsToDateCur, TBIncludedCur, TBIncludedQCur);
    if (m_options.nextYearDetails)
        payData(year2002, PayPeriodsToDatePlan, TBIncludedPlan, TBIncludedQPlan);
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
    using namespace VehicleField;
    SourceFields &fields = m_queries->carFields;
    const std::vector<int> &at = m_vehicleFields;
    vehicles.AddNew();
    Put(vehicles, at[CompanyNumber], [&] { return Value(companyNumber); });
    Put(vehicles, at[EmployeeNumber], [&] { return Value(employeeNumber); });
    Put(vehicles, at[Description], [&] { return fields(car, CarField::Desc); });
    Put(vehicles, at[SerialNumber], [&] { return fields(car, CarField::Sn); });
    // A date counts for the days below only when it could be set.
    auto date = [&](int target, int source, Value &kept) {
        Value converted;
        if (Put(vehicles, at[target], [&] { return converted = Value(YMD2Date(fields(car, source))); }))
            kept = converted;
    };
    Value available;
    Value returned;
    date(DateAvailable, CarField::DateAvailable, available);
    date(DateReturned, CarField::DateReturned, returned);
    const bool leased = IsText(fields.OrNull(car, CarField::Sta), "L");
    Put(vehicles, at[Leased], [&] { return Value(leased); });
    Put(vehicles, at[Cost], [&] { return fields(car, CarField::Cost); });
    Put(vehicles, at[CostType], [&] { return leased ? fields(car, CarField::Tloc) : Value(QStringLiteral("C")); });
    Put(vehicles, at[PST], [&] { return fields(car, CarField::Tvp); });
    Put(vehicles, at[GST], [&] { return fields(car, CarField::Gst); });

    Value daysCur;
    Value daysPlan;
    SourceFields &figures = m_queries->anFields;
    // The vehicle's fields of one year from `first` in the order of AnFields, the days
    // first, as the days computed from the dates depend on them.
    auto details = [&](const Value &year, const Value &type, int first, Value &days) {
        const Value vehicleKey = fields(car, CarField::No);
        SourceRows an = m_queries->an.Run({employeeKey, vehicleKey, year, type});
        SourceRows *found = First(an);
        if (!found)
            return;
        for (int figure = 0; figure < AnFields.size(); ++figure) {
            const bool put = Put(vehicles, at[first + figure], [&] { return figures(*found, figure); });
            if (put && figure == 0)
                days = figures(*found, figure);
        }
    };
    static const Value year2001(QStringLiteral("2001"));
    static const Value year2002(QStringLiteral("2002"));
    static const Value planned(QStringLiteral("P"));
    static const Value real(QStringLiteral("R"));
    if (m_options.thisYearDetails)
        details(year2001, m_options.planningData ? planned : real, DaysAvailableCur, daysCur);
    if (m_options.nextYearDetails)
        details(year2002, planned, DaysAvailablePlan, daysPlan);
    // Days still 0 (no details, or 0 stored) come from the dates.
    if (daysCur.numberAsDouble() == 0)
        Put(vehicles, at[DaysAvailableCur], [&] { return Value(DaysAvailCur(available, returned)); });
    if (daysPlan.numberAsDouble() == 0)
        Put(vehicles, at[DaysAvailablePlan], [&] { return Value(DaysAvailNext(available, returned)); });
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
        vehicles += int(m_queries->car.Run({m_queries->empFields(emp, EmpField::No)}).RecordCount());
    return vehicles;
}

QString ImportClosingMessage(const ImportCounts &counts)
{
    if (counts.cancelled)
        return QCoreApplication::translate("Import", "Import cancelled");
    QString text = QCoreApplication::translate("Import", "Import complete.");
    QStringList left;
    if (counts.skippedCompanies > 0)
        left.append(Counted(counts.skippedCompanies, QCoreApplication::translate("Import", "%1 company"),
                            QCoreApplication::translate("Import", "%1 companies")));
    if (counts.skippedEmployees > 0)
        left.append(Counted(counts.skippedEmployees, QCoreApplication::translate("Import", "%1 employee"),
                            QCoreApplication::translate("Import", "%1 employees")));
    if (counts.skippedVehicles > 0)
        left.append(Counted(counts.skippedVehicles, QCoreApplication::translate("Import", "%1 vehicle"),
                            QCoreApplication::translate("Import", "%1 vehicles")));
    if (!left.isEmpty()) {
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("Import", "Because of the errors reported, %1 could not be imported.")
                    .arg(Listed(left));
    }
    if (!counts.unreadFiles.isEmpty()) {
        text += QStringLiteral("\n\n") +
                (counts.unreadFiles.size() == 1
                     ? QCoreApplication::translate("Import", "%1 could not be read: nothing was imported from it.")
                     : QCoreApplication::translate("Import", "%1 could not be read: nothing was imported from them."))
                    .arg(Listed(counts.unreadFiles));
    }
    for (const auto &[file, dropped] : counts.controlCharacters) {
        text +=
            QStringLiteral("\n\n") +
            (dropped == 1
                 ? QCoreApplication::translate("Import", "%1 control character was taken out of the texts of %2.")
                 : QCoreApplication::translate("Import", "%1 control characters were taken out of the texts of %2."))
                .arg(QString::number(dropped), file);
    }
    return text;
}

QString ImportErrorQuestion(const Failure &failure)
{
    return QCoreApplication::translate(
               "Import",
               "The following error has occured: \n\n%1 (%2)\n\nYou may ignore the error and continue the import by "
               "clicking 'YES', or stop the import by clicking 'NO'.")
        .arg(failure.description, QString::number(failure.number));
}

QString RecordCountQuestion(const QString &path, const DbfLayout &layout)
{
    const QString complete =
        Counted(layout.completeRecords, QCoreApplication::translate("Import", "%1 complete record"),
                QCoreApplication::translate("Import", "%1 complete records"),
                QCoreApplication::translate("Import", "%1 complete records", "none"));
    const QString held =
        layout.partialRecord ? QCoreApplication::translate("Import", "%1 and part of another").arg(complete) : complete;
    const QString choice = layout.completeRecords == 0
                               ? QCoreApplication::translate("Import", "Click 'YES' to go on without its records")
                               : QCoreApplication::translate("Import", "Click 'YES' to import the %1").arg(complete);
    const QString size =
        layout.longerThanHeader()
            ? QCoreApplication::translate(
                  "Import", "The file %1 is longer than its header says: the header counts %2, the file holds %3.")
            : QCoreApplication::translate(
                  "Import", "The file %1 is shorter than its header says: the header counts %2, the file holds "
                            "%3.");
    return size.arg(QDir::toNativeSeparators(path),
                    Counted(layout.countedRecords, QCoreApplication::translate("Import", "%1 record"),
                            QCoreApplication::translate("Import", "%1 records"),
                            QCoreApplication::translate("Import", "%1 records", "none")),
                    held) +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("Import", "%1, or 'NO' to stop the import without importing anything.")
               .arg(choice);
}
