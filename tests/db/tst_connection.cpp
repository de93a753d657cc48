// The engine interface: which engine a location opens, and a statement's own behaviour
// (values bound and read back as the field types say, result columns, parameters, failures).
#include "Connection.h"
#include "Database.h"
#include "EngineError.h"
#include "EngineTestSupport.h"
#include "Statement.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

Failure FailureOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const Failure &failure) {
        return failure;
    }
    return Failure(0, QString());
}

FieldDef Field(const char *name, int type, int size = 0, int attributes = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    f.attributes = attributes;
    return f;
}

} // namespace

class TestConnection : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_location;
    std::unique_ptr<Database> m_db;

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }

    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        const Failure failure = FailureOf([&] {
            m_location = EngineTest::FreshLocation(engine, m_dir, QStringLiteral("Seam"));
            m_db = Database::Create(m_location);
            m_db->AppendTableDef({QStringLiteral("Staff"),
                                  {Field("StaffNumber", FieldType::Long, 0, FieldAutoIncrement),
                                   Field("Name", FieldType::Text, 10), Field("Pay", FieldType::Currency),
                                   Field("Started", FieldType::Date), Field("Active", FieldType::Boolean)}});
            m_db->Execute(QStringLiteral("CREATE UNIQUE INDEX StaffName ON Staff (Name)"));
        });
        QVERIFY2(failure.number == 0, qPrintable(failure.description));
    }
    void cleanup() { m_db.reset(); }

    void serverLocationNamesTheURIAndTheYear_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("schema");
        QTest::newRow("the year after #")
            << QStringLiteral("postgresql://clerk@db.bureau.example/tolvane#tlv2000")
            << QStringLiteral("postgresql://clerk@db.bureau.example/tolvane") << QStringLiteral("tlv2000");
        QTest::newRow("no year: the current one")
            << QStringLiteral("postgres://db.bureau.example/tolvane?sslmode=verify-full")
            << QStringLiteral("postgres://db.bureau.example/tolvane?sslmode=verify-full") << QStringLiteral("tlv2001");
        QTest::newRow("scheme in capitals")
            << QStringLiteral("PostgreSQL:///tolvane?host=/run/postgresql#tlv2001")
            << QStringLiteral("PostgreSQL:///tolvane?host=/run/postgresql") << QStringLiteral("tlv2001");
        QTest::newRow("a file") << QStringLiteral("/data/Tlv2001.mdb") << QString() << QString();
    }
    void serverLocationNamesTheURIAndTheYear()
    {
        QFETCH(QString, location);
        QFETCH(QString, uri);
        QFETCH(QString, schema);
        const std::optional<ServerLocation> server = ServerLocation::Parse(location);
        QCOMPARE(server.has_value(), !uri.isEmpty());
        if (server) {
            QCOMPARE(server->uri, uri);
            QCOMPARE(server->schema, schema);
        }
    }

    void aServerThatCannotBeReachedIsNamedWithoutThePassword()
    {
        // Nothing listens on port 1 of this machine.
        const QString location =
            QStringLiteral("postgresql://clerk:s3cret@127.0.0.1:1/tolvane?connect_timeout=5#tlv2001");
        for (const Connection::Mode mode : {Connection::Mode::Shared, Connection::Mode::Exclusive,
                                            Connection::Mode::ReadOnly, Connection::Mode::Create}) {
            const Failure failure = FailureOf([&] { OpenConnection(location, mode, 100); });
            QCOMPARE(failure.number, EngineError::CannotOpenFile);
            QVERIFY2(failure.description.startsWith(QStringLiteral(
                         "Cannot open the database 'tolvane' on the server 127.0.0.1:1. The server answered: ")),
                     qPrintable(failure.description));
            QVERIFY(failure.description.endsWith(QStringLiteral(
                "Check that the server is running and that the database location is right (File menu, Database "
                "Location...), or ask your administrator.")));
            QVERIFY(!failure.description.contains(QStringLiteral("s3cret")));
        }
        QCOMPARE(FailureOf([&] { Database::Open(location); }).number, EngineError::CannotOpenFile);
    }

    void aLocationOpensItsEngine()
    {
        m_db->Execute(QStringLiteral("INSERT INTO Staff (Name) VALUES ('Ana')"));
        const std::shared_ptr<Connection> other = OpenConnection(m_location, Connection::Mode::Shared, 100);
        QCOMPARE(other->path(), m_location);
        QCOMPARE(other->tableName(QStringLiteral("STAFF")), QStringLiteral("Staff"));
        const std::unique_ptr<Statement> read =
            other->prepare(QStringLiteral("SELECT Name FROM Staff"), SqlAccess::Read);
        QVERIFY(read->step());
        QCOMPARE(read->column(0, FieldType::Text).asText(), QStringLiteral("Ana"));
        QVERIFY(!read->step());
    }

    // A report's reading connection: nothing it does changes the stored year, yet its
    // own temporary tables (work tables, a large result's rows) work.
    void aReadOnlyOpeningChangesOnlyItsOwnTemporaryTables()
    {
        {
            Transaction filling(*m_db);
            for (int i = 1; i <= 513; ++i)
                m_db->ExecuteRepeated(QStringLiteral("INSERT INTO Staff (Name) VALUES (?1)"),
                                      {Value(QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0')))});
            filling.Commit();
        }
        const std::unique_ptr<Database> reader = Database::OpenReadOnly(m_location);
        QCOMPARE(FailureOf([&] { reader->Execute(QStringLiteral("UPDATE Staff SET Pay = 1")); }).number,
                 EngineError::ReadOnly);
        reader->AppendTempTableDef({QStringLiteral("Work"), {Field("Name", FieldType::Text, 10)}});
        reader->Execute(QStringLiteral("INSERT INTO Work (Name) SELECT Name FROM Staff WHERE Name >= 'n0500'"));
        QCOMPARE(reader->RecordsAffected(), 14);
        // More rows than a snapshot keeps in memory: they go to a temporary table too.
        auto rows =
            reader->OpenRecordset(QStringLiteral("SELECT Name FROM Staff ORDER BY Name DESC"), RecordsetType::Snapshot);
        QCOMPARE(rows->RecordCount(), 513);
        rows->MoveLast();
        QCOMPARE(rows->field(QStringLiteral("Name")).asText(), QStringLiteral("n0001"));
        rows.reset();
        reader->DeleteTempTableDef(QStringLiteral("Work"));
        QCOMPARE(EngineTest::StoredRows(m_location, QStringLiteral("SELECT count(*) FROM \"Staff\" WHERE \"Pay\" = 1")),
                 QStringList{"0"});
    }

    // The file calls a function of the program from its SQL; the server cannot, and
    // says so instead of failing later in the middle of a step.
    void aFunctionOfTheProgramRunsOnlyOnTheFile()
    {
        QFETCH_GLOBAL(QString, engine);
        Connection &c = m_db->connection();
        const Failure failure = FailureOf([&] {
            c.addFunction(QStringLiteral("twice"), 1, [](const Connection::Argument *const *arguments) {
                return Value(arguments[0]->read(FieldType::Long).asLong() * 2);
            });
        });
        if (EngineTest::OnServer(engine)) {
            QCOMPARE(failure.number, EngineError::UndefinedFunction);
            QCOMPARE(failure.description,
                     QStringLiteral("This step cannot be done on the database server by this version of Tolvane. Do "
                                    "it on the year's database file, or ask your administrator."));
            return;
        }
        QCOMPARE(failure.number, 0);
        const std::unique_ptr<Statement> call = c.prepare(QStringLiteral("SELECT twice(21)"), SqlAccess::Read);
        QVERIFY(call->step());
        QCOMPARE(call->columnKey(0), 42);
        c.removeFunction(QStringLiteral("twice"), 1);
    }

    void valueReadsBackAsItsField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("type");
        QTest::addColumn<Value>("value");
        QTest::newRow("text") << "Name" << FieldType::Text << Value(QStringLiteral("Zoë"));
        QTest::newRow("money, exact") << "Pay" << FieldType::Currency << Value(Currency::fromRaw(123456789012345));
        QTest::newRow("negative money") << "Pay" << FieldType::Currency << Value(Currency::fromRaw(-1));
        QTest::newRow("date") << "Started" << FieldType::Date << Value(QDate(2001, 12, 31));
        QTest::newRow("no date") << "Started" << FieldType::Date << Value(QDate(100, 1, 1));
        QTest::newRow("yes") << "Active" << FieldType::Boolean << Value(true);
        QTest::newRow("null") << "Pay" << FieldType::Currency << Value();
    }
    void valueReadsBackAsItsField()
    {
        QFETCH(QString, field);
        QFETCH(int, type);
        QFETCH(Value, value);
        Connection &c = m_db->connection();
        c.exec(QStringLiteral("INSERT INTO Staff (%1) VALUES (?1)").arg(field), SqlAccess::Write, {value});
        QCOMPARE(c.rowsChanged(), 1);
        const qint64 key = c.lastInsertKey();
        const std::unique_ptr<Statement> read = c.prepare(
            QStringLiteral("SELECT %1 FROM Staff WHERE %2 = ?1").arg(field, c.rowKeyColumn(QStringLiteral("Staff"))),
            SqlAccess::Read);
        read->bindKey(1, key);
        QVERIFY(read->step());
        QCOMPARE(read->column(0, type), value);
        QVERIFY(!read->step());
    }

    void resultColumnsDescribeTheirFields()
    {
        Connection &c = m_db->connection();
        const std::unique_ptr<Statement> read =
            c.prepare(QStringLiteral("SELECT Name, Pay AS Amount, 1 + 1 FROM Staff"), SqlAccess::Read);
        QCOMPARE(read->columnCount(), 3);
        const FieldDef name = read->columnField(0);
        QCOMPARE(name.name, QStringLiteral("Name"));
        QCOMPARE(name.type, FieldType::Text);
        QCOMPARE(name.size, 10);
        QCOMPARE(name.sourceTable, QStringLiteral("Staff"));
        const FieldDef alias = read->columnField(1);
        QCOMPARE(alias.name, QStringLiteral("Amount"));
        QCOMPARE(alias.type, FieldType::Currency);
        QCOMPARE(alias.sourceTable, QString()); // an alias belongs to no table
        // An expression is named by its text on the file, as "?column?" on the server.
        QFETCH_GLOBAL(QString, engine);
        QCOMPARE(read->columnName(2),
                 EngineTest::OnServer(engine) ? QStringLiteral("?column?") : QStringLiteral("1 + 1"));
    }

    void namedAndPlainParameters()
    {
        const std::unique_ptr<Statement> statement = m_db->connection().prepare(
            QStringLiteral("SELECT 1 FROM Staff WHERE Name = :c0 OR Name = ? OR Pay = :c1"), SqlAccess::Read);
        QCOMPARE(statement->parameterCount(), 3);
        QCOMPARE(statement->parameterName(1), QStringLiteral(":c0"));
        QCOMPARE(statement->parameterName(2), QString());
        QCOMPARE(statement->parameterIndex(QStringLiteral(":c1")), 3);
        QCOMPARE(statement->parameterIndex(QStringLiteral(":c9")), 0);
    }

    void failedStepRaisesTheEngineNumber()
    {
        Connection &c = m_db->connection();
        c.exec(QStringLiteral("INSERT INTO Staff (Name) VALUES ('Ana')"), SqlAccess::Write);
        const std::unique_ptr<Statement> insert =
            c.prepare(QStringLiteral("INSERT INTO Staff (Name) VALUES (?1)"), SqlAccess::Write,
                      QStringLiteral("Staff"));
        insert->bind(1, Value(QStringLiteral("ANA")));
        QCOMPARE(FailureOf([&] { insert->step(); }).number, EngineError::DuplicateKey);
        // The statement is usable again after a reset, and the failed write left nothing.
        insert->reset();
        insert->bind(1, Value(QStringLiteral("Bea")));
        QVERIFY(!insert->step());
        QCOMPARE(c.rowsChanged(), 1);
        const std::unique_ptr<Statement> count =
            c.prepare(QStringLiteral("SELECT count(*) FROM Staff"), SqlAccess::Read);
        QVERIFY(count->step());
        QCOMPARE(count->columnKey(0), 2);
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
