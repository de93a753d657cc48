// What a save of the Employee and Vehicle screens stores, without a window: the entries
// as the boxes hold them go through the plain write functions into a real database
// (a file, and a year on the server), and a fresh query reads back what is stored.
#include "Database.h"
#include "DbState.h"
#include "EmployeeLogic.h"
#include "EngineError.h"
#include "EngineTestSupport.h"
#include "Failure.h"
#include "Functions.h"
#include "ProgramState.h"
#include "Recordset.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"
#include "VehicleLogic.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <utility>

using Fields = QList<std::pair<QString, Value>>;

// These declarations let QTest::addColumn and QFETCH carry EmployeeEntries, VehicleEntries and
// Fields lists as data-driven test columns.
Q_DECLARE_METATYPE(EmployeeEntries)
Q_DECLARE_METATYPE(VehicleEntries)
Q_DECLARE_METATYPE(Fields)

namespace {

// A value with its kind, as a failed comparison shows it.
QString Shown(const Value &value)
{
    // Each kind gets its own label, so two values with the same figures but different kinds, such
    // as Integer 26 and Long 26, still read differently in a failure message.
    switch (value.kind()) {
    case Value::Kind::Null: return QStringLiteral("null");
    case Value::Kind::Bool: return value.asBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case Value::Kind::Integer: return QStringLiteral("Integer %1").arg(value.asInteger());
    case Value::Kind::Long: return QStringLiteral("Long %1").arg(value.asLong());
    case Value::Kind::Money: return QStringLiteral("Currency ") + value.asMoney().toPlainString();
    case Value::Kind::Double: return QStringLiteral("Double %1").arg(value.asDouble());
    case Value::Kind::Date: return QStringLiteral("Date ") + value.asDate().toString(Qt::ISODate);
    case Value::Kind::Text: return QStringLiteral("Text \"%1\"").arg(value.asText());
    }
    // Reached only for a kind the switch does not list, and gives an empty string.
    return QString();
}

// Expected amounts are written in plain form, digits with a dot such as "1500.50", unlike the
// typed entries, which carry grouping commas, spaces or symbols.
Value Money(const char *plain)
{
    return Value(Currency::fromPlainString(QString::fromLatin1(plain)));
}

// Narrowing to std::int16_t picks the 16-bit constructor, so the value's kind is Integer, unlike
// Value(int), which the distance fields use.
Value Integer(int number)
{
    return Value(std::int16_t(number));
}

// The record's stored fields, read afresh from the file.
Value Stored(const QString &table, const QString &key, int number, const QString &field)
{
    // Builds a query such as "SELECT Name FROM Employee WHERE EmployeeNumber = 5" and opens a new
    // snapshot for each field, so it reads the file rather than the test's open dynasets.
    auto rows = AppDb().OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(field, table, key).arg(number), RecordsetType::Snapshot);
    // If the key matches no row or several rows, a text marker comes back instead, and the
    // comparison fails showing "<no record>".
    return rows->RecordCount() == 1 ? rows->field(0) : Value(QStringLiteral("<no record>"));
}

void CompareStored(const QString &table, const QString &key, int number, const Fields &expected)
{
    // QVERIFY2 returns from this helper at the first field that differs, naming the field, the
    // stored value and the expected value; the calling test goes on but is already marked failed.
    for (const auto &[field, value] : expected) {
        const Value stored = Stored(table, key, number, field);
        QVERIFY2(stored == value,
                 qPrintable(QStringLiteral("%1: stored %2, expected %3").arg(field, Shown(stored), Shown(value))));
    }
}

// Entries as the boxes would hold them: numbers as text with grouping commas, for example
// "1,500.50", which TypicalEmployeeStored expects as Currency 1500.50.
EmployeeEntries TypicalEmployee()
{
    EmployeeEntries typed;
    typed.fileNumber = QStringLiteral("E-1042");
    typed.name = QStringLiteral("Pat Smith");
    typed.payPeriods = QStringLiteral("26");
    typed.department = QStringLiteral("SALES");
    typed.prov = QStringLiteral("QC");
    typed.salesperson = true;
    typed.useOptionalCalc = false;
    typed.multipleVehicle = true;
    typed.payPeriodsToDateCur = QStringLiteral("12");
    typed.payPeriodsToDatePlan = QStringLiteral("3");
    typed.tbIncludedCur = QStringLiteral("1,500.50");
    typed.tbIncludedQCur = QStringLiteral("1,612.25");
    typed.tbIncludedPlan = QStringLiteral("300");
    typed.tbIncludedQPlan = QStringLiteral("310.75");
    return typed;
}

Fields TypicalEmployeeStored()
{
    // The text and bool literals become Values by conversion, and fields are compared in the order
    // listed here.
    return {{"FileNumber", "E-1042"},
            {"Name", "Pat Smith"},
            {"PayPeriods", Integer(26)},
            {"Department", "SALES"},
            {"Prov", "QC"},
            {"Salesperson", true},
            {"UseOptionalCalc", false},
            {"MultipleVehicle", true},
            {"PayPeriodsToDateCur", Integer(12)},
            {"PayPeriodsToDatePlan", Integer(3)},
            {"TBIncludedCur", Money("1500.50")},
            {"TBIncludedQCur", Money("1612.25")},
            {"TBIncludedPlan", Money("300")},
            {"TBIncludedQPlan", Money("310.75")}};
}

// What a blank box stores in place of each value: no text, no date, no, 0.
Fields Emptied(Fields fields)
{
    // Each value is replaced by the empty value of its own kind: Money("1500.50") becomes
    // Money("0"), "SALES" becomes an empty text, true becomes false. A null or any unlisted kind
    // stays as it is.
    for (auto &[field, value] : fields) {
        switch (value.kind()) {
        case Value::Kind::Bool: value = false; break;
        case Value::Kind::Integer: value = Integer(0); break;
        case Value::Kind::Long: value = Value(0); break;
        case Value::Kind::Money: value = Money("0"); break;
        case Value::Kind::Date: value = NoDate(); break;
        case Value::Kind::Text: value = QString(); break;
        default: break;
        }
    }
    return fields;
}

// Replaces the expected values of the fields named.
Fields With(Fields fields, const QList<std::pair<QString, Value>> &changes)
{
    // Every entry with the changed name is replaced; a name that is not in the list is ignored
    // rather than appended.
    for (const auto &[field, value] : changes) {
        for (auto &entry : fields) {
            if (entry.first == field)
                entry.second = value;
        }
    }
    return fields;
}

// The six cur and plan entries are, in order, days available, total km, personal km, SBC
// reimbursement, operating cost reimbursement and actual cost. The blank fourth plan entry is
// expected to be stored as Money 0.
VehicleEntries TypicalVehicle()
{
    VehicleEntries typed;
    typed.description = QStringLiteral("Ford Taurus SE");
    typed.serialNumber = QStringLiteral("1FAFP53U21A123456");
    typed.dateAvailable = QStringLiteral("15-Jan-2001");
    typed.dateReturned = QString();
    typed.cost = QStringLiteral("26,000.50");
    typed.pst = QStringLiteral("2,080");
    typed.gst = QStringLiteral("1,820.04");
    typed.cur = {QStringLiteral("350"),      QStringLiteral("30,000"), QStringLiteral("12,500"),
                 QStringLiteral("1,200.50"), QStringLiteral("300"),    QStringLiteral("0")};
    typed.plan = {QStringLiteral("365"),    QStringLiteral("25,000"), QStringLiteral("10,001"), QString(),
                  QStringLiteral("150.25"), QStringLiteral("4,000")};
    return typed;
}

// The blank DateReturned is expected as NoDate(), and an unleased vehicle as CostType "C".
Fields TypicalVehicleStored()
{
    return {{"Description", "Ford Taurus SE"},
            {"SerialNumber", "1FAFP53U21A123456"},
            {"DateAvailable", QDate(2001, 1, 15)},
            {"DateReturned", NoDate()},
            {"Leased", false},
            {"CostType", "C"},
            {"Cost", Money("26000.50")},
            {"PST", Money("2080")},
            {"GST", Money("1820.04")},
            {"DaysAvailableCur", Integer(350)},
            {"TotalKmCur", Value(30000)},
            {"PersonalKmCur", Value(12500)},
            {"SBCReimbCur", Money("1200.50")},
            {"OpCostReimbCur", Money("300")},
            {"ActualCostCur", Money("0")},
            {"DaysAvailablePlan", Integer(365)},
            {"TotalKmPlan", Value(25000)},
            {"PersonalKmPlan", Value(10001)},
            {"SBCReimbPlan", Money("0")},
            {"OpCostReimbPlan", Money("150.25")},
            {"ActualCostPlan", Money("4000")}};
}

} // namespace

// One temporary folder holds the settings and every database the tests create; it is removed with
// the test object.
class TestSaveEntries : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Counts the databases created, so that each test and data row gets a file name of its own:
    // save1, save2, and so on.
    int m_databases = 0;
    // Any box the tests do not expect (a conversion's failure) stops them with its text.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    // init leaves these sets on the test's employee and vehicle; the write functions are given
    // them and write into their current records.
    std::unique_ptr<Recordset> m_employees;
    std::unique_ptr<Recordset> m_vehicles;
    // Key numbers of the records init creates, used by Stored to read those records back.
    int m_employee = 0;
    int m_vehicle = 0;

    // Builds texts at and just past the field limits; for example, Repeated('9', 15) gives fifteen
    // nines.
    static QString Repeated(QChar c, int count) { return QString(count, c); }

  private slots:
    // Global data rows, one per engine: every test runs once for each row, and init reads that
    // row's engine with QFETCH_GLOBAL.
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    void initTestCase()
    {
        // The settings folder and the home variable both point inside the temporary folder before
        // InitProgramState is called.
        QVERIFY(m_home.isValid());
        SetSettingsFolder(m_home.filePath(QStringLiteral("settings")));
        qputenv("TOLVANE_HOME", m_home.path().toUtf8());
        InitProgramState();
        // The scripted prompts live for the whole run; cleanup fails a test if any text was shown.
        m_prompts = std::make_unique<ScriptedPrompts>();
    }

    // A new file holding a company, its employee "Pat Smith" and the employee's vehicles
    // "Spare car" and "Old car"; the employee and "Old car" are current in their sets.
    void init()
    {
        // The locale is reset to en_US for each test, because data rows switch it to fr_CA.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Closes whatever database is open before a new one is assigned to AppDatabase.
        CloseAppDatabase();
        QFETCH_GLOBAL(QString, engine);
        // ++m_databases makes the location differ for every test and data row, so no test sees
        // another's records.
        AppDatabase = Database::Create(
            EngineTest::FreshLocation(engine, m_home, QStringLiteral("save%1").arg(++m_databases)));
        TblSetupAll();
        auto companies = AppDb().OpenRecordset(QStringLiteral("Company"), RecordsetType::Dynaset);
        companies->AddNew();
        companies->setField(QStringLiteral("Name1"), QStringLiteral("Acme Leasing"));
        companies->Update();
        // After Update, the set is moved onto the row just added, so field("CompanyNumber") reads
        // the number the new company received.
        companies->SetBookmark(companies->LastModified());
        const Value company = companies->field(QStringLiteral("CompanyNumber"));

        m_employees = AppDb().OpenRecordset(QStringLiteral("Employee"), RecordsetType::Dynaset);
        m_employees->AddNew();
        m_employees->setField(QStringLiteral("CompanyNumber"), company);
        m_employees->setField(QStringLiteral("Name"), QStringLiteral("Pat Smith"));
        // A nonzero starting amount of 75 lets the tests tell a failed write, which leaves 75,
        // from a later write, which replaces it with 0.
        m_employees->setField(QStringLiteral("TBIncludedCur"), Currency::fromInt(75));
        m_employees->Update();
        m_employees->SetBookmark(m_employees->LastModified());
        // Kept as an int to build the WHERE clause in Stored and to compare with what the write
        // functions return.
        m_employee = CLngX(m_employees->field(QStringLiteral("EmployeeNumber")));

        m_vehicles = AppDb().OpenRecordset(QStringLiteral("Vehicle"), RecordsetType::Dynaset);
        // The vehicle written is the second, so that its number is not the employee's.
        for (const char *description : {"Spare car", "Old car"}) {
            // Each pass ends with the set on the row just added, so after the loop the set is on
            // "Old car". Both vehicles belong to Pat Smith and cost 9000.
            m_vehicles->AddNew();
            m_vehicles->setField(QStringLiteral("CompanyNumber"), company);
            m_vehicles->setField(QStringLiteral("EmployeeNumber"), m_employee);
            m_vehicles->setField(QStringLiteral("Description"), QString::fromLatin1(description));
            m_vehicles->setField(QStringLiteral("Cost"), Currency::fromInt(9000));
            m_vehicles->Update();
            m_vehicles->SetBookmark(m_vehicles->LastModified());
        }
        // Read while the set is on the second vehicle, so this is the number of "Old car".
        m_vehicle = CLngX(m_vehicles->field(QStringLiteral("VehicleNumber")));
        // If the two numbers were equal, the later checks of WriteVehicle's result and of
        // CurrentVehicleNumber could not tell a vehicle number from an employee number.
        QVERIFY(m_vehicle != m_employee);
    }

    void cleanup()
    {
        // A save that raised any box fails here. The recordsets are released before the database
        // they were opened on is closed.
        QCOMPARE(m_prompts->texts(), QStringList());
        m_vehicles.reset();
        m_employees.reset();
        CloseAppDatabase();
    }

    void cleanupTestCase()
    {
        // Restores en_US after the last French data row.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_prompts.reset();
    }

    void employeeIsStoredAsTyped_data()
    {
        // Each row gives the locale name passed to QLocale, the typed entries, and the fields
        // expected in the file.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<EmployeeEntries>("typed");
        QTest::addColumn<Fields>("stored");
        const QString english = QStringLiteral("en_US");

        QTest::newRow("every field its own value") << english << TypicalEmployee() << TypicalEmployeeStored();

        EmployeeEntries blank;
        blank.name = QStringLiteral("Lee");
        // Only the name is typed, so every other field must be emptied; TBIncludedCur, for
        // example, goes from init's 75 to 0.
        QTest::newRow("blank boxes store nothing and 0")
            << english << blank << With(Emptied(TypicalEmployeeStored()), {{"Name", "Lee"}});

        EmployeeEntries notNumbers = TypicalEmployee();
        // "twelve" and "n/a" are stored as 0 without a box, since cleanup fails the test if any
        // prompt text was shown.
        notNumbers.payPeriods = QStringLiteral("twelve");
        notNumbers.tbIncludedCur = QStringLiteral("n/a");
        QTest::newRow("text that is no number stores 0")
            << english << notNumbers
            << With(TypicalEmployeeStored(), {{"PayPeriods", Integer(0)}, {"TBIncludedCur", Money("0")}});

        // Fifteen, thirty and six characters are the lengths that still fit; the failing test uses
        // one more. Parentheses mark a negative amount, and a leading "$" is accepted.
        EmployeeEntries longest = TypicalEmployee();
        longest.fileNumber = Repeated(QLatin1Char('9'), 15);
        longest.name = Repeated(QLatin1Char('W'), 30);
        longest.department = QStringLiteral("ABCDEF");
        longest.tbIncludedCur = QStringLiteral("999,999,999.99");
        longest.tbIncludedQPlan = QStringLiteral("(999,999,999.99)");
        longest.tbIncludedPlan = QStringLiteral("$0.01");
        QTest::newRow("longest texts, largest and smallest amounts")
            << english << longest
            << With(TypicalEmployeeStored(), {{"FileNumber", Repeated(QLatin1Char('9'), 15)},
                                              {"Name", Repeated(QLatin1Char('W'), 30)},
                                              {"Department", "ABCDEF"},
                                              {"TBIncludedCur", Money("999999999.99")},
                                              {"TBIncludedQPlan", Money("-999999999.99")},
                                              {"TBIncludedPlan", Money("0.01")}});

        EmployeeEntries halves = TypicalEmployee();
        // Ties round to the even neighbour: 26.5 gives 26, 12.5 gives 12, and 3.5 gives 4.
        halves.payPeriods = QStringLiteral("26.5");
        halves.payPeriodsToDateCur = QStringLiteral("12.5");
        halves.payPeriodsToDatePlan = QStringLiteral("3.5");
        QTest::newRow("pay periods round halves to even")
            << english << halves
            << With(TypicalEmployeeStored(), {{"PayPeriods", Integer(26)},
                                              {"PayPeriodsToDateCur", Integer(12)},
                                              {"PayPeriodsToDatePlan", Integer(4)}});

        EmployeeEntries french = TypicalEmployee();
        // Under fr_CA, a space or no-break space groups digits, a comma marks the decimals and "$"
        // may trail, so these store the same amounts as the English entries; the parentheses make
        // 310.75 negative.
        french.tbIncludedCur = QStringLiteral("1 500,50");
        french.tbIncludedQCur = QStringLiteral("1\u00a0612,25");
        french.tbIncludedPlan = QStringLiteral("300,00 $");
        french.tbIncludedQPlan = QStringLiteral("(310,75)");
        QTest::newRow("French Canada's decimal comma")
            << QStringLiteral("fr_CA") << french
            << With(TypicalEmployeeStored(), {{"TBIncludedQPlan", Money("-310.75")}});
    }
    void employeeIsStoredAsTyped()
    {
        QFETCH(QString, locale);
        QFETCH(EmployeeEntries, typed);
        QFETCH(Fields, stored);
        // WriteEmployee is expected to parse under the default locale, so it is set before the
        // write.
        QLocale::setDefault(QLocale(locale));
        // Writes into the current record of m_employees, the employee init created.
        WriteEmployee(*m_employees, typed);
        CompareStored(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), m_employee, stored);
        // After the write, no edit is left pending and the set is still on the same employee.
        QCOMPARE(m_employees->EditMode(), int(Recordset::EditNone));
        QCOMPARE(CLngX(m_employees->field(QStringLiteral("EmployeeNumber"))), m_employee);
    }

    // A text longer than its field stops the write: nothing of it is stored, and nothing
    // stays pending for the next write to carry into the record.
    void employeeThatDoesNotFitIsNotWritten_data()
    {
        // The field column names which entry receives the text, each one character longer than its
        // longest stored row above.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("file number of 16") << QStringLiteral("FileNumber") << Repeated(QLatin1Char('9'), 16);
        QTest::newRow("name of 31") << QStringLiteral("Name") << Repeated(QLatin1Char('W'), 31);
        QTest::newRow("department of 7") << QStringLiteral("Department") << QStringLiteral("ABCDEFG");
    }
    void employeeThatDoesNotFitIsNotWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        EmployeeEntries typed = TypicalEmployee();
        // Only the field named by the row is over-long; all other entries stay typical.
        if (field == QLatin1String("FileNumber"))
            typed.fileNumber = text;
        else if (field == QLatin1String("Name"))
            typed.name = text;
        else
            typed.department = text;
        // QFAIL runs only if WriteEmployee returns; the expected path leaves by a Failure carrying
        // FieldTooSmall, and any other exception is not caught here.
        try {
            WriteEmployee(*m_employees, typed);
            QFAIL("The write did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, EngineError::FieldTooSmall);
        }
        // The record still holds exactly what init stored: an empty FileNumber and an amount of
        // 75, so none of the typical entries reached the file.
        QCOMPARE(m_employees->EditMode(), int(Recordset::EditNone));
        const Fields asBefore{{"Name", "Pat Smith"}, {"FileNumber", ""}, {"TBIncludedCur", Money("75")}};
        CompareStored(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), m_employee, asBefore);

        // The next save writes what it is given, and only that.
        EmployeeEntries next;
        // Only the name is set, so an empty Department and an amount of 0 show that nothing from
        // the failed write, such as "SALES", came along.
        next.name = QStringLiteral("Lee");
        WriteEmployee(*m_employees, next);
        CompareStored(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), m_employee,
                      {{"Name", "Lee"}, {"FileNumber", ""}, {"Department", ""}, {"TBIncludedCur", Money("0")}});
    }

    // The columns are the same as for the employee rows: locale, typed entries and expected
    // fields.
    void vehicleIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<VehicleEntries>("typed");
        QTest::addColumn<Fields>("stored");
        const QString english = QStringLiteral("en_US");

        QTest::newRow("owned, every field its own value") << english << TypicalVehicle() << TypicalVehicleStored();

        VehicleEntries monthly = TypicalVehicle();
        // Leased with the monthly choice stores CostType "M", leased without it stores "P", and
        // unleased stores "C" whatever monthlyPayment holds, as the stale row shows.
        monthly.leased = true;
        monthly.monthlyPayment = true;
        monthly.dateReturned = QStringLiteral("30-Jun-2002");
        QTest::newRow("leased with a monthly payment")
            << english << monthly
            << With(TypicalVehicleStored(),
                    {{"Leased", true}, {"CostType", "M"}, {"DateReturned", QDate(2002, 6, 30)}});

        VehicleEntries period = TypicalVehicle();
        period.leased = true;
        QTest::newRow("leased with a period payment")
            << english << period << With(TypicalVehicleStored(), {{"Leased", true}, {"CostType", "P"}});

        VehicleEntries stale = TypicalVehicle();
        // The monthly choice is set but leased is not, so the stored fields match the typical
        // owned vehicle.
        stale.monthlyPayment = true;
        QTest::newRow("owned, the monthly choice left from a lease") << english << stale << TypicalVehicleStored();

        VehicleEntries blank;
        blank.description = QStringLiteral("X");
        // Emptied would turn CostType "C" into an empty text, but an unleased vehicle stores "C",
        // so it is put back.
        const Fields blankStored = With(Emptied(TypicalVehicleStored()), {{"Description", "X"}, {"CostType", "C"}});
        QTest::newRow("blank boxes store no date, nothing and 0") << english << blank << blankStored;

        // Forty and twenty characters are the lengths that still fit; 999,999 km goes into the
        // Long distance fields.
        VehicleEntries largest = TypicalVehicle();
        largest.description = Repeated(QLatin1Char('W'), 40);
        largest.serialNumber = Repeated(QLatin1Char('Z'), 20);
        largest.cost = QStringLiteral("999,999,999.99");
        largest.cur.totalKm = QStringLiteral("999,999");
        largest.cur.personalKm = QStringLiteral("999,999");
        largest.plan.actualCost = QStringLiteral("$999,999,999.99");
        largest.gst = QStringLiteral("0.01");
        QTest::newRow("longest texts, largest amounts and distances")
            << english << largest
            << With(TypicalVehicleStored(), {{"Description", Repeated(QLatin1Char('W'), 40)},
                                             {"SerialNumber", Repeated(QLatin1Char('Z'), 20)},
                                             {"Cost", Money("999999999.99")},
                                             {"TotalKmCur", Value(999999)},
                                             {"PersonalKmCur", Value(999999)},
                                             {"ActualCostPlan", Money("999999999.99")},
                                             {"GST", Money("0.01")}});

        // Under en_US, "2/15/01" is read month first as 15 February 2001; "2002-11-30" is read as
        // year, month, day.
        VehicleEntries numericDates = TypicalVehicle();
        numericDates.dateAvailable = QStringLiteral("2/15/01");
        numericDates.dateReturned = QStringLiteral("2002-11-30");
        QTest::newRow("dates typed in figures")
            << english << numericDates
            << With(TypicalVehicleStored(),
                    {{"DateAvailable", QDate(2001, 2, 15)}, {"DateReturned", QDate(2002, 11, 30)}});

        // "soon" stores no date, "far" stores a Long 0, and "12.3.4", with two dots, stores Money
        // 0.
        VehicleEntries unreadable = TypicalVehicle();
        unreadable.dateReturned = QStringLiteral("soon");
        unreadable.cur.totalKm = QStringLiteral("far");
        unreadable.cost = QStringLiteral("12.3.4");
        QTest::newRow("text that is no date or number stores no date and 0")
            << english << unreadable
            << With(TypicalVehicleStored(),
                    {{"DateReturned", NoDate()}, {"TotalKmCur", Value(0)}, {"Cost", Money("0")}});

        // Under fr_CA, "02/03/2001" is read day first as 2 March 2001; every French amount stores
        // the same value as the typical English entry.
        VehicleEntries french = TypicalVehicle();
        french.dateAvailable = QStringLiteral("02/03/2001");
        french.cost = QStringLiteral("26 000,50");
        french.gst = QStringLiteral("1\u00a0820,04");
        french.pst = QStringLiteral("2 080");
        french.cur = {QStringLiteral("350"),        QStringLiteral("30 000"), QStringLiteral("12\u00a0500"),
                      QStringLiteral("1 200,50 $"), QStringLiteral("300"),    QStringLiteral("0")};
        french.plan = {QStringLiteral("365"),    QStringLiteral("25 000"), QStringLiteral("10 001"), QString(),
                       QStringLiteral("150,25"), QStringLiteral("4 000")};
        QTest::newRow("French Canada: the day first, the decimal comma")
            << QStringLiteral("fr_CA") << french
            << With(TypicalVehicleStored(), {{"DateAvailable", QDate(2001, 3, 2)}});
    }
    void vehicleIsStoredAsTyped()
    {
        QFETCH(QString, locale);
        QFETCH(VehicleEntries, typed);
        QFETCH(Fields, stored);
        QLocale::setDefault(QLocale(locale));
        // WriteVehicle takes both sets and returns the number of the vehicle it saved, which must
        // be that of "Old car".
        QCOMPARE(WriteVehicle(*m_vehicles, *m_employees, typed), m_vehicle);
        CompareStored(QStringLiteral("Vehicle"), QStringLiteral("VehicleNumber"), m_vehicle, stored);
        // The vehicle saved is the one the employee's screens come back to.
        CompareStored(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), m_employee,
                      {{"CurrentVehicleNumber", Value(m_vehicle)}, {"Name", "Pat Smith"}});
        QCOMPARE(m_vehicles->EditMode(), int(Recordset::EditNone));
        QCOMPARE(m_employees->EditMode(), int(Recordset::EditNone));
    }

    // A text longer than its field stops the write before the employee's remembered
    // vehicle changes; nothing stays pending for the next write.
    void vehicleThatDoesNotFitIsNotWritten_data()
    {
        // The bool column chooses whether the over-long text goes into the description or into the
        // serial number.
        QTest::addColumn<bool>("description");
        QTest::addColumn<QString>("text");
        QTest::newRow("description of 41") << true << Repeated(QLatin1Char('W'), 41);
        QTest::newRow("serial number of 21") << false << Repeated(QLatin1Char('Z'), 21);
    }
    void vehicleThatDoesNotFitIsNotWritten()
    {
        QFETCH(bool, description);
        QFETCH(QString, text);
        VehicleEntries typed = TypicalVehicle();
        (description ? typed.description : typed.serialNumber) = text;
        // QFAIL runs only if the write returns; the expected path leaves by a Failure carrying
        // FieldTooSmall.
        try {
            WriteVehicle(*m_vehicles, *m_employees, typed);
            QFAIL("The write did not fail");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, EngineError::FieldTooSmall);
        }
        // Both sets are left without a pending edit, and CurrentVehicleNumber still reads 0, so
        // the failure came before the employee record was written.
        QCOMPARE(m_vehicles->EditMode(), int(Recordset::EditNone));
        QCOMPARE(m_employees->EditMode(), int(Recordset::EditNone));
        CompareStored(QStringLiteral("Vehicle"), QStringLiteral("VehicleNumber"), m_vehicle,
                      {{"Description", "Old car"}, {"SerialNumber", ""}, {"Cost", Money("9000")}});
        CompareStored(QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"), m_employee,
                      {{"CurrentVehicleNumber", Value(0)}});

        // Only the description is set, so an empty serial number and a Cost of 0 in place of 9000
        // show that the failed write left nothing behind.
        VehicleEntries next;
        next.description = QStringLiteral("New car");
        WriteVehicle(*m_vehicles, *m_employees, next);
        CompareStored(QStringLiteral("Vehicle"), QStringLiteral("VehicleNumber"), m_vehicle,
                      {{"Description", "New car"}, {"SerialNumber", ""}, {"Cost", Money("0")}});
    }
};

// No windows are needed, because the tests call the write functions directly with entries and
// recordsets.
QTEST_GUILESS_MAIN(TestSaveEntries)
#include "tst_save_entries.moc"
