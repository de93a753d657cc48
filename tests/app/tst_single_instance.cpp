#include "ScriptedPrompts.h"
#include "SingleInstance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Two real processes: the program started as the first copy, and this test as the second.
class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void secondCopyIsRefusedAndACrashedCopyLeavesNoStuckLock()
    {
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("TOLVANE_HOME"), m_home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.start(qEnvironmentVariable("TOLVANE_BIN_DIR") + QStringLiteral("/tolvane"), {});
        QVERIFY(first.waitForStarted());
        // The lock is held once its owner has written itself into the file; a file that is
        // still empty belongs to a copy that has not locked it yet.
        QVERIFY(QTest::qWaitFor([] { return QFileInfo(SingleInstance::lockPath()).size() > 0; }, 10000));

        {
            ScriptedPrompts prompts;
            prompts.answer(MsgAnswer::OK);
            SingleInstance second;
            QVERIFY(!RefuseSecondCopy(second));
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown.first().text, QStringLiteral("Tolvane is already running"));
            QCOMPARE(prompts.shown.first().title, QStringLiteral("Tolvane"));
            QCOMPARE(prompts.shown.first().icon, MsgIcon::Exclamation);
        }

        // The first copy dies without cleaning up: its lock must not keep the next start out.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(SingleInstance::lockPath()));
        ScriptedPrompts prompts;
        SingleInstance next;
        QVERIFY(RefuseSecondCopy(next));
        QVERIFY(prompts.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
