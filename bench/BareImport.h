/*
 * Reads six dBASE tables whole into memory, builds hash look-ups over them keyed by company,
 * employee, vehicle and year, and then walks companies, their employees and their vehicles in file
 * order. Each row is inserted through one of three prepared statements held by Writer. The rowid
 * of each inserted row becomes the parent number of the rows beneath it, so a company must be
 * inserted before its employees, and an employee before its vehicles. The look-ups hold pointers
 * into the Tables' records, so the Tables must outlive the whole walk. A record missing for a year
 * gives zeros, or days computed from the vehicle's dates.
 */
#pragma once

// The import of the DOS tables done the bare way, as the baseline of bench_import: the
// dBASE files read with shapelib, the texts decoded from CP850 with iconv straight to
// UTF-8, the look-ups answered by hash tables in memory, and the Company, Employee and
// Vehicle rows written by three prepared INSERTs in one transaction. It writes the same
// rows with the same values as the program's import of the generated folder (the
// benchmark compares every table), and nothing more: no progress, no failure handling
// beyond stopping.
#include "DaysAvailable.h"
#include "Value.h"

#include <QDate>
#include <QDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <shapefil.h>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace BareImport {

// A cell of a dBASE record: text (UTF-8), number, or blank.
struct Cell {
    // Starts true, so a field that is blank, starred or not fully parsed stays blank; only Read
    // clears it.
    bool null = true;
    // Set only for N and F fields; it keeps the strtod result even when null stays true.
    double number = 0;
    // Set only for non-numeric fields, already converted from CP850 to UTF-8, with trailing spaces
    // and NULs removed.
    std::string text;
};
using Record = std::vector<Cell>;

// One dBASE file held whole: names lists the field names in file order, and each record has one
// Cell per name at the same position.
struct Table {
    std::vector<std::string> names;
    std::vector<Record> records;
    // Finds a field by name ignoring case, so "Car_DT_R" matches CAR_DT_R; a missing field prints
    // its name and ends the process instead of returning an index.
    int column(const char *name) const
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (strcasecmp(names[i].c_str(), name) == 0)
                return int(i);
        std::fprintf(stderr, "no field %s\n", name);
        std::exit(1);
    }
};

// Reads every live record of a dBASE file, sorting each field into number or text by its native
// type; a file that cannot be opened ends the process.
inline Table Read(const QString &path, iconv_t cp850)
{
    Table table;
    DBFHandle dbf = DBFOpen(path.toLocal8Bit().constData(), "rb");
    if (!dbf) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    const int fields = DBFGetFieldCount(dbf);
    std::vector<int> widths(fields);
    std::vector<bool> numeric(fields);
    for (int f = 0; f < fields; ++f) {
        // One byte beyond shapelib's read length keeps the name terminated.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int decimals = 0;
        DBFGetFieldInfo(dbf, f, name, &widths[f], &decimals);
        const char type = DBFGetNativeFieldType(dbf, f);
        // Only N and F fields are parsed as numbers; every other type, dates and logicals
        // included, is kept as text.
        numeric[f] = type == 'N' || type == 'F';
        table.names.emplace_back(name);
    }
    const int count = DBFGetRecordCount(dbf);
    // Reserves room for every record, deleted ones included.
    table.records.reserve(count);
    // One output buffer shared by every text field of the file; each conversion starts again at
    // its beginning.
    char decoded[1024];
    for (int r = 0; r < count; ++r) {
        const char *tuple = DBFReadTuple(dbf, r);
        // A leading '*' marks a deleted record, which is skipped, so positions in records no
        // longer match record numbers in the file.
        if (tuple[0] == '*')
            continue;
        Record record(fields);
        for (int f = 0; f < fields; ++f) {
            // panFieldOffset gives each field's byte offset in the raw record, so fields are
            // sliced straight from the tuple instead of through shapelib's per-field readers.
            const char *bytes = tuple + dbf->panFieldOffset[f];
            int length = widths[f];
            Cell &cell = record[f];
            if (numeric[f]) {
                // Numbers are padded with spaces, so both ends are trimmed before parsing.
                while (length > 0 && bytes[0] == ' ')
                    ++bytes, --length;
                while (length > 0 && bytes[length - 1] == ' ')
                    --length;
                // A field of only spaces, or one starting with '*', stays blank.
                if (length == 0 || bytes[0] == '*')
                    continue;
                // At most 63 characters are copied into a zeroed buffer so strtod always sees a
                // terminated string.
                char text[64] = {};
                std::memcpy(text, bytes, std::min(length, 63));
                char *end = nullptr;
                cell.number = std::strtod(text, &end);
                // Blank unless strtod used every character: "12.50" gives 12.5, while "1-2" stops
                // at '-' and leaves the cell blank with 1 in number.
                cell.null = *end != '\0';
                continue;
            }
            // Text keeps its leading spaces; only trailing spaces and NULs are removed, and an
            // all-blank field stays null.
            while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\0'))
                --length;
            if (length == 0)
                continue;
            // iconv takes a non-const input pointer, though it only reads through it.
            char *in = const_cast<char *>(bytes);
            std::size_t inLeft = std::size_t(length);
            char *out = decoded;
            std::size_t outLeft = sizeof decoded;
            // iconv moves out forward by each byte it writes, so out - decoded below is the length
            // of the UTF-8 text.
            iconv(cp850, &in, &inLeft, &out, &outLeft);
            cell.text.assign(decoded, std::size_t(out - decoded));
            cell.null = false;
        }
        table.records.push_back(std::move(record));
    }
    DBFClose(dbf);
    return table;
}

// Truncates toward zero: 12.9 gives 12, and -3.7 gives -3.
inline std::int64_t Key(double number)
{
    return std::int64_t(number);
}

// Scales dollars to ten-thousandths and rounds in the current rounding mode: 12.345 gives 123450,
// and 0.00005 gives 0 under the default round-half-to-even.
inline std::int64_t Money(double dollars)
{
    return std::int64_t(std::nearbyint(dollars * 10000.0));
}

// Maps a one-letter code from A to L onto the abbreviation at that position: "C" gives "SK".
// Blank, longer or other text gives the empty string, which is bound as empty text, not NULL.
inline const char *Province(const Cell &letter)
{
    static const char *const codes[] = {"BC", "AB", "SK", "MB", "NT", "ON", "QC", "NB", "PE", "NS", "NF", "YT"};
    if (letter.null || letter.text.size() != 1 || letter.text[0] < 'A' || letter.text[0] > 'L')
        return "";
    return codes[letter.text[0] - 'A'];
}

// Reads yymmdd text, with years under 50 counted in the 2000s: "010315" gives 2001-03-15 and
// "991231" gives 1999-12-31. Month and day are added as offsets from January 1. A blank date
// becomes year 100, which Iso writes as 0100-01-01.
inline QDate Ymd(const Cell &text)
{
    if (text.null)
        return QDate(100, 1, 1);
    // Two characters from `at`; atoi gives 0 when they are not digits.
    auto two = [&](std::size_t at) { return std::atoi(text.text.substr(at, 2).c_str()); };
    const int yy = two(0);
    return QDate(yy < 50 ? 2000 + yy : 1900 + yy, 1, 1).addMonths(two(2) - 1).addDays(two(4) - 1);
}

// Zero-padded year, month and day, so year 100 becomes "0100-01-01" and dates sort correctly as
// text.
inline std::string Iso(QDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// Owns one prepared INSERT: parameters are bound by 1-based position, then run executes it and
// makes it ready for the next row. Any SQLite error ends the process.
class Writer {
  public:
    Writer(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~Writer() { sqlite3_finalize(m_statement); }
    // SQLITE_STATIC means the cell's text must stay alive and unchanged until run; that holds here
    // because the Tables outlive every Writer in Run.
    void text(int at, const Cell &cell)
    {
        if (cell.null)
            sqlite3_bind_null(m_statement, at);
        else
            sqlite3_bind_text(m_statement, at, cell.text.data(), int(cell.text.size()), SQLITE_STATIC);
    }
    // SQLITE_TRANSIENT has SQLite copy the text at once, so a temporary such as Iso(...).c_str()
    // can be bound.
    void text(int at, const char *text) { sqlite3_bind_text(m_statement, at, text, -1, SQLITE_TRANSIENT); }
    void integer(int at, std::int64_t number) { sqlite3_bind_int64(m_statement, at, number); }
    // A whole number from a dBASE number; blank is 0.
    void whole(int at, const Cell &cell) { integer(at, cell.null ? 0 : std::int64_t(std::nearbyint(cell.number))); }
    // Blank money is bound as 0, never NULL; otherwise dollars become ten-thousandths through
    // Money.
    void money(int at, const Cell &cell) { integer(at, cell.null ? 0 : Money(cell.number)); }
    // Steps the INSERT, resets it and gives the new row's rowid. Reset keeps the bindings, and
    // each caller rebinds every parameter for each row.
    std::int64_t run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_statement);
        return sqlite3_last_insert_rowid(m_db);
    }

  private:
    // Marked noreturn so the constructor and run can go on without checking a result.
    [[noreturn]] void fail()
    {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(m_db));
        std::exit(1);
    }
    // Not owned: the caller opens and closes the connection.
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// The records of one key, in file order.
using Index = std::unordered_map<std::int64_t, std::vector<const Record *>>;

// Combines the number and text hashes with the factor 31, for the (number, year) keys of the CM
// and PL look-ups.
struct PairHash {
    std::size_t operator()(const std::pair<std::int64_t, std::string> &k) const
    {
        return std::hash<std::int64_t>()(k.first) * 31 + std::hash<std::string>()(k.second);
    }
};

// The first record of a look-up in file order (emplace keeps the first of a key).
template <class Map, class K> const Record *First(const Map &map, const K &key)
{
    // A missing key gives nullptr, which the callers replace with the shared blank Cell.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// Gives the records of a key, or a shared empty vector when the key is absent, so the loops in Run
// need no check.
inline const std::vector<const Record *> &Of(const Index &index, std::int64_t key)
{
    static const std::vector<const Record *> none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}

// Imports the folder into the open database `db` (already holding the empty tables)
// with this year's and next year's details, real figures for this year.
inline void Run(sqlite3 *db, const QString &folder)
{
    // One converter serves all six reads and is closed once they finish; nothing is converted
    // after that.
    iconv_t cp850 = iconv_open("UTF-8", "CP850");
    const QDir dir(folder);
    // Each table is read whole before any look-up is built over it.
    const Table co = Read(dir.filePath(QStringLiteral("TL_CO.DBF")), cp850);
    const Table cm = Read(dir.filePath(QStringLiteral("TL_CM.DBF")), cp850);
    const Table emp = Read(dir.filePath(QStringLiteral("TL_EMP.DBF")), cp850);
    const Table pl = Read(dir.filePath(QStringLiteral("TL_PL.DBF")), cp850);
    const Table car = Read(dir.filePath(QStringLiteral("TL_CAR.DBF")), cp850);
    const Table an = Read(dir.filePath(QStringLiteral("TL_AN.DBF")), cp850);
    iconv_close(cp850);

    using YearKey = std::pair<std::int64_t, std::string>;
    // Keyed by number and year text; emplace ignores later records of the same key, so the first
    // in file order wins.
    std::unordered_map<YearKey, const Record *, PairHash> cmByCompany, plByEmployee;
    for (const Record &r : cm.records)
        cmByCompany.emplace(YearKey{Key(r[cm.column("CM_NO")].number), r[cm.column("CM_YEAR")].text}, &r);
    for (const Record &r : pl.records)
        plByEmployee.emplace(YearKey{Key(r[pl.column("PL_E_NO")].number), r[pl.column("PL_YEAR")].text}, &r);
    // Each key keeps all its records in file order, which sets the order in which employee and
    // vehicle rows are inserted.
    Index empByCompany, carByEmployee;
    for (const Record &r : emp.records)
        empByCompany[Key(r[emp.column("EMP_C_NO")].number)].push_back(&r);
    for (const Record &r : car.records)
        carByEmployee[Key(r[car.column("CAR_E_NO")].number)].push_back(&r);
    // One detail record per employee, vehicle, year and type; AN_C_NO is matched against the
    // vehicle's CAR_NO.
    struct AnKey {
        std::int64_t employee, vehicle;
        std::string year, type;
        bool operator==(const AnKey &) const = default;
    };
    struct AnHash {
        std::size_t operator()(const AnKey &k) const
        {
            // Year and type are hashed joined, so ("2001", "R") and ("2001R", "") hash alike;
            // equality still compares them apart.
            return (std::hash<std::int64_t>()(k.employee) * 31 + std::hash<std::int64_t>()(k.vehicle)) * 31 +
                   std::hash<std::string>()(k.year + k.type);
        }
    };
    std::unordered_map<AnKey, const Record *, AnHash> details;
    for (const Record &r : an.records)
        details.emplace(AnKey{Key(r[an.column("AN_E_NO")].number), Key(r[an.column("AN_C_NO")].number),
                              r[an.column("AN_YEAR")].text, r[an.column("AN_TYPE")].text},
                        &r);

    // Columns with no source in the DOS tables are written as literal zeros in the SQL.
    Writer company(db, "INSERT INTO Company (FileNumber, Name1, Name2, Address1, Address2, City, Prov, Postal, "
                       "Dealership, PayPeriods, AveCostCurr, AveCostPlan, CurrentEmployeeNumber, "
                       "PayPeriodsToDateCur, PayPeriodsToDatePlan) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,0,0,0)");
    // UseOptionalCalc is always 1 here; CurrentVehicleNumber and MultipleVehicle are always 0.
    Writer employee(db, "INSERT INTO Employee (CompanyNumber, Name, FileNumber, Prov, Salesperson, PayPeriods, "
                        "UseOptionalCalc, PayPeriodsToDateCur, TBIncludedCur, TBIncludedQCur, PayPeriodsToDatePlan, "
                        "TBIncludedPlan, TBIncludedQPlan, CurrentVehicleNumber, MultipleVehicle) "
                        "VALUES (?1,?2,?3,?4,?5,?6,1,?7,?8,?9,?10,?11,?12,0,0)");
    // Parameters 12 to 17 take this year's details and 18 to 23 next year's, both bound by the
    // year lambda.
    Writer vehicle(db, "INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, SerialNumber, DateAvailable, "
                       "DateReturned, Leased, Cost, CostType, PST, GST, DaysAvailableCur, TotalKmCur, PersonalKmCur, "
                       "SBCReimbCur, OpCostReimbCur, ActualCostCur, DaysAvailablePlan, TotalKmPlan, PersonalKmPlan, "
                       "SBCReimbPlan, OpCostReimbPlan, ActualCostPlan) VALUES "
                       "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23)");

    // Field positions are found once before the loops, so a missing field ends the process before
    // any row is written.
    const int coNo = co.column("CO_NO"), coProv = co.column("CO_PROV"), coConc = co.column("CO_CONC");
    const int cmCost = cm.column("CM_COST");
    const int empNo = emp.column("EMP_NO"), empVend = emp.column("EMP_VEND");
    const int plDate = pl.column("PL_DATE"), plIncl = pl.column("PL_INCL"), plInclP = pl.column("PL_INCLP");
    const int carNo = car.column("CAR_NO"), carSta = car.column("CAR_STA");
    const int anDays = an.column("AN_D_AV");
    const int k_co_CO_FILE = co.column("CO_FILE");
    const int k_co_CO_NAME = co.column("CO_NAME");
    const int k_co_CO_CONT = co.column("CO_CONT");
    const int k_co_CO_VIL = co.column("CO_VIL");
    const int k_co_CO_CP = co.column("CO_CP");
    const int k_co_CO_PAIE = co.column("CO_PAIE");
    const int k_emp_EMP_NAME = emp.column("EMP_NAME");
    const int k_emp_EMP_FILE = emp.column("EMP_FILE");
    const int k_emp_EMP_PROV = emp.column("EMP_PROV");
    const int k_emp_EMP_PAIE = emp.column("EMP_PAIE");
    const int k_car_CAR_DT_A = car.column("CAR_DT_A");
    const int k_car_CAR_DT_R = car.column("Car_DT_R");
    const int k_car_CAR_DESC = car.column("CAR_DESC");
    const int k_car_CAR_SN = car.column("CAR_SN");
    const int k_car_CAR_COST = car.column("CAR_COST");
    const int k_car_CAR_TLOC = car.column("CAR_TLOC");
    const int k_car_CAR_TVP = car.column("CAR_TVP");
    const int k_car_CAR_GST = car.column("CAR_GST");
    const int k_an_AN_KMT = an.column("AN_KMT");
    const int k_an_AN_KMP = an.column("AN_KMP");
    const int k_an_AN_R_D = an.column("AN_R_D");
    const int k_an_AN_R_F = an.column("AN_R_F");
    const int k_an_AN_R_FR = an.column("AN_R_FR");
    // A blank cell that stands in for a missing look-up record; whole and money bind it as 0.
    const Cell blank;
    for (const Record &c : co.records) {
        // The DOS company number links employees to their company; the inserted row gets SQLite's
        // own rowid instead.
        const std::int64_t coKey = Key(c[coNo].number);
        company.text(1, c[k_co_CO_FILE]);
        company.text(2, c[k_co_CO_NAME]);
        company.text(3, c[k_co_CO_CONT]);
        company.text(4, c[co.column("CO_ADR1")]);
        company.text(5, c[co.column("CO_ADR2")]);
        company.text(6, c[k_co_CO_VIL]);
        company.text(7, Province(c[coProv]));
        company.text(8, c[k_co_CO_CP]);
        // 1 unless CO_CONC is exactly "N": blank and any other letter, "n" included, give 1.
        company.integer(9, c[coConc].null || c[coConc].text != "N");
        company.whole(10, c[k_co_CO_PAIE]);
        // A company without a CM record for 2001 or 2002 gets 0 for that year's average cost.
        const Record *cost = First(cmByCompany, YearKey{coKey, "2001"});
        const Record *plan = First(cmByCompany, YearKey{coKey, "2002"});
        company.money(11, cost ? (*cost)[cmCost] : blank);
        company.money(12, plan ? (*plan)[cmCost] : blank);
        // The new Company rowid becomes CompanyNumber for this company's employees and vehicles.
        const std::int64_t companyNumber = company.run();

        // An employee whose EMP_C_NO matches no CO_NO is never inserted; vehicles likewise need a
        // matching employee.
        for (const Record *e : Of(empByCompany, coKey)) {
            const std::int64_t eKey = Key((*e)[empNo].number);
            employee.integer(1, companyNumber);
            employee.text(2, (*e)[k_emp_EMP_NAME]);
            employee.text(3, (*e)[k_emp_EMP_FILE]);
            employee.text(4, Province((*e)[k_emp_EMP_PROV]));
            employee.integer(5, (*e)[empVend].null || (*e)[empVend].text != "N");
            employee.whole(6, (*e)[k_emp_EMP_PAIE]);
            // Pay-period figures come from PL for each year; a missing record gives 0 in all three
            // fields.
            const Record *cur = First(plByEmployee, YearKey{eKey, "2001"});
            const Record *next = First(plByEmployee, YearKey{eKey, "2002"});
            employee.whole(7, cur ? (*cur)[plDate] : blank);
            employee.money(8, cur ? (*cur)[plIncl] : blank);
            employee.money(9, cur ? (*cur)[plInclP] : blank);
            employee.whole(10, next ? (*next)[plDate] : blank);
            employee.money(11, next ? (*next)[plIncl] : blank);
            employee.money(12, next ? (*next)[plInclP] : blank);
            const std::int64_t employeeNumber = employee.run();

            for (const Record *v : Of(carByEmployee, eKey)) {
                const QDate available = Ymd((*v)[k_car_CAR_DT_A]);
                const QDate returned = Ymd((*v)[k_car_CAR_DT_R]);
                // Leased only for exactly "L"; this also chooses the CostType below.
                const bool leased = !(*v)[carSta].null && (*v)[carSta].text == "L";
                vehicle.integer(1, companyNumber);
                vehicle.integer(2, employeeNumber);
                vehicle.text(3, (*v)[k_car_CAR_DESC]);
                vehicle.text(4, (*v)[k_car_CAR_SN]);
                vehicle.text(5, Iso(available).c_str());
                vehicle.text(6, Iso(returned).c_str());
                vehicle.integer(7, leased);
                vehicle.money(8, (*v)[k_car_CAR_COST]);
                // Owned vehicles get CostType "C"; leased ones take CAR_TLOC as it is, with a
                // blank becoming NULL.
                if (leased)
                    vehicle.text(9, (*v)[k_car_CAR_TLOC]);
                else
                    vehicle.text(9, "C");
                vehicle.money(10, (*v)[k_car_CAR_TVP]);
                vehicle.money(11, (*v)[k_car_CAR_GST]);
                const std::int64_t vKey = Key((*v)[carNo].number);
                // Binds six parameters from `first`: days available, total km, personal km and
                // three money figures, all from the AN record of this employee, vehicle, year and
                // type.
                auto year = [&](int first, const char *y, const char *type, bool next) {
                    const auto found = details.find(AnKey{eKey, vKey, y, type});
                    const Record *d = found == details.end() ? nullptr : found->second;
                    const Cell &days = d ? (*d)[anDays] : blank;
                    // A missing, blank or zero days figure is computed from the dates, with next
                    // choosing the next-year rule: without a 2002 "P" record, parameter 18 gets
                    // DaysAvailNext(available, returned).
                    if (days.null || days.number == 0)
                        vehicle.integer(first, next ? DaysAvailNext(Value(available), Value(returned))
                                                    : DaysAvailCur(Value(available), Value(returned)));
                    else
                        vehicle.whole(first, days);
                    vehicle.whole(first + 1, d ? (*d)[k_an_AN_KMT] : blank);
                    vehicle.whole(first + 2, d ? (*d)[k_an_AN_KMP] : blank);
                    vehicle.money(first + 3, d ? (*d)[k_an_AN_R_D] : blank);
                    vehicle.money(first + 4, d ? (*d)[k_an_AN_R_F] : blank);
                    vehicle.money(first + 5, d ? (*d)[k_an_AN_R_FR] : blank);
                };
                // Details of type R for 2001 fill parameters 12 to 17; type P for 2002 fills 18 to
                // 23.
                year(12, "2001", "R", false);
                year(18, "2002", "P", true);
                vehicle.run();
            }
        }
    }
}

} // namespace BareImport
