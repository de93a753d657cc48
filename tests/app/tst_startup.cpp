// The real program started as a user starts it: it creates this year's database in its
// program folder with the three permanent tables.
#include "Database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

  private slots:
    void startingTheProgramCreatesTheDatabase()
    {
        // Each run gets its own runtime, home and config folders. The runtime folder is made
        // owner-only (read, write, execute), as an XDG runtime directory must be.
        QTemporaryDir runtime, home, config;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program's runtime, config and home locations point at the temporary folders, and the
        // offscreen platform lets it start without a display.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("TOLVANE_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("TOLVANE_BIN_DIR") + QStringLiteral("/tolvane"), {});
        QVERIFY(program.waitForStarted());
        // The program is expected to create Tlv2001.mdb in the folder given as TOLVANE_HOME.
        const QString file = home.filePath(QStringLiteral("Tlv2001.mdb"));
        // The database exists once its last table has been made.
        auto complete = [&] {
            // The file can exist before its tables do, and opening it while the program is still
            // writing can throw. A missing file or a throw both count as not yet complete, so the
            // wait keeps polling.
            if (!QFile::exists(file))
                return false;
            try {
                auto db = Database::Open(file);
                return db->HasTableDef(QStringLiteral("Vehicle"));
            } catch (...) {
                return false;
            }
        };
        // Polls for up to 20 seconds.
        QVERIFY(QTest::qWaitFor(complete, 20000));
        // The program keeps running after startup, so it is killed. The file is then reopened here
        // to check every table.
        program.kill();
        QVERIFY(program.waitForFinished());

        auto db = Database::Open(file);
        // Field counts of the three permanent tables: Company 16, Employee 17 and Vehicle 24.
        QCOMPARE(db->GetTableDef(QStringLiteral("Company")).fields.size(), 16);
        QCOMPARE(db->GetTableDef(QStringLiteral("Employee")).fields.size(), 17);
        QCOMPARE(db->GetTableDef(QStringLiteral("Vehicle")).fields.size(), 24);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
