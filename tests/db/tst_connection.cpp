// The engine interface: which engine a location opens, and a statement's own behaviour
// (values bound and read back as the field types say, result columns, parameters, failures).
#include "Connection.h"
#include "Database.h"
#include "EngineError.h"
#include "Statement.h"

#include <QDir>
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

} // namespace

class TestConnection : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

  private slots:
    void init()
    {
        QFile::remove(path("Seam.mdb"));
        m_db = Database::Create(path("Seam.mdb"));
        m_db->Execute(QStringLiteral("CREATE TABLE Staff (StaffNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "Name TEXT(10) COLLATE NOCASE UNIQUE, Pay CURRENCY, Started DATE, Active YESNO)"));
    }
    void cleanup() { m_db.reset(); }

    void serverLocationIsRefused_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::newRow("postgresql") << QStringLiteral("postgresql://clerk@db.bureau.example/tolvane")
                                    << QStringLiteral("postgresql://clerk@db.bureau.example/tolvane");
        QTest::newRow("postgres, password and options hidden")
            << QStringLiteral("postgres://clerk:s3cret@db.bureau.example:5432/tolvane?sslmode=verify-full&password=x")
            << QStringLiteral("postgres://clerk@db.bureau.example:5432/tolvane");
        QTest::newRow("scheme in capitals") << QStringLiteral("PostgreSQL://db.bureau.example/tolvane")
                                            << QStringLiteral("PostgreSQL://db.bureau.example/tolvane");
    }
    void serverLocationIsRefused()
    {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        const QString expected = QStringLiteral("Cannot open the database on the server '%1': this copy of Tolvane has "
                                                "no database server engine. Open the year's database file instead.")
                                     .arg(shown);
        for (const Connection::Mode mode : {Connection::Mode::Shared, Connection::Mode::Exclusive,
                                            Connection::Mode::ReadOnly, Connection::Mode::Create}) {
            const Failure failure = FailureOf([&] { OpenConnection(location, mode, 100); });
            QCOMPARE(failure.number, EngineError::ServerUnavailable);
            QCOMPARE(failure.description, expected);
        }
        // The program opens a year through Database: the same failure, and nothing made on disk.
        const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(FailureOf([&] { Database::Open(location); }).description, expected);
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void fileLocationOpensTheFile()
    {
        m_db->Execute(QStringLiteral("INSERT INTO Staff (Name) VALUES ('Ana')"));
        const std::shared_ptr<Connection> other = OpenConnection(path("Seam.mdb"), Connection::Mode::Shared, 100);
        QCOMPARE(other->path(), path("Seam.mdb"));
        QCOMPARE(other->tableName(QStringLiteral("STAFF")), QStringLiteral("Staff"));
        const std::unique_ptr<Statement> read =
            other->prepare(QStringLiteral("SELECT Name FROM Staff"), SqlAccess::Read);
        QVERIFY(read->step());
        QCOMPARE(read->column(0, FieldType::Text).asText(), QStringLiteral("Ana"));
        QVERIFY(!read->step());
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
            QStringLiteral("SELECT %1 FROM Staff WHERE %2 = ?1").arg(field, c.rowKeyColumn()), SqlAccess::Read);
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
        QCOMPARE(read->columnName(2), QStringLiteral("1 + 1"));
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
