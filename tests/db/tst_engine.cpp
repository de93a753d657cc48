// The engine layer on both engines (a file and the test server): record sets, cursors,
// finds, edits, values and failures.
#include "Database.h"
#include "DbTestSupport.h"
#include "EngineError.h"
#include "EngineTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

FieldDef Field(const char *name, int type, int size = 0, int attributes = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    f.attributes = attributes;
    if (type == FieldType::Text)
        f.defaultValue = Value(QString());
    else if (type == FieldType::Boolean)
        f.defaultValue = Value(false);
    else if (type != FieldType::Date && !(attributes & FieldAutoIncrement))
        f.defaultValue = Value(0);
    return f;
}

TableDef StaffTable()
{
    return TableDef{QStringLiteral("Staff"),
                    {Field("StaffNumber", FieldType::Long, 0, FieldAutoIncrement), Field("Name", FieldType::Text, 10),
                     Field("Pay", FieldType::Currency), Field("Started", FieldType::Date),
                     Field("Active", FieldType::Boolean), Field("Days", FieldType::Integer)}};
}

int FailureNumber(const std::function<void()> &body)
{
    try {
        body();
    } catch (const Failure &failure) {
        return failure.number;
    }
    return 0;
}

QStringList Names(Recordset &set)
{
    QStringList names;
    if (set.RecordCount() == 0)
        return names;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        names.append(set.field(QStringLiteral("Name")).asText());
    return names;
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_db;

    void addStaff(const QString &name, double pay = 0.0)
    {
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        set->AddNew();
        set->setField(QStringLiteral("Name"), Value(name));
        set->setField(QStringLiteral("Pay"), Value(Currency::fromDouble(pay)));
        set->Update();
    }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }

    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Database::SetDefaultBusyTimeout(100);
    }

    QString engine() const
    {
        QFETCH_GLOBAL(QString, engine);
        return engine;
    }
    bool onServer() const { return EngineTest::OnServer(engine()); }

    void init()
    {
        QString failure;
        try {
            m_path = EngineTest::FreshLocation(engine(), m_dir, QString::fromLatin1(QTest::currentTestFunction()));
            m_db = Database::Create(m_path);
            m_db->AppendTableDef(StaffTable());
        } catch (const Failure &f) {
            failure = f.description;
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanup() { m_db.reset(); }

    void dynasetKeepsMembershipAndOrderThroughAddNewAndDelete()
    {
        for (const char *name : {"bob", "alice", "carl"})
            addStaff(QString::fromLatin1(name));
        auto set = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name"), RecordsetType::Dynaset,
                                       RecordsetOption::SeeChanges);
        QCOMPARE(set->RecordCount(), 3);
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("alice"));

        set->MoveNext(); // on bob
        set->AddNew();
        set->setField(QStringLiteral("Name"), Value(QStringLiteral("aaron")));
        set->Update();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("bob"));
        QCOMPARE(set->RecordCount(), 4);
        set->SetBookmark(set->LastModified());
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("aaron"));
        QCOMPARE(set->AbsolutePosition(), 3); // a new record joins the end of the set

        set->SetAbsolutePosition(1);
        set->Delete();
        QCOMPARE(set->RecordCount(), 3);
        QCOMPARE(FailureNumber([&] { set->field(QStringLiteral("Name")); }), EngineError::RecordDeleted);
        QCOMPARE(set->AbsolutePosition(), -1);
        set->MoveNext();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("carl"));
        QCOMPARE(Names(*set), (QStringList{"alice", "carl", "aaron"}));

        auto reopened = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name"));
        QCOMPARE(Names(*reopened), (QStringList{"aaron", "alice", "carl"}));
    }

    void deletingTheLastRecordLeavesTheCursorBeforeEof()
    {
        addStaff(QStringLiteral("only"));
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        set->Delete();
        QCOMPARE(set->RecordCount(), 0);
        QVERIFY(set->IsBOF() && set->IsEOF());
        QCOMPARE(FailureNumber([&] { set->MoveFirst(); }), EngineError::NoCurrentRecord);
    }

    void cursorEdgesAndExactCount()
    {
        auto empty = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff"), RecordsetType::Dynaset);
        QVERIFY(empty->IsBOF());
        QVERIFY(empty->IsEOF());
        QCOMPARE(empty->RecordCount(), 0);
        QCOMPARE(FailureNumber([&] { empty->field(QStringLiteral("Name")); }), EngineError::NoCurrentRecord);

        for (int i = 0; i < 30; ++i)
            addStaff(QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')));
        auto set =
            m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name DESC"), RecordsetType::Dynaset);
        QCOMPARE(set->RecordCount(), 30);
        set->SetAbsolutePosition(10);
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("n19"));
        QCOMPARE(FailureNumber([&] { set->SetAbsolutePosition(30); }), EngineError::InvalidArgument);
        set->MoveLast();
        set->MoveNext();
        QVERIFY(set->IsEOF());
        QCOMPARE(set->AbsolutePosition(), -1);
        QCOMPARE(FailureNumber([&] { set->MoveNext(); }), EngineError::NoCurrentRecord);
        set->MovePrevious();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("n00"));
        set->MoveFirst();
        set->MovePrevious();
        QVERIFY(set->IsBOF());
        QCOMPARE(FailureNumber([&] { set->MovePrevious(); }), EngineError::NoCurrentRecord);
    }

    void findFirstTakesTheFirstMatchInSetOrder_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("found"); // empty: no match
        QTest::newRow("number, descending set") << QStringLiteral("Pay > 100") << QStringLiteral("dora");
        QTest::newRow("money in dollars") << QStringLiteral("Pay= 25000") << QStringLiteral("bea");
        QTest::newRow("text ignores case") << QStringLiteral("Name='CARL'") << QStringLiteral("carl");
        QTest::newRow("no match") << QStringLiteral("Pay > 1000000") << QString();
        QTest::newRow("null never equals") << QStringLiteral("Started=Null") << QString();
    }
    void findFirstTakesTheFirstMatchInSetOrder()
    {
        QFETCH(QString, criteria);
        QFETCH(QString, found);
        addStaff(QStringLiteral("alan"), 50);
        addStaff(QStringLiteral("bea"), 25000);
        addStaff(QStringLiteral("carl"), 300);
        addStaff(QStringLiteral("dora"), 400);
        for (RecordsetType type : {RecordsetType::Dynaset, RecordsetType::Snapshot}) {
            auto set = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name DESC"), type);
            set->MoveLast();
            set->FindFirst(criteria);
            QCOMPARE(set->NoMatch(), found.isEmpty());
            // Without a match the cursor stays where it was.
            QCOMPARE(set->field(QStringLiteral("Name")).asText(), found.isEmpty() ? QStringLiteral("alan") : found);
        }
    }

    void clonesShareRecordsAndBookmarks()
    {
        for (const char *name : {"a", "b", "c"})
            addStaff(QString::fromLatin1(name));
        auto set = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name"), RecordsetType::Dynaset);
        set->MoveLast();
        auto clone = set->Clone();
        QCOMPARE(clone->field(QStringLiteral("Name")).asText(), QStringLiteral("a")); // stands on the first
        clone->MoveNext();
        const Bookmark onB = clone->GetBookmark();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("c")); // unmoved
        set->SetBookmark(onB);
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("b"));

        clone->Delete();
        QCOMPARE(set->RecordCount(), 2);
        QCOMPARE(FailureNumber([&] { set->field(QStringLiteral("Name")); }), EngineError::RecordDeleted);
        QCOMPARE(FailureNumber([&] { set->SetBookmark(onB); }), EngineError::InvalidBookmark);
        set->MoveNext();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("c"));
    }

    void aCursorReadsTheRowAgainAfterAWrite()
    {
        addStaff(QStringLiteral("old"));
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("old"));
        m_db->Execute(QStringLiteral("UPDATE Staff SET Name='new'"));
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("new"));
    }

    // Over a network each step reads a batch of rows around the cursor: a long set read
    // forwards, backwards and by jumps gives each row its own values, a row another
    // opener deleted is deleted, and another opener's save shows once the set moves on
    // after a write of ours.
    void aLongDynasetReadsEveryRowInAnyDirection()
    {
        constexpr int count = 300;
        m_db->BeginTrans();
        for (int i = 0; i < count; ++i)
            m_db->Execute(QStringLiteral("INSERT INTO Staff (Name, Pay, Days) VALUES (?, ?, ?)"),
                          {Value(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0'))),
                           Value(Currency::fromDouble(i * 1.25)), Value(qint16(i))});
        m_db->CommitTrans();
        auto set = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name DESC"),
                                       RecordsetType::Dynaset, RecordsetOption::SeeChanges);
        QCOMPARE(set->RecordCount(), count);
        const auto expectAt = [&](int position) {
            const int i = count - 1 - position;
            return QStringLiteral("n%1 %2 %3")
                .arg(i, 3, 10, QLatin1Char('0'))
                .arg(i * 1.25)
                .arg(double(i));
        };
        const auto here = [&] {
            return QStringLiteral("%1 %2 %3")
                .arg(set->field(QStringLiteral("Name")).asText())
                .arg(set->field(QStringLiteral("Pay")).numberAsDouble())
                .arg(set->field(QStringLiteral("Days")).numberAsDouble());
        };
        int position = 0;
        for (set->MoveFirst(); !set->IsEOF(); set->MoveNext())
            QCOMPARE(here(), expectAt(position++));
        QCOMPARE(position, count);
        for (set->MoveLast(); !set->IsBOF(); set->MovePrevious())
            QCOMPARE(here(), expectAt(--position));
        for (const int jump : {150, 10, 299, 0, 140, 141, 139}) {
            set->SetAbsolutePosition(jump);
            QCOMPARE(here(), expectAt(jump));
        }

        auto other = Database::Open(m_path);
        other->Execute(QStringLiteral("DELETE FROM Staff WHERE Name = 'n150'"));
        other->Execute(QStringLiteral("UPDATE Staff SET Days = 7 WHERE Name = 'n148'"));
        addStaff(QStringLiteral("ours"));
        set->SetAbsolutePosition(count - 1 - 150);
        QCOMPARE(FailureNumber([&] { set->field(QStringLiteral("Name")); }), EngineError::RecordDeleted);
        set->MoveNext();
        QCOMPARE(set->field(QStringLiteral("Name")).asText(), QStringLiteral("n149"));
        set->MoveNext();
        QCOMPARE(set->field(QStringLiteral("Days")).numberAsDouble(), 7.0);
    }

    // A report's rows are read as one state of the year: on a server nothing another
    // opener saves meanwhile shows until the read ends; the file reads each statement as
    // it is, and offers no such read.
    void aConsistentReadSeesOneStateOfTheYear()
    {
        addStaff(QStringLiteral("before"));
        auto other = Database::Open(m_path);
        const auto name = [&] {
            auto set = m_db->OpenRecordset(QStringLiteral("SELECT Name FROM Staff"), RecordsetType::Snapshot);
            return set->field(0).asText();
        };
        {
            const ConsistentRead state(*m_db);
            QCOMPARE(name(), QStringLiteral("before"));
            other->Execute(QStringLiteral("UPDATE Staff SET Name = 'after'"));
            QCOMPARE(name(), onServer() ? QStringLiteral("before") : QStringLiteral("after"));
            // Its own work tables may still be made and filled.
            m_db->Execute(QStringLiteral("CREATE TEMPORARY TABLE Work (n integer)"));
            m_db->Execute(QStringLiteral("INSERT INTO Work (n) VALUES (1)"));
        }
        QCOMPARE(m_db->TransactionDepth(), 0);
        QCOMPARE(name(), QStringLiteral("after"));
    }

    void textComparesAndSortsWithoutRegardToCase()
    {
        for (const char *name : {"bob", "Alice", "carl", "alice2", "BOB2"})
            addStaff(QString::fromLatin1(name));
        auto set = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Name"), RecordsetType::Dynaset);
        QCOMPARE(Names(*set), (QStringList{"Alice", "alice2", "bob", "BOB2", "carl"}));
        m_db->Execute(QStringLiteral("DELETE * FROM Staff WHERE Name='BOB'"));
        QCOMPARE(m_db->RecordsAffected(), 1);
        auto remaining = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff WHERE Name = ? ORDER BY Name"),
                                             RecordsetType::Snapshot, 0, {Value(QStringLiteral("ALICE"))});
        QCOMPARE(Names(*remaining), QStringList{"Alice"});
    }

    void datesStoreAsIsoTextWithNoDateAndNull()
    {
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        const QList<Value> written = {Value(QDate(2001, 3, 1)), Value(NoDate()), Value()};
        for (const Value &date : written) {
            set->AddNew();
            set->setField(QStringLiteral("Started"), date);
            set->Update();
        }
        QCOMPARE(EngineTest::StoredRows(m_path,
                                        QStringLiteral("SELECT \"Started\" FROM \"Staff\" ORDER BY \"StaffNumber\"")),
                 (QStringList{"2001-03-01", "0100-01-01", "<null>"}));
        auto reread = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY StaffNumber"));
        for (const Value &date : written) {
            QCOMPARE(reread->field(QStringLiteral("Started")), date);
            reread->MoveNext();
        }
        auto latest = m_db->OpenRecordset(QStringLiteral("SELECT * FROM Staff ORDER BY Started DESC"));
        QCOMPARE(latest->field(QStringLiteral("Started")).asDate(), QDate(2001, 3, 1));
        latest->MoveLast();
        QVERIFY(latest->field(QStringLiteral("Started")).isNull());
    }

    void currencyRoundTripsExactly_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("one ten-thousandth") << qint64(1);
        QTest::newRow("negative with cents") << qint64(-12345678);
        QTest::newRow("largest") << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
    }
    void currencyRoundTripsExactly()
    {
        QFETCH(qint64, units);
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        set->AddNew();
        set->setField(QStringLiteral("Pay"), Value(Currency::fromRaw(units)));
        set->Update();
        set->MoveFirst();
        QCOMPARE(set->field(QStringLiteral("Pay")).asMoney().raw(), units);
        QCOMPARE(EngineTest::StoredRows(m_path, QStringLiteral("SELECT \"Pay\" FROM \"Staff\"")),
                 QStringList{QString::number(units)});
    }

    void anUpdateStatementTakesMoneyInDollars()
    {
        addStaff(QStringLiteral("x"), 1);
        m_db->Execute(QStringLiteral("UPDATE Staff SET Pay= 25000.5 WHERE Name='x'"));
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"));
        QCOMPARE(set->field(QStringLiteral("Pay")).asMoney(), Currency::fromDouble(25000.5));
    }

    void writesOutsideTheFieldFail_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Value>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("text of 10 fits") << QStringLiteral("Name") << Value(QStringLiteral("0123456789")) << 0;
        QTest::newRow("text of 11") << QStringLiteral("Name") << Value(QStringLiteral("0123456789A")) << 3163;
        QTest::newRow("integer 32767") << QStringLiteral("Days") << Value(32767) << 0;
        QTest::newRow("integer 32768") << QStringLiteral("Days") << Value(32768) << 3163;
        QTest::newRow("date from words") << QStringLiteral("Started") << Value(QStringLiteral("soon")) << 3421;
        QTest::newRow("auto number on edit") << QStringLiteral("StaffNumber") << Value(5) << 3113;
        QTest::newRow("no such field") << QStringLiteral("Salary") << Value(5) << 3265;
    }
    void writesOutsideTheFieldFail()
    {
        QFETCH(QString, field);
        QFETCH(Value, value);
        QFETCH(int, number);
        addStaff(QStringLiteral("x"));
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        set->Edit();
        QCOMPARE(FailureNumber([&] { set->setField(field, value); }), number);
    }

    void statementsAreHeldToTheDefinitionToo()
    {
        QCOMPARE(
            FailureNumber([&] { m_db->Execute(QStringLiteral("INSERT INTO Staff (Name) VALUES ('much too long')")); }),
            EngineError::FieldTooSmall);
        // With no record to change the file never looks at the value; the server
        // refuses the value itself.
        QCOMPARE(FailureNumber([&] { m_db->Execute(QStringLiteral("UPDATE Staff SET Days = 99999")); }),
                 onServer() ? EngineError::FieldTooSmall : 0);
        addStaff(QStringLiteral("x"));
        QCOMPARE(FailureNumber([&] { m_db->Execute(QStringLiteral("UPDATE Staff SET Days = 99999")); }),
                 EngineError::FieldTooSmall);
    }

    void failuresCarryTheEngineNumbers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("number");
        QTest::newRow("no such table") << QStringLiteral("SELECT * FROM Nowhere") << 3078;
        QTest::newRow("no such column") << QStringLiteral("SELECT * FROM Staff WHERE Salary = 1") << 3061;
        QTest::newRow("deleting by a lost key") << QStringLiteral("DELETE * FROM Staff WHERE Salary=Null") << 3061;
        QTest::newRow("null comparison deletes nothing")
            << QStringLiteral("DELETE * FROM Staff WHERE StaffNumber=Null") << 0;
    }
    void failuresCarryTheEngineNumbers()
    {
        QFETCH(QString, sql);
        QFETCH(int, number);
        addStaff(QStringLiteral("kept"));
        const int got = FailureNumber([&] {
            if (sql.startsWith(QLatin1String("SELECT")))
                m_db->OpenRecordset(sql, RecordsetType::Dynaset);
            else
                m_db->Execute(sql);
        });
        QCOMPARE(got, number);
        QCOMPARE(EngineTest::StoredRows(m_path, QStringLiteral("SELECT \"Name\" FROM \"Staff\"")), QStringList{"kept"});
    }

    void missingItemsAndFilesCarryTheirNumbers()
    {
        QCOMPARE(FailureNumber([&] { m_db->DeleteTableDef(QStringLiteral("Nowhere")); }), EngineError::ItemNotFound);
        QCOMPARE(FailureNumber([&] { m_db->GetTableDef(QStringLiteral("Nowhere")); }), EngineError::ItemNotFound);
        QCOMPARE(FailureNumber([&] { m_db->OpenRecordset(QStringLiteral("Staff"))->field(QStringLiteral("X")); }),
                 EngineError::ItemNotFound);
        if (!onServer()) {
            const QString text = m_dir.filePath(QStringLiteral("notes.mdb"));
            DbTest::WriteFile(text, QByteArray("These are not the tables you are looking for.\n").repeated(100));
            QCOMPARE(FailureNumber([&] { Database::Open(text); }), EngineError::NotADatabase);
        }
        // A year the server does not hold is missing as a file is.
        const QString missing = EngineTest::FreshLocation(engine(), m_dir, QStringLiteral("missing"));
        QCOMPARE(FailureNumber([&] { Database::Open(missing); }), EngineError::FileNotFound);
        QCOMPARE(FailureNumber([&] { Database::Open(missing, true); }), EngineError::FileNotFound);
        QCOMPARE(FailureNumber([&] { Database::Create(m_path); }), EngineError::DatabaseExists);
    }

    void aClosedDatabaseLeavesItsRecordsetsInvalid()
    {
        addStaff(QStringLiteral("x"));
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        m_db->Close();
        QCOMPARE(FailureNumber([&] { set->field(QStringLiteral("Name")); }), EngineError::ObjectClosed);
        QCOMPARE(FailureNumber([&] { m_db->Execute(QStringLiteral("DELETE FROM Staff")); }), EngineError::ObjectClosed);
    }

    void exclusiveOpeningKeepsOtherOpenersOut()
    {
        m_db->Close();
        auto exclusive = Database::Open(m_path, true);
        QCOMPARE(FailureNumber([&] { Database::Open(m_path); }), EngineError::FileInUse);
        QCOMPARE(FailureNumber([&] { Database::Open(m_path, true); }), EngineError::OpenedExclusively);
        exclusive->Close();
        auto shared = Database::Open(m_path);
        auto second = Database::Open(m_path);
        QVERIFY(second->IsOpen());
        {
            // On the file, another program in the middle of reading too.
            std::optional<DbTest::ReadLock> reading;
            if (!onServer())
                reading.emplace(m_path);
            QCOMPARE(FailureNumber([&] { Database::Open(m_path, true); }), EngineError::DatabaseInUse);
        }
        shared->Close();
        second->Close();
        QVERIFY(Database::Open(m_path, true)->IsOpen());
    }

    void aSnapshotOfAJoinNamesFieldsByTable()
    {
        m_db->AppendTableDef(TableDef{QStringLiteral("Car"),
                                      {Field("StaffNumber", FieldType::Long), Field("Name", FieldType::Text, 20)}});
        addStaff(QStringLiteral("ann"));
        addStaff(QStringLiteral("ben"));
        m_db->Execute(QStringLiteral("INSERT INTO Car (StaffNumber, Name) VALUES (2, 'Sedan'), (2, 'coupe')"));
        auto rows = m_db->OpenRecordset(QStringLiteral("SELECT Staff.*, Car.* FROM Staff INNER JOIN Car ON "
                                                       "Staff.StaffNumber = Car.StaffNumber ORDER BY Car.Name"),
                                        RecordsetType::Snapshot);
        QCOMPARE(rows->RecordCount(), 2);
        QCOMPARE(rows->field(QStringLiteral("Staff.Name")).asText(), QStringLiteral("ben"));
        QCOMPARE(rows->field(QStringLiteral("Car.Name")).asText(), QStringLiteral("coupe"));
        QCOMPARE(rows->field(QStringLiteral("Car.StaffNumber")).asLong(), 2);
        QCOMPARE(FailureNumber([&] { rows->Edit(); }), EngineError::ReadOnly);
        rows->FindFirst(QStringLiteral("Pay = 0 AND Active = False"));
        QVERIFY(!rows->NoMatch());

        auto count = m_db->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS StaffCount FROM Staff WHERE Name='BEN'"));
        QVERIFY(!count->Updatable());
        QCOMPARE(count->field(QStringLiteral("StaffCount")), Value(1));
    }

    // A large snapshot keeps its rows in a temporary table and reads them a page at a
    // time: every row still reads back in order, from any position and any clone, and
    // stays as it was when the snapshot was opened.
    void aLargeSnapshotReadsEveryRowAsCopied_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a few") << 3;
        QTest::newRow("one short of a page") << 511;
        QTest::newRow("a page") << 512;
        QTest::newRow("a page and one") << 513;
        QTest::newRow("three pages and some") << 1700;
    }

    void aLargeSnapshotReadsEveryRowAsCopied()
    {
        QFETCH(int, rows);
        {
            Transaction filling(*m_db);
            for (int i = 1; i <= rows; ++i)
                m_db->ExecuteRepeated(QStringLiteral("INSERT INTO Staff (Name, Pay, Started, Active, Days) "
                                                     "VALUES (?1, ?2, ?3, ?4, ?5)"),
                                      {Value(QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0'))),
                                       Value(Currency::fromInt(i)), Value(QDate(2001, 1, 1)), Value(i % 2 == 1),
                                       Value(std::int16_t(i))});
            filling.Commit();
        }
        auto set = m_db->OpenRecordset(QStringLiteral("SELECT Name, Pay, Started, Active FROM Staff "
                                                      "ORDER BY Days DESC"),
                                       RecordsetType::Snapshot);
        QCOMPARE(set->RecordCount(), rows);
        // Changed after the snapshot was taken: the snapshot keeps what it copied.
        m_db->Execute(QStringLiteral("UPDATE Staff SET Name = 'changed'"));
        m_db->Execute(QStringLiteral("DELETE FROM Staff WHERE Days = 1"));

        const auto expectedName = [&](qsizetype position) {
            return QStringLiteral("s%1").arg(rows - position, 5, 10, QLatin1Char('0'));
        };
        qsizetype position = 0;
        for (set->MoveFirst(); !set->IsEOF(); set->MoveNext(), ++position) {
            QCOMPARE(set->field(0).asText(), expectedName(position));
            QCOMPARE(set->field(QStringLiteral("Pay")), Value(Currency::fromInt(int(rows - position))));
            QCOMPARE(set->field(QStringLiteral("Started")), Value(QDate(2001, 1, 1)));
        }
        QCOMPARE(position, rows);

        set->MoveLast();
        QCOMPARE(set->field(0).asText(), expectedName(rows - 1));
        // A field first read on the last row, then on the rows around it.
        QCOMPARE(set->field(QStringLiteral("Active")), Value(true));
        set->MovePrevious();
        QCOMPARE(set->AbsolutePosition(), rows - 2);
        QCOMPARE(set->field(0).asText(), expectedName(rows - 2));
        if (rows > 2)
            QCOMPARE(set->field(QStringLiteral("Active")), Value(false));
        const Bookmark nearEnd = set->GetBookmark();
        auto clone = set->Clone();
        clone->SetAbsolutePosition(0);
        QCOMPARE(clone->field(0).asText(), expectedName(0));
        QCOMPARE(clone->field(QStringLiteral("Active")), Value(rows % 2 == 1));
        QCOMPARE(set->field(0).asText(), expectedName(rows - 2));
        set->FindFirst(QStringLiteral("Name = ?"), {Value(expectedName(rows / 2))});
        QVERIFY(!set->NoMatch());
        QCOMPARE(set->AbsolutePosition(), rows / 2);
        set->SetBookmark(nearEnd);
        QCOMPARE(set->field(0).asText(), expectedName(rows - 2));

        set.reset();
        clone.reset();
        // Nothing of the snapshot stays behind in the connection's temporary tables.
        auto temporary = m_db->OpenRecordset(
            onServer() ? QStringLiteral("SELECT COUNT(*) AS Tables FROM pg_class WHERE relnamespace = "
                                        "pg_my_temp_schema() AND relkind = 'r'")
                       : QStringLiteral("SELECT COUNT(*) AS Tables FROM sqlite_temp_master"),
            RecordsetType::Snapshot);
        QCOMPARE(temporary->field(0), Value(0));
    }

    void tableDefinitionsReadBackAsCreated()
    {
        FieldDef code = Field("Code", FieldType::Text, 5);
        code.allowZeroLength = false;
        code.defaultValue = Value(QStringLiteral("X"));
        FieldDef memo = Field("Notes", FieldType::Memo);
        m_db->AppendTableDef(TableDef{QStringLiteral("Sample"),
                                      {Field("Key", FieldType::Long, 0, FieldAutoIncrement), code, memo,
                                       Field("When", FieldType::Date), Field("Rate", FieldType::Double)}});
        const TableDef read = m_db->GetTableDef(QStringLiteral("sample"));
        QCOMPARE(read.name, QStringLiteral("Sample"));
        QCOMPARE(read.fields.size(), 5);
        QCOMPARE(read.fields[0].type, FieldType::Long);
        QVERIFY(read.fields[0].isAutoIncrement());
        QCOMPARE(read.fields[1].type, FieldType::Text);
        QCOMPARE(read.fields[1].size, 5);
        QCOMPARE(read.fields[1].defaultValue, Value(QStringLiteral("X")));
        QVERIFY(!read.fields[1].allowZeroLength);
        QCOMPARE(read.fields[2].type, FieldType::Memo);
        QCOMPARE(read.fields[3].type, FieldType::Date);
        QVERIFY(read.fields[3].defaultValue.isNull());
        QCOMPARE(read.fields[4].type, FieldType::Double);

        QCOMPARE(FailureNumber([&] { m_db->Execute(QStringLiteral("INSERT INTO Sample (Code) VALUES ('')")); }),
                 EngineError::ZeroLengthText);
        QCOMPARE(FailureNumber([&] { m_db->AppendTableDef(StaffTable()); }), EngineError::TableExists);
        m_db->RenameTableDef(QStringLiteral("Sample"), QStringLiteral("Renamed"));
        QVERIFY(!m_db->HasTableDef(QStringLiteral("Sample")));
        QStringList listed;
        for (const TableDefInfo &t : m_db->TableDefs())
            listed.append(t.name + (t.attributes == TableSystemObject ? QStringLiteral(" (system)") : QString()));
        // The file keeps its auto-increment counters in a table of its own; the server in sequences.
        const QStringList expected =
            onServer() ? QStringList{"Staff", "Renamed"} : QStringList{"Staff", "sqlite_sequence (system)", "Renamed"};
        QCOMPARE(listed, expected);
        m_db->DeleteTableDef(QStringLiteral("RENAMED"));
        QVERIFY(!m_db->HasTableDef(QStringLiteral("Renamed")));
    }

    void aNewRecordStartsFromTheDefaults()
    {
        auto set = m_db->OpenRecordset(QStringLiteral("Staff"), RecordsetType::Dynaset);
        set->AddNew();
        set->Update();
        set->SetBookmark(set->LastModified());
        QCOMPARE(set->field(QStringLiteral("StaffNumber")), Value(1));
        QCOMPARE(set->field(QStringLiteral("Name")), Value(QString()));
        QCOMPARE(set->field(QStringLiteral("Pay")), Value(Currency()));
        QCOMPARE(set->field(QStringLiteral("Active")), Value(false));
        QCOMPARE(set->field(QStringLiteral("Days")), Value(std::int16_t(0)));
        QVERIFY(set->field(QStringLiteral("Started")).isNull());
    }

    void insertSelectStarCopiesByFieldName()
    {
        m_db->AppendTableDef(TableDef{QStringLiteral("Shuffled"),
                                      {Field("Pay", FieldType::Currency), Field("Name", FieldType::Text, 10),
                                       Field("StaffNumber", FieldType::Long), Field("Started", FieldType::Date),
                                       Field("Active", FieldType::Boolean), Field("Days", FieldType::Integer),
                                       Field("Extra", FieldType::Integer)}});
        addStaff(QStringLiteral("ann"), 12.5);
        m_db->Execute(QStringLiteral("INSERT INTO Shuffled SELECT * FROM Staff"));
        QCOMPARE(EngineTest::StoredRows(
                     m_path, QStringLiteral("SELECT \"Name\", \"Pay\", \"StaffNumber\", \"Extra\" FROM \"Shuffled\"")),
                 QStringList{"ann|125000|1|0"});
        QCOMPARE(FailureNumber([&] { m_db->Execute(QStringLiteral("INSERT INTO Staff SELECT * FROM Shuffled")); }),
                 EngineError::UnknownInsertField);
    }

    void aTransactionGuardRollsBackUnlessCommitted()
    {
        {
            Transaction kept(*m_db);
            addStaff(QStringLiteral("kept"));
            {
                Transaction dropped(*m_db);
                addStaff(QStringLiteral("inner"));
            }
            kept.Commit();
        }
        {
            Transaction dropped(*m_db);
            addStaff(QStringLiteral("dropped"));
        }
        QCOMPARE(m_db->TransactionDepth(), 0);
        QCOMPARE(EngineTest::StoredRows(m_path, QStringLiteral("SELECT \"Name\" FROM \"Staff\"")), QStringList{"kept"});
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
