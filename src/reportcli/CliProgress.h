#pragma once

#include <QString>
#include <cstdio>
#include <unistd.h>

// "3/200 Acme Ltd summary" on one line that each step overwrites, while standard
// error is a terminal and the run writes more than one file.
class CliProgress {
  public:
    explicit CliProgress(int total) : m_total(total), m_shown(total > 1 && isatty(STDERR_FILENO)) {}
    ~CliProgress()
    {
        if (m_shown && m_step > 0)
            std::fputs("\n", stderr);
    }
    void Step(const QString &what)
    {
        ++m_step;
        if (m_shown)
            std::fprintf(stderr, "\r\033[K%d/%d %s", m_step, m_total, what.toLocal8Bit().constData());
    }

  private:
    int m_total;
    bool m_shown;
    int m_step = 0;
};
