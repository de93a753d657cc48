// The structure check and upgrade (TblSetup) of a year made by an earlier edition, on
// the file and on the server alike: the old tables are made through the engine, the
// rows read back apart from it.
#include "Connection.h"
#include "DbHooks.h"
#include "DbState.h"
#include "EngineTestSupport.h"
#include "LockWait.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"
#include "TblSetup.h"

#include <QtTest>

namespace {

using Fields = QList<std::pair<QString, Value>>;

const QString CompanyRowsQuery =
    QStringLiteral("SELECT \"CompanyNumber\", \"Name1\", \"Prov\", CASE WHEN \"Dealership\" THEN 1 ELSE 0 END, "
                   "\"AveCostCurr\", \"PayPeriods\" FROM \"Company\" ORDER BY \"CompanyNumber\"");

// What the two companies of every old table hold, once brought up to date.
const QStringList CompanyRows = {"5|Acme Leasing|ON|1|250000000|26", "9|Bolt Transport|QC|0|0|52"};

// A value written as text, as a field of `type` holds it.
Value Typed(const QString &text, int type)
{
    // Turns the text of a data row into a value of the old field's type. Only "1" gives true. Text
    // that doesn't parse as a number gives 0, as Qt's conversions do. For Currency the text is the
    // raw count, not units.
    switch (type) {
    case FieldType::Boolean: return Value(text == QLatin1String("1"));
    case FieldType::Integer: return Value(std::int16_t(text.toShort()));
    case FieldType::Long: return Value(text.toInt());
    case FieldType::Currency: return Value(Currency::fromRaw(text.toLongLong()));
    case FieldType::Double: return Value(text.toDouble());
    default: return Value(text);
    }
}

// Runs SQL that both engines read alike on the database at `location`, apart from the engine layer.
void RawExec(const QString &location, const QString &sql)
{
    // A server location has the form connection#schema: the part before the last '#' opens the
    // session, and the part after it picks the schema.
    const qsizetype mark = location.lastIndexOf(QLatin1Char('#'));
    if (!location.startsWith(QLatin1String("postgres"))) {
        DbTest::RawExec(location, sql);
        return;
    }
    PgSession session(location.left(mark));
    session.useSchema(location.mid(mark + 1));
    session.exec(sql);
}

} // namespace

// QtTest runs each test once for every engine row added by initTestCase_data, so each case covers
// both the file and the server.
class TestStructureUpgrade : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_location;

    static QString engine()
    {
        // Reads the engine column of the global row that is currently running.
        QFETCH_GLOBAL(QString, engine);
        return engine;
    }

    // How the messages name the year: the file's name, or the location on the server.
    QString shown() const
    {
        if (const std::optional<ServerLocation> server = ServerLocation::Parse(m_location))
            return server->shown();
        return QFileInfo(m_location).fileName();
    }

    // A fresh year holding a Company table as an earlier edition made it: Name1 30
    // long and Prov 10 long, `field` of `oldType` (and `oldSize`) instead of its
    // definition (type 0: left out; a name the definition lacks: added), and `keyed`
    // whether CompanyNumber is the table's own number. `values` are each record's,
    // under the field names of the table.
    void makeOldCompany(const QString &field, int oldType, int oldSize, bool keyed, const QList<Fields> &records)
    {
        // The location is named after the running test function, so each test and engine row gets
        // a year of its own.
        m_location = EngineTest::FreshLocation(engine(), m_dir, QString::fromLatin1(QTest::currentTestFunction()));
        const std::unique_ptr<Database> db = Database::Create(m_location);
        // Starts from today's definition of Company and turns it back into the older form.
        TableDef old = DefinedTable(QStringLiteral("Company"));
        for (FieldDef &f : old.fields) {
            if (f.name == QLatin1String("Name1"))
                f.size = 30;
            if (f.name == QLatin1String("Prov"))
                f.size = 10;
            // Unkeyed, CompanyNumber stops numbering itself, so rows can hold a repeated or empty
            // number.
            if (f.name == QLatin1String("CompanyNumber") && !keyed)
                f.attributes &= ~FieldAutoIncrement;
        }
        const auto at = std::find_if(old.fields.begin(), old.fields.end(),
                                     [&](const FieldDef &f) { return f.name == field; });
        // A named field with type 0 is dropped. Otherwise a named field gets the old type and
        // size, replacing its definition or being appended when the definition lacks it. An empty
        // name leaves the fields as they are.
        if (at != old.fields.end() && oldType == 0) {
            old.fields.erase(at);
        } else if (!field.isEmpty()) {
            FieldDef changed = at != old.fields.end() ? *at : FieldDef();
            changed.name = field;
            changed.type = oldType;
            changed.size = oldSize;
            // The old field has no default, so a current default of another type is not put on it.
            changed.defaultValue = Value();
            if (at != old.fields.end())
                *at = changed;
            else
                old.fields.append(changed);
        }
        db->AppendTableDef(old);
        for (const Fields &record : records) {
            QStringList names;
            QStringList places;
            QList<Value> values;
            for (const auto &[name, value] : record) {
                names.append(name);
                places.append(QStringLiteral("?"));
                values.append(value);
            }
            // Only the listed fields are inserted, bound as parameters. Fields left out take their
            // defaults: Acme below has no Prov and ends up blank.
            db->connection().exec(QStringLiteral("INSERT INTO Company (%1) VALUES (%2)")
                                      .arg(names.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
                                  SqlAccess::Write, values);
        }
        // Closed before openApp opens the year again as the program's database.
        db->Close();
    }

    // TblSetup and AppDb act on this program-wide database, not on a local one.
    void openApp() { AppDatabase = Database::Open(m_location); }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }

    void initTestCase()
    {
        // A fixed locale keeps the texts and number formats the tests compare the same on any
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The program's home and its settings live in the test's temporary folder.
        qputenv("TOLVANE_HOME", m_dir.path().toUtf8());
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
        Database::SetDefaultBusyTimeout(100);
        LockWait::SetOperationAllowance(300);
    }

    void cleanup()
    {
        // Closing and clearing the hooks after each test keeps one test's database or callbacks
        // from reaching the next.
        CloseAppDatabase();
        ResetDbHooks();
    }

    void anOlderTableIsBroughtUpToDateKeepingEveryRecord_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("oldType");
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<QString>("acme");
        QTest::addColumn<QString>("bolt");
        // No field named, so the only difference is the shorter Name1 and Prov.
        QTest::newRow("shorter names") << QString() << 0 << 0 << QString() << QString();
        QTest::newRow("a field more") << "Fax" << int(FieldType::Text) << 20 << "555-0199" << "";
        // The field is left out of the old table, and the upgrade has to add it back.
        QTest::newRow("a field less") << "PayPeriodsToDatePlan" << 0 << 0 << QString() << QString();
        // Each money row holds 25000 in its old form: fraction, whole number or text "25000.00".
        // Each must end as raw 250000000, as CompanyRows expects.
        QTest::newRow("money kept as a fraction") << "AveCostCurr" << int(FieldType::Double) << 8 << "25000" << "0";
        QTest::newRow("money kept as a whole number") << "AveCostCurr" << int(FieldType::Long) << 4 << "25000" << "0";
        QTest::newRow("money kept as text") << "AveCostCurr" << int(FieldType::Text) << 20 << "25000.00" << "0";
        QTest::newRow("pay periods kept as text") << "PayPeriods" << int(FieldType::Text) << 5 << "26" << "52";
        // The text "True" and "False" must become 1 and 0.
        QTest::newRow("yes kept as text") << "Dealership" << int(FieldType::Text) << 5 << "True" << "False";
    }
    void anOlderTableIsBroughtUpToDateKeepingEveryRecord()
    {
        QFETCH(QString, field);
        QFETCH(int, oldType);
        QFETCH(int, oldSize);
        QFETCH(QString, acme);
        QFETCH(QString, bolt);
        Fields first{{"CompanyNumber", Value(5)},  {"Name1", Value(QStringLiteral("Acme Leasing"))},
                     {"Prov", Value(QStringLiteral("ON"))}, {"Dealership", Value(true)},
                     {"AveCostCurr", Value(Currency::fromRaw(250000000))}, {"PayPeriods", Value(std::int16_t(26))}};
        Fields second{{"CompanyNumber", Value(9)},  {"Name1", Value(QStringLiteral("Bolt Transport"))},
                      {"Prov", Value(QStringLiteral("QC"))}, {"Dealership", Value(false)},
                      {"AveCostCurr", Value(Currency::fromRaw(0))}, {"PayPeriods", Value(std::int16_t(52))}};
        // In each record, the named field's value is replaced by the old-type value, or appended
        // when the record lacks it. record is a pointer, so first and second themselves change.
        // Dropped fields are skipped.
        for (auto [record, value] : {std::pair{&first, acme}, std::pair{&second, bolt}}) {
            if (field.isEmpty() || oldType == 0)
                continue;
            const auto at = std::find_if(record->begin(), record->end(), [&](const auto &f) { return f.first == field; });
            if (at != record->end())
                at->second = Typed(value, oldType);
            else
                record->append({field, Typed(value, oldType)});
        }
        makeOldCompany(field, oldType, oldSize, true, {first, second});
        openApp();
        QVERIFY(!TableIsCurrent(AppDb(), QStringLiteral("Company")));
        ScriptedPrompts prompts;
        TblSetup(QStringLiteral("Company"));
        // When every value converts, no message is shown.
        QCOMPARE(prompts.shown.size(), 0);
        CloseAppDatabase();
        // Reopened, so the structure and rows are checked on a new connection.
        openApp();
        QVERIFY(TableIsCurrent(AppDb(), QStringLiteral("Company")));
        QCOMPARE(EngineTest::StoredRows(m_location, CompanyRowsQuery), CompanyRows);
        // The table's own numbers go on after the highest one kept.
        auto companies = AppDb().OpenRecordset(QStringLiteral("Company"), RecordsetType::Dynaset);
        companies->AddNew();
        companies->Update();
        // LastModified points back at the added row so its number can be read.
        companies->SetBookmark(companies->LastModified());
        // The highest number kept is 9, so the new record gets 10.
        QCOMPARE(companies->field(QStringLiteral("CompanyNumber")), Value(10));
    }

    void valuesThatNoLongerFitTakeTheDefaultAndAreReported()
    {
        // "lots" can't be read as money, so it becomes 0 and is reported. "12,50 $" becomes raw
        // 125000, which is 12.50. "QUEBEC" fits the old Prov of 10 but not today's, so it is
        // blanked and reported: 2 values in all.
        makeOldCompany(QStringLiteral("AveCostCurr"), FieldType::Text, 20, true,
                       {{{"CompanyNumber", Value(5)}, {"Name1", Value(QStringLiteral("Acme"))},
                         {"AveCostCurr", Value(QStringLiteral("lots"))}},
                        {{"CompanyNumber", Value(9)}, {"Name1", Value(QStringLiteral("Bolt"))},
                         {"Prov", Value(QStringLiteral("QUEBEC"))}, {"AveCostCurr", Value(QStringLiteral("12,50 $"))}}});
        openApp();
        ScriptedPrompts prompts;
        // Answers the one message that is expected.
        prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(EngineTest::StoredRows(m_location, QStringLiteral("SELECT \"Name1\", \"Prov\", \"AveCostCurr\" FROM "
                                                                   "\"Company\" ORDER BY \"CompanyNumber\"")),
                 (QStringList{"Acme||0", "Bolt||125000"}));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Database: ") + shown());
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("2 values in the table Company of %1 could not be read or did not fit their fields "
                                "when the structure of the database was updated, and were replaced by the fields' "
                                "defaults (0, No or blank): AveCostCurr of Company 5 and Prov of Company 9.  Please "
                                "check these records and enter the right values.")
                     .arg(shown()));
    }

    void aKeyHeldTwiceLeavesTheTableAsItWas()
    {
        QList<Fields> records;
        // Names come from records.size() before each append, giving "Co 0", "Co 1" and "Co 2". The
        // table is unkeyed, so 5 can be stored twice.
        for (int key : {5, 5, 9})
            records.append({{"CompanyNumber", Value(key)}, {"Name1", Value(QStringLiteral("Co %1").arg(records.size()))}});
        makeOldCompany(QString(), 0, 0, false, records);
        // Sorted by name, because two rows share the number 5.
        const QString everything = QStringLiteral("SELECT \"CompanyNumber\", \"Name1\" FROM \"Company\" ORDER BY 2");
        QCOMPARE(EngineTest::StoredRows(m_location, everything), (QStringList{"5|Co 0", "5|Co 1", "9|Co 2"}));
        openApp();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.shown[0].text,
                 QStringLiteral("An error has occurred while updating the structure of the database. Please check "
                                "Company for duplicate records.  Press OK to continue."));
        // The failed rebuild leaves the rows and the old structure as they were, and no table
        // named TEMP is left behind.
        QCOMPARE(EngineTest::StoredRows(m_location, everything), (QStringList{"5|Co 0", "5|Co 1", "9|Co 2"}));
        QVERIFY(!TableIsCurrent(AppDb(), QStringLiteral("Company")));
        QVERIFY(!AppDb().HasTableDef(QStringLiteral("TEMP")));
    }

    void aRecordWithoutANumberGetsTheNextOne()
    {
        // The empty number gets 10, one past the highest kept (9), even though its row came before
        // 5.
        makeOldCompany(QString(), 0, 0, false,
                       {{{"CompanyNumber", Value(9)}, {"Name1", Value(QStringLiteral("Bolt"))}},
                        {{"CompanyNumber", Value()}, {"Name1", Value(QStringLiteral("No key"))}},
                        {{"CompanyNumber", Value(5)}, {"Name1", Value(QStringLiteral("Acme"))}}});
        openApp();
        TblSetup(QStringLiteral("Company"));
        QCOMPARE(EngineTest::StoredRows(m_location, QStringLiteral("SELECT \"CompanyNumber\", \"Name1\" FROM "
                                                                   "\"Company\" ORDER BY \"CompanyNumber\"")),
                 (QStringList{"5|Acme", "9|Bolt", "10|No key"}));
    }

    void missingTablesAreMade()
    {
        // Only Company exists. Its one record takes its number from the autoincrement.
        makeOldCompany(QString(), 0, 0, true, {{{"Name1", Value(QStringLiteral("Acme"))}}});
        openApp();
        // TblSetupAll makes Employee and Vehicle, which the year lacks, and brings Company up to
        // date.
        TblSetupAll();
        for (const QString &table : {QStringLiteral("Company"), QStringLiteral("Employee"), QStringLiteral("Vehicle")})
            QVERIFY2(TableIsCurrent(AppDb(), table), qPrintable(table));
        QCOMPARE(EngineTest::StoredRows(m_location, QStringLiteral("SELECT \"Name1\" FROM \"Company\"")),
                 QStringList{"Acme"});
    }

    void theRebuildReportsItsProgress()
    {
        makeOldCompany(QString(), 0, 0, true, {});
        // Inserts 10000 rows, "Co 1" to "Co 10000", numbered 1 to 10000, without going through the
        // engine layer.
        RawExec(m_location, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                           "10000) INSERT INTO \"Company\" (\"Name1\") SELECT 'Co ' || i FROM n"));
        QList<qint64> done;
        int ended = 0;
        // Checking ended == 0 here proves that every progress report comes before the end report.
        dbHooks().rebuildProgress = [&](const QString &table, qint64 count, qint64 total) {
            QCOMPARE(table, QStringLiteral("Company"));
            QCOMPARE(total, 10000);
            QCOMPARE(ended, 0);
            done.append(count);
        };
        dbHooks().rebuildEnded = [&] { ++ended; };
        openApp();
        TblSetup(QStringLiteral("Company"));
        // Reports at the start, every 4096 rows, and once at the total: 0, 4096, 8192, 10000.
        QCOMPARE(done, (QList<qint64>{0, 4096, 8192, 10000}));
        QCOMPARE(ended, 1);
        // max compares text, so "Co 9999" sorts after "Co 10000".
        QCOMPARE(EngineTest::StoredRows(m_location, QStringLiteral("SELECT count(*), max(\"CompanyNumber\"), "
                                                                   "max(\"Name1\") FROM \"Company\"")),
                 QStringList{"10000|10000|Co 9999"});
    }
};

// Starts the test without a GUI application.
QTEST_GUILESS_MAIN(TestStructureUpgrade)
#include "tst_structure_upgrade.moc"
