// Year schemas on the server: the program's tables made from their definitions and
// read back from the server's catalogue, and what their fields accept.
#include "Connection.h"
#include "EngineError.h"
#include "PgTestSupport.h"
#include "TableSql.h"
#include "TblSetup.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks that year tables created on the server from the program's definitions read back like the
// same tables created in a file, and that their fields behave as on the file. initTestCase builds
// the year schema once; tests that write data wrap it in a transaction and roll back. Field lists
// are compared as text through Describe, so a mismatch shows every property. Further cases cover
// case-blind text, exact money, the auto-increment counter, refused values and the hidden row key
// of a table without a primary key.
Q_DECLARE_METATYPE(Value)

using PgTest::Rows;

namespace {

const QString Year = QStringLiteral("tlvtables");

// One line of a field's name, type, size, zero-length rule, attributes, source table and default
// kind; a non-text default also adds its number.
QString Describe(const FieldDef &f)
{
    QString def;
    QDebug(&def) << f.name << f.type << f.size << f.allowZeroLength << f.attributes << f.sourceTable
                 << int(f.defaultValue.kind());
    if (!f.defaultValue.isNull() && f.defaultValue.kind() != Value::Kind::Text)
        def += QString::number(f.defaultValue.numberAsDouble());
    return def;
}

QStringList Describe(const QList<FieldDef> &fields)
{
    QStringList lines;
    for (const FieldDef &f : fields)
        lines.append(Describe(f));
    return lines;
}

} // namespace

class TestPgTables : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void yearTablesReadBackAsTheFileReadsThem_data();
    void yearTablesReadBackAsTheFileReadsThem();
    void textComparesWithoutCase();
    void moneyIsExact();
    void autoIncrementFollowsCopiedNumbers();
    void fieldsRefuseWhatTheFileRefuses_data();
    void fieldsRefuseWhatTheFileRefuses();
    void tableWithoutKeyHasAHiddenRowKey();

  private:
    QString m_uri;
};

void TestPgTables::initTestCase()
{
    m_uri = PgTest::ServerUri();
    PgSession session(m_uri);
    PgTest::FreshYear(session, Year);
    for (const char *table : {"Company", "Employee", "Vehicle"})
        session.exec(CreateServerTableSql(DefinedTable(QLatin1String(table)), Year), {}, SqlAccess::Schema);
}

void TestPgTables::yearTablesReadBackAsTheFileReadsThem_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Company") << "Company";
    QTest::newRow("Employee") << "Employee";
    QTest::newRow("Vehicle") << "Vehicle";
}

void TestPgTables::yearTablesReadBackAsTheFileReadsThem()
{
    QFETCH(QString, table);
    const TableDef defined = DefinedTable(table);
    QTemporaryDir dir;
    // A new file in a directory removed when the test ends gives the file's own reading of the
    // same definition.
    const auto file = OpenConnection(dir.filePath(QStringLiteral("Tlv2001.mdb")), Connection::Mode::Create, 1000);
    file->exec(CreateTableSql(defined), SqlAccess::Schema);
    const QList<FieldDef> onFile = file->fieldsOf(table);

    PgSession session(m_uri);
    // Found without regard to case, as on the file.
    const QList<FieldDef> onServer = ReadServerTable(session, Year, table.toUpper());
    // The count is checked first so a missing field is reported plainly before the line-by-line
    // comparison.
    QCOMPARE(onServer.size(), defined.fields.size());
    QCOMPARE(Describe(onServer), Describe(onFile));
    // The listing must hold the definition's spelling, not the upper-cased lookup name.
    QVERIFY(ServerTables(session, Year).contains(table));
}

void TestPgTables::textComparesWithoutCase()
{
    PgSession session(m_uri);
    session.useSchema(Year);
    session.begin();
    session.exec(QStringLiteral("INSERT INTO \"Company\" (\"Name1\", \"Prov\") VALUES ($1, $2)"),
                 {Value(QStringLiteral("Smith Cartage")), Value(QStringLiteral("qc"))}, SqlAccess::Write);
    // Stored 'qc' and 'Smith Cartage' match 'QC' and 'SMITH CARTAGE' while the stored spelling is
    // returned.
    QCOMPARE(Rows(session, QStringLiteral("SELECT \"Name1\" FROM \"Company\" WHERE \"Prov\" = $1 AND \"Name1\" = $2"),
                  {Value(QStringLiteral("QC")), Value(QStringLiteral("SMITH CARTAGE"))}),
             QStringList{QStringLiteral("Smith Cartage")});
    // Both IN values match the same row, so the count is 1.
    QCOMPARE(Rows(session, QStringLiteral("SELECT count(*) FROM \"Company\" WHERE \"Prov\" IN ('QC', 'Qc')")),
             QStringList{"1"});
    session.rollback();
}

void TestPgTables::moneyIsExact()
{
    PgSession session(m_uri);
    session.useSchema(Year);
    session.begin();
    const Currency dime = Currency::fromRaw(1000);
    // A raw value near the top of the 64-bit range, read back as Currency and compared exactly.
    const Currency large = Currency::fromRaw(9000000000000000000LL);
    for (const Currency amount : {dime, dime, dime})
        session.exec(QStringLiteral("INSERT INTO \"Vehicle\" (\"Cost\") VALUES ($1)"), {Value(amount)},
                     SqlAccess::Write);
    // Three raw 1000 amounts sum to exactly 3000.
    QCOMPARE(Rows(session, QStringLiteral("SELECT sum(\"Cost\") FROM \"Vehicle\"")), QStringList{"3000"});
    session.exec(QStringLiteral("UPDATE \"Vehicle\" SET \"Cost\" = $1"), {Value(large)}, SqlAccess::Write);
    const PgResult stored = session.exec(QStringLiteral("SELECT \"Cost\" FROM \"Vehicle\" LIMIT 1"));
    QCOMPARE(stored.value(0, 0, FieldType::Currency), Value(large));
    session.rollback();
}

void TestPgTables::autoIncrementFollowsCopiedNumbers()
{
    PgSession session(m_uri);
    session.useSchema(Year);
    session.begin();
    const QString add =
        QStringLiteral("INSERT INTO \"Employee\" (\"Name\") VALUES ('new') RETURNING \"EmployeeNumber\"");
    // The number the server generated for a row written without one.
    const int first = session.exec(add, {}, SqlAccess::Write).value(0, 0).asLong();
    // Records copied with their own numbers, as import and bring-forward write them.
    for (int number : {first + 1, first + 40})
        session.exec(QStringLiteral("INSERT INTO \"Employee\" (\"EmployeeNumber\", \"Name\") VALUES ($1, 'copied')"),
                     {Value(number)}, SqlAccess::Write);
    // Moves the counter past the highest stored number, first + 40, so the next generated number
    // is first + 41.
    AdvanceAutoIncrement(session, Year, QStringLiteral("Employee"), QStringLiteral("EmployeeNumber"));
    QCOMPARE(session.exec(add, {}, SqlAccess::Write).value(0, 0).asLong(), first + 41);
    session.rollback();
}

void TestPgTables::fieldsRefuseWhatTheFileRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("value");
    QTest::addColumn<int>("number");
    QTest::newRow("text one longer than its size")
        << "Code" << Value(QStringLiteral("abc")) << EngineError::FieldTooSmall;
    QTest::newRow("Byte above 255") << "Small" << Value(256) << EngineError::FieldTooSmall;
    QTest::newRow("Byte below 0") << "Small" << Value(-1) << EngineError::FieldTooSmall;
    QTest::newRow("Integer above 32767") << "Count" << Value(32768) << EngineError::FieldTooSmall;
    QTest::newRow("zero-length where none is allowed") << "Code" << Value(QString()) << EngineError::ZeroLengthText;
}

void TestPgTables::fieldsRefuseWhatTheFileRefuses()
{
    QFETCH(QString, field);
    QFETCH(Value, value);
    QFETCH(int, number);
    // Code is two characters with no empty text, Small is a Byte (0 to 255), Count an Integer (up
    // to 32767).
    TableDef strict;
    strict.name = QStringLiteral("Strict");
    FieldDef code;
    code.name = QStringLiteral("Code");
    code.size = 2;
    code.allowZeroLength = false;
    FieldDef small;
    small.name = QStringLiteral("Small");
    small.type = FieldType::Byte;
    FieldDef count;
    count.name = QStringLiteral("Count");
    count.type = FieldType::Integer;
    strict.fields = {code, small, count};
    PgSession session(m_uri);
    session.useSchema(Year);
    // Strict is rebuilt for each data row, because no transaction undoes it.
    session.exec(QStringLiteral("DROP TABLE IF EXISTS \"Strict\""));
    session.exec(CreateServerTableSql(strict, Year), {}, SqlAccess::Schema);
    // A row at each field's limit must be accepted, so the update below fails only on the value
    // one step past.
    session.exec(QStringLiteral("INSERT INTO \"Strict\" (\"Code\", \"Small\", \"Count\") VALUES ('ab', 255, 32767)"));
    try {
        session.exec(QStringLiteral("UPDATE \"Strict\" SET ") + session.quoteName(field) + QStringLiteral(" = $1"),
                     {value}, SqlAccess::Write);
        // Reached only if the update did not throw.
        QFAIL("the field took the value");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, number);
    }
    // The refused update must leave the row as it was.
    QCOMPARE(Rows(session, QStringLiteral("SELECT \"Code\", \"Small\", \"Count\" FROM \"Strict\"")),
             QStringList{"ab|255|32767"});
}

void TestPgTables::tableWithoutKeyHasAHiddenRowKey()
{
    TableDef work = DefinedTable(QStringLiteral("CVehicle"));
    // CVehicle has no key, so a hidden tlv_rowid column identifies its rows; Vehicle uses its own
    // VehicleNumber.
    QCOMPARE(RowKeyOf(work), QStringLiteral("tlv_rowid"));
    QCOMPARE(RowKeyOf(DefinedTable(QStringLiteral("Vehicle"))), QStringLiteral("VehicleNumber"));
    PgSession session(m_uri);
    session.exec(CreateServerTableSql(work, Year, true), {}, SqlAccess::Schema);
    session.exec(QStringLiteral("INSERT INTO \"CVehicle\" (\"Description\") VALUES ('a'), ('b')"));
    // The hidden key numbers rows in insert order from 1.
    QCOMPARE(Rows(session, QStringLiteral("SELECT tlv_rowid, \"Description\" FROM \"CVehicle\" ORDER BY 1")),
             (QStringList{"1|a", "2|b"}));
    const QString temp =
        Rows(session, QStringLiteral("SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()")).value(0);
    // The temporary table is read back from the session's temporary schema with all its defined
    // fields.
    QCOMPARE(ReadServerTable(session, temp, QStringLiteral("CVehicle")).size(), work.fields.size());
}

QTEST_GUILESS_MAIN(TestPgTables)
#include "tst_pg_tables.moc"
