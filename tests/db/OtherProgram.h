#pragma once

#include <QCoreApplication>
#include <QProcess>

// Another program holding the database (db_lockholder); it lets go when destroyed.
class OtherProgram {
  public:
    // `mode` and `ms` as db_lockholder takes them; an empty mode gives its default.
    explicit OtherProgram(const QString &path, const QString &mode = QString(), int ms = -1)
    {
        QStringList arguments{path};
        if (!mode.isEmpty())
            arguments.append(mode);
        if (ms >= 0)
            arguments.append(QString::number(ms));
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/db_lockholder"), arguments);
    }
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // True once it holds what it was asked to hold.
    bool ready()
    {
        if (!m_process.waitForReadyRead(10000))
            return false;
        return m_process.readLine().trimmed() == "ready";
    }
    // True when it holds what it was asked to hold within `ms`; false while something
    // keeps it waiting for that long.
    bool readyWithin(int ms)
    {
        if (!m_process.waitForReadyRead(ms))
            return false;
        return m_process.readLine().trimmed() == "ready";
    }
    // True once it has begun to let go. It says so before it does, so once this
    // program has the lock the line is on its way: a short wait reads it.
    bool released()
    {
        for (int i = 0; i < 20 && !m_output.contains("releasing"); ++i) {
            m_process.waitForReadyRead(10);
            m_output += m_process.readAll();
        }
        return m_output.contains("releasing");
    }
    // Lets go and ends; true when it ended in time.
    bool release()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(10000);
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

  private:
    QProcess m_process;
    QByteArray m_output;
};
