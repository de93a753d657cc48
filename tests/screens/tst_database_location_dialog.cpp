#include "DatabaseLocation.h"
#include "DatabaseLocationDialog.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

class TestDatabaseLocationDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_server; // the test run's own server

    template <typename T> static T *child(QWidget &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

private slots:
    void initTestCase()
    {
        SetSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
        InitProgramState();
        qputenv("PGPASSFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("pgpass"))));
        qunsetenv("TOLVANE_DATABASE");
        m_server = qEnvironmentVariable("TOLVANE_TEST_DATABASE");
        QVERIFY2(IsServerLocation(m_server), "the test server's URI is missing");
    }

    void init() { SetStoredDatabaseLocation(QString()); }

    // Test connects to the server typed and says what it answered.
    void testSaysWhatTheServerAnswered()
    {
        ScriptedPrompts prompts;
        DatabaseLocationDialog dialog;
        QVERIFY(child<QRadioButton>(dialog, "optFile")->isChecked());
        QTest::keyClicks(child<QLineEdit>(dialog, "txtUri"), m_server);
        QVERIFY(child<QRadioButton>(dialog, "optServer")->isChecked());
        prompts.answer(0);
        child<QPushButton>(dialog, "cmdTest")->click();
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("The server at %1 answered: Tolvane can keep its data there.").arg(m_server)});

        prompts.clear();
        const QString nowhere = QStringLiteral("postgresql:///tolvane_test?host=%1&port=54329")
                                    .arg(m_dir.filePath(QStringLiteral("no-server")));
        child<QLineEdit>(dialog, "txtUri")->setText(nowhere);
        prompts.answer(0);
        child<QPushButton>(dialog, "cmdTest")->click();
        QCOMPARE(prompts.shown.size(), 1);
        const QString said = prompts.texts().constFirst();
        QVERIFY2(said.contains(m_dir.filePath(QStringLiteral("no-server"))) && said.contains(QStringLiteral("tolvane_test")),
                 qPrintable(said));
        // Nothing is kept by testing.
        QCOMPARE(StoredDatabaseLocation(), QString());
    }

    // OK keeps the address without its password; the password goes to the user's
    // password file only when asked.
    void okKeepsTheAddressAndThePasswordApart()
    {
        ScriptedPrompts prompts;
        DatabaseLocationDialog dialog;
        child<QLineEdit>(dialog, "txtUri")->setText(QStringLiteral("postgresql://clerk:typed@bureau:5433/payroll"));
        child<QRadioButton>(dialog, "optServer")->setChecked(true);
        child<QCheckBox>(dialog, "chkKeepPassword")->setChecked(true);
        QVERIFY(dialog.save());
        QCOMPARE(StoredDatabaseLocation(), QStringLiteral("postgresql://clerk@bureau:5433/payroll"));
        QFile file(m_dir.filePath(QStringLiteral("pgpass")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("bureau:5433:payroll:clerk:typed\n"));
        QVERIFY(prompts.shown.isEmpty());

        // Back to the file.
        DatabaseLocationDialog again;
        QVERIFY(child<QRadioButton>(again, "optServer")->isChecked());
        QCOMPARE(child<QLineEdit>(again, "txtUri")->text(), QStringLiteral("postgresql://clerk@bureau:5433/payroll"));
        child<QRadioButton>(again, "optFile")->setChecked(true);
        QVERIFY(again.save());
        QCOMPARE(StoredDatabaseLocation(), QString());
    }

    void aServerWithoutAnAddressIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("not a server") << "bureau:5432/payroll";
    }

    void aServerWithoutAnAddressIsRefused()
    {
        QFETCH(QString, typed);
        ScriptedPrompts prompts;
        DatabaseLocationDialog dialog;
        child<QRadioButton>(dialog, "optServer")->setChecked(true);
        child<QLineEdit>(dialog, "txtUri")->setText(typed);
        prompts.answer(0);
        QVERIFY(!dialog.save());
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral(
                                      "Type the server's address, beginning with postgresql://, for example "
                                      "postgresql://clerk@server/tolvane; or choose the file in the data folder.")});
        QCOMPARE(StoredDatabaseLocation(), QString());
    }
};

QTEST_MAIN(TestDatabaseLocationDialog)
#include "tst_database_location_dialog.moc"
