#pragma once

// A helper program of the tests started in another process, to be killed (SIGKILL) at
// a chosen moment of its work or left to finish, as a power cut or a killed program
// would end a run of the real one.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <csignal>

class KillableRunner {
  public:
    // Starts `program` from the tests' folder with `args`.
    KillableRunner(const QString &program, const QStringList &args)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
        m_process.waitForStarted(10000);
    }
    // Kills the program `ms` milliseconds from now, unless it has ended by then.
    void killAfter(int ms)
    {
        QThread::msleep(ms);
        if (m_process.state() == QProcess::Running)
            ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }
    // Waits for the next line the program writes and gives it, trimmed (empty when the
    // program ended or wrote none in time).
    QByteArray waitForLine(int timeoutMs = 60000)
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(timeoutMs)) {
        }
        return m_process.readLine().trimmed();
    }
    // Waits for the program to end and gives what it wrote, trimmed.
    QByteArray finish(int timeoutMs = 120000)
    {
        m_process.waitForFinished(timeoutMs);
        return m_process.readAllStandardOutput().trimmed();
    }

  private:
    QProcess m_process;
};
