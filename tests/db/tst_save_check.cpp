// The check of a save: the record as read compared with the record as stored, whoever
// changed it, and the check and write held together so that another program's write
// waits until the write has ended.
#include "Database.h"
#include "DbTestSupport.h"
#include "OtherProgram.h"
#include "Recordset.h"
#include "SaveCheck.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

// Registering SinceRead as a metatype lets it serve as a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(SinceRead)

class TestSaveCheck : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_home;
    // Path of the year's file. The tests also reach it through other connections, apart from m_db.
    QString m_path;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_vehicles;

  private slots:
    void init()
    {
        // QtTest calls init before each test function, so every test gets an empty folder and a
        // new file.
        m_home.emplace();
        m_path = m_home->filePath(QStringLiteral("Tlv2001.mdb"));
        // Autoincrement gives Alpha VehicleNumber 1 and Bravo 2. Cost holds raw currency at 10000
        // per unit, so 200000000 is 20000.00 (compare 25000 stored as 250000000 below).
        DbTest::RawExec(m_path, QStringLiteral("CREATE TABLE Vehicle (VehicleNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                                               "Description TEXT(40) DEFAULT '', Cost CURRENCY DEFAULT 0);"
                                               "INSERT INTO Vehicle (Description, Cost) VALUES ('Alpha', 200000000);"
                                               "INSERT INTO Vehicle (Description, Cost) VALUES ('Bravo', 100000000);"));
        m_db = Database::Open(m_path);
        // Every test reads, checks and writes through this dynaset.
        m_vehicles = m_db->OpenRecordset(QStringLiteral("Vehicle"), RecordsetType::Dynaset);
        // The data rows change VehicleNumber 1, so they count on Alpha being the current record.
        m_vehicles->MoveFirst();
    }
    void cleanup()
    {
        // Released in reverse order of creation: the recordset goes before the database it came
        // from, and the folder goes last, after the file is closed.
        m_vehicles.reset();
        m_db.reset();
        m_home.reset();
    }

    void theStoredRecordIsComparedFieldByField_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<SinceRead>("found");
        // An empty statement means nothing is run between the read and the check.
        QTest::newRow("nothing") << QString() << SinceRead::Unchanged;
        QTest::newRow("another record changed")
            << "UPDATE Vehicle SET Description = 'Bravo GT' WHERE VehicleNumber = 2" << SinceRead::Unchanged;
        // Writing the same text again still counts as unchanged: the check compares values, not
        // whether a write happened.
        QTest::newRow("the same text stored again")
            << "UPDATE Vehicle SET Description = 'Alpha' WHERE VehicleNumber = 1" << SinceRead::Unchanged;
        QTest::newRow("the description") << "UPDATE Vehicle SET Description = 'Alpha GT' WHERE VehicleNumber = 1"
                                         << SinceRead::Changed;
        // The comparison is case-sensitive.
        QTest::newRow("only a letter's case")
            << "UPDATE Vehicle SET Description = 'ALPHA' WHERE VehicleNumber = 1" << SinceRead::Changed;
        // 200000100 is 100 raw units above 200000000, which is one cent.
        QTest::newRow("the cost by a cent")
            << "UPDATE Vehicle SET Cost = 200000100 WHERE VehicleNumber = 1" << SinceRead::Changed;
        QTest::newRow("deleted") << "DELETE FROM Vehicle WHERE VehicleNumber = 1" << SinceRead::Deleted;
    }
    void theStoredRecordIsComparedFieldByField()
    {
        QFETCH(QString, meanwhile);
        QFETCH(SinceRead, found);
        const RecordAsRead read = ReadRecord(*m_vehicles);
        // One value for each of the three columns: VehicleNumber, Description and Cost.
        QCOMPARE(read.values.size(), 3);
        // Another connection to the file, as another workstation's.
        if (!meanwhile.isEmpty())
            DbTest::RawExec(m_path, meanwhile);
        QCOMPARE(CompareWithStored(*m_vehicles, read), found);
    }

    void theWriteKeepsOtherWritersWaitingUntilItEnds()
    {
        RecordAsRead read = ReadRecord(*m_vehicles);
        {
            CheckedWrite write(*m_db, *m_vehicles, read);
            // The check is made when the write is constructed, before any edit.
            QCOMPARE(write.found(), SinceRead::Unchanged);
            // Another program begins a write: it must wait for this one.
            OtherProgram other(m_path, QStringLiteral("reserve"));
            // After 500 the other program still has not reached its write, so it is held while
            // this one is open.
            QVERIFY(!other.readyWithin(500));
            m_vehicles->Edit();
            m_vehicles->setField(QStringLiteral("Cost"), Currency::fromDouble(25000));
            m_vehicles->Update();
            write.Commit();
            // Commit ends the hold, and the waiting program then goes ahead.
            QVERIFY(other.ready());
        }
        // The record as written is what the next save expects to find.
        QCOMPARE(read.values.value(2), Value(Currency::fromDouble(25000)));
        QCOMPARE(CompareWithStored(*m_vehicles, read), SinceRead::Unchanged);
        // The raw value shows the scale: 25000 units are stored as 250000000.
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT Cost FROM Vehicle WHERE VehicleNumber = 1")),
                 QStringList{QStringLiteral("250000000")});
    }

    void aWriteNotCommittedLeavesTheRecordAsStored()
    {
        RecordAsRead read = ReadRecord(*m_vehicles);
        const QList<Value> before = read.values;
        {
            // The write leaves its scope without Commit.
            CheckedWrite write(*m_db, *m_vehicles, read);
            m_vehicles->Edit();
            m_vehicles->setField(QStringLiteral("Description"), QStringLiteral("Alpha GT"));
            m_vehicles->Update();
        }
        // Without a commit, read keeps the values it had before the edit.
        QCOMPARE(read.values, before);
        QCOMPARE(DbTest::Rows(m_path, QStringLiteral("SELECT Description FROM Vehicle WHERE VehicleNumber = 1")),
                 QStringList{QStringLiteral("Alpha")});
    }
};

QTEST_GUILESS_MAIN(TestSaveCheck)
#include "tst_save_check.moc"
