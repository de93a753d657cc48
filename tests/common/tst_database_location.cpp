#include "DatabaseLocation.h"
#include "ProgramState.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestDatabaseLocation : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString passwordFile() const { return m_dir.filePath(QStringLiteral("pgpass")); }
    QString readPasswordFile() const
    {
        QFile file(passwordFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
        qputenv("PGPASSFILE", QFile::encodeName(passwordFile()));
    }

    void init()
    {
        qunsetenv("TOLVANE_DATABASE");
        SetStoredDatabaseLocation(QString());
        QFile::remove(passwordFile());
    }

    // The environment wins over the settings; nothing chosen means the file.
    void theEnvironmentWinsOverTheSettings()
    {
        QCOMPARE(ChosenDatabaseLocation(), QString());
        SetStoredDatabaseLocation(QStringLiteral(" postgresql://clerk@server/tolvane "));
        QCOMPARE(ChosenDatabaseLocation(), QStringLiteral("postgresql://clerk@server/tolvane"));
        qputenv("TOLVANE_DATABASE", "postgres://other@bureau:5433/payroll");
        QCOMPARE(ChosenDatabaseLocation(), QStringLiteral("postgres://other@bureau:5433/payroll"));
        qputenv("TOLVANE_DATABASE", "  ");
        QCOMPARE(ChosenDatabaseLocation(), QStringLiteral("postgresql://clerk@server/tolvane"));
    }

    void aPasswordIsNeverKeptWithTheLocation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("password");
        QTest::newRow("none") << "postgresql://clerk@server/tolvane"
                              << "postgresql://clerk@server/tolvane" << "";
        QTest::newRow("in the user part") << "postgresql://clerk:s3cret@server:5432/tolvane?sslmode=verify-full"
                                          << "postgresql://clerk@server:5432/tolvane?sslmode=verify-full"
                                          << "s3cret";
        QTest::newRow("as a parameter") << "postgres://server/tolvane?user=clerk&password=a%3Ab%40c&sslmode=require"
                                        << "postgres://server/tolvane?user=clerk&sslmode=require" << "a:b@c";
        QTest::newRow("a socket folder") << "postgresql:///tolvane?host=/run/postgresql"
                                         << "postgresql:///tolvane?host=/run/postgresql" << "";
    }

    void aPasswordIsNeverKeptWithTheLocation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, password);
        QString found;
        QCOMPARE(LocationWithoutPassword(typed, &found), kept);
        QCOMPARE(found, password);
        SetStoredDatabaseLocation(typed);
        QCOMPARE(StoredDatabaseLocation(), kept);
        QVERIFY(!GetSetting(ApplicationTitle, QStringLiteral("Database"), QStringLiteral("Location"))
                     .contains(QStringLiteral("s3cret")));
    }

    // The password file gets one line per server, port, database and user, readable by
    // its owner only; a second save for the same ones replaces the line, others stay.
    void aPasswordGoesToTheOwnersPasswordFile()
    {
        {
            QFile file(passwordFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# mine\nother:5432:db:me:keep\n");
        }
        QVERIFY(QFile::setPermissions(passwordFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QCOMPARE(SavePassword(QStringLiteral("postgresql://clerk@server:5433/tolvane"), QStringLiteral("first")),
                 QString());
        QCOMPARE(SavePassword(QStringLiteral("postgresql://clerk@server:5433/tolvane"), QStringLiteral("pa:ss\\2")),
                 QString());
        QCOMPARE(SavePassword(QStringLiteral("postgresql:///tolvane?host=/run/my:sockets&user=clerk"),
                              QStringLiteral("x")),
                 QString());
        QCOMPARE(readPasswordFile(), QStringLiteral("# mine\nother:5432:db:me:keep\n"
                                                    "server:5433:tolvane:clerk:pa\\:ss\\\\2\n"
                                                    "/run/my\\:sockets:*:tolvane:clerk:x\n"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(passwordFile()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QVERIFY(!QFile::exists(passwordFile() + QStringLiteral(".part")));
    }

    void aPasswordFileThatCannotBeWrittenSaysWhy()
    {
        qputenv("PGPASSFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("missing/pgpass"))));
        const QString reason = SavePassword(QStringLiteral("postgresql://clerk@server/tolvane"), QStringLiteral("x"));
        qputenv("PGPASSFILE", QFile::encodeName(passwordFile()));
        QCOMPARE(reason, QStringLiteral("No such file or directory"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLocation)
#include "tst_database_location.moc"
