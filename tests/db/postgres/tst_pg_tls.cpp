// A location that asks for TLS with sslmode=verify-full reaches a server whose
// certificate an authority the workstation trusts signed for the server's name, and
// refuses any other server with a message for the clerk. A server of its own for this
// test (pg-test-server --tls), with a throwaway authority and certificate.
#include "Connection.h"
#include "Database.h"
#include "EngineError.h"
#include "PgSession.h"
#include "PgTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs openssl in `folder`; false when it failed.
bool OpenSsl(const QString &folder, const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

const QStringList EcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

// An authority of its own: `name`.key and `name`.crt.
bool MakeAuthority(const QString &folder, const QString &name)
{
    return OpenSsl(folder, QStringList{"req", "-x509"} + EcKey +
                               QStringList{"-keyout", name + ".key", "-out", name + ".crt", "-days", "2", "-subj",
                                           "/CN=Tolvane test authority " + name});
}

// server.key and server.crt, for the name localhost, signed by the authority `ca`.
bool MakeServerCertificate(const QString &folder, const QString &ca)
{
    QFile extensions(folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=DNS:localhost\n") < 0)
        return false;
    extensions.close();
    return OpenSsl(folder, QStringList{"req"} + EcKey +
                               QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}) &&
           OpenSsl(folder, {"x509", "-req", "-in", "server.csr", "-CA", ca + ".crt", "-CAkey", ca + ".key",
                            "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext"});
}

} // namespace

class TestPgTls : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{QStringLiteral("/tmp/tolvane-tls-XXXXXX")};
    int m_port = 0;

    QString script() const { return qEnvironmentVariable("TOLVANE_PG_SCRIPT"); }
    QString serverFolder() const { return m_dir.filePath(QStringLiteral("pgtest")); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QString uri(const QString &host, const QString &parameters) const
    {
        return QStringLiteral("postgresql://postgres@%1:%2/tolvane_test?sslmode=verify-full")
                   .arg(host)
                   .arg(m_port) +
               parameters;
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The server runs as its own user, which must reach its folder inside ours.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther |
                                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(MakeAuthority(m_dir.path(), QStringLiteral("bureau")));
        QVERIFY(MakeAuthority(m_dir.path(), QStringLiteral("stranger")));
        QVERIFY(MakeServerCertificate(m_dir.path(), QStringLiteral("bureau")));
        QVERIFY(QDir().mkpath(file(QStringLiteral("home/.postgresql"))));
        QVERIFY(QFile::copy(file(QStringLiteral("bureau.crt")), file(QStringLiteral("home/.postgresql/root.crt"))));

        m_port = 55000 + int(QCoreApplication::applicationPid() % 2000);
        QElapsedTimer started;
        started.start();
        QProcess server;
        server.start(script(), {QStringLiteral("start"), serverFolder(), QStringLiteral("--tls"), m_dir.path(),
                                QString::number(m_port)});
        QVERIFY(server.waitForFinished(60000));
        QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());
        qInfo("the TLS server started in %lld ms", started.elapsed());
    }

    void cleanupTestCase() { QProcess::execute(script(), {QStringLiteral("stop"), serverFolder()}); }

    void verifyFullConnectsOverTls_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("homeHoldsTheAuthority");
        QTest::addColumn<QString>("systemStore");
        QTest::newRow("the authority that sslrootcert names") << "&sslrootcert=%1/bureau.crt" << false << "";
        QTest::newRow("the authority in ~/.postgresql/root.crt") << "" << true << "";
        // With neither, the system's store: here a store of the one authority.
        QTest::newRow("the authority in the system's store") << "" << false << "bureau.crt";
    }
    void verifyFullConnectsOverTls()
    {
        QFETCH(QString, parameters);
        QFETCH(bool, homeHoldsTheAuthority);
        QFETCH(QString, systemStore);
        const QByteArray home = qgetenv("HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            qunsetenv("SSL_CERT_FILE");
        });
        if (!systemStore.isEmpty())
            qputenv("SSL_CERT_FILE", file(systemStore).toUtf8());
        qputenv("HOME", (homeHoldsTheAuthority ? file(QStringLiteral("home")) : m_dir.path()).toUtf8());
        const QString server =
            uri(QStringLiteral("localhost"), QString(parameters).replace(QStringLiteral("%1"), m_dir.path()));
        const QString location = server + (!systemStore.isEmpty() ? QStringLiteral("#tlv_system")
                                           : homeHoldsTheAuthority ? QStringLiteral("#tlv_home")
                                                                   : QStringLiteral("#tlv_named"));

        Database::Create(location)->Close();
        const std::unique_ptr<Database> db = Database::Open(location);
        QVERIFY(!db->HasTableDef(QStringLiteral("Company")));
        PgSession session(server);
        QCOMPARE(PgTest::Rows(session, QStringLiteral("SELECT ssl, version FROM pg_stat_ssl WHERE pid = "
                                                      "pg_backend_pid()")),
                 QStringList{"t|TLSv1.3"});
    }

    void aServerThatCannotProveItsNameIsRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a certificate for another name")
            << "127.0.0.1" << "bureau"
            << "connection to server at \"127.0.0.1\", port %1 failed: server certificate for \"localhost\" (and 1 "
               "other name) does not match host name \"127.0.0.1\".";
        QTest::newRow("a certificate that no trusted authority signed")
            << "localhost" << "stranger"
            << "connection to server at \"localhost\" (127.0.0.1), port %1 failed: SSL error: certificate verify "
               "failed.";
    }
    void aServerThatCannotProveItsNameIsRefused()
    {
        QFETCH(QString, host);
        QFETCH(QString, authority);
        QFETCH(QString, answer);
        const QString location =
            uri(host, QStringLiteral("&sslrootcert=%1/%2.crt").arg(m_dir.path(), authority)) + QStringLiteral("#tlv2001");
        try {
            Database::Open(location);
            QFAIL("the server was reached");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number, EngineError::CannotOpenFile);
            QCOMPARE(failure.description,
                     QStringLiteral("Cannot open the database 'tolvane_test' on the server %1:%2: the server did not "
                                    "prove that it is that server. The check answered: %3 Ask your administrator to "
                                    "check the server's certificate and the authority that this workstation trusts "
                                    "(sslrootcert in the database location, or ~/.postgresql/root.crt).")
                         .arg(host)
                         .arg(m_port)
                         .arg(answer.arg(m_port)));
        }
    }
};

QTEST_GUILESS_MAIN(TestPgTls)
#include "tst_pg_tls.moc"
