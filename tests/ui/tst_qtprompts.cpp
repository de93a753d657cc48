// Ending the program at once through the running program's prompt service: the process
// leaves the status it was given, so a script or service manager that started it can
// tell an ending after a failure message from an ordinary exit.
#include "QtPrompts.h"

#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

class TestQtPrompts : public QObject {
    Q_OBJECT

  private slots:
    void endingTheProgramLeavesItsStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("ordinary exit") << ExitStatus::Normal;
        QTest::newRow("after a failure message") << ExitStatus::Failure;
    }
    void endingTheProgramLeavesItsStatus()
    {
        QFETCH(int, status);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QtPrompts prompts;
            prompts.endProgram(status);
            _exit(99); // not reached
        }
        int outcome = 0;
        QCOMPARE(waitpid(child, &outcome, 0), child);
        QVERIFY(WIFEXITED(outcome));
        QCOMPARE(WEXITSTATUS(outcome), status);
    }
};

QTEST_GUILESS_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
