/*
 * Serves prompts for a run with no screen: every message or input request becomes one line on
 * standard error through CliError and is counted. Unreadable-database failures are kept instead of
 * printed, and endProgram ends the process at once.
 */
#include "CliPrompts.h"

#include "DatabaseTrouble.h"

#include <cstdio>
#include <cstdlib>

void CliError(const QString &text)
{
    QString line = text;
    // Line breaks become spaces and simplified collapses runs of blanks, so a message of several
    // lines stays on one line.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "tolvane-report: %s\n", line.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
}

int CliPrompts::message(const MessageRequest &request)
{
    ++m_shown;
    if (request.failure && IsUnreadableDatabase(*request.failure)) {
        if (!m_unreadable)
            m_unreadable = request.failure;
    } else {
        CliError(request.title + QStringLiteral(": ") +
                 (request.failure ? FailureText(*request.failure) : request.text));
    }
    const QList<int> answers = AnswersOf(request.buttons);
    const int index = request.defaultButton - 1;
    // defaultButton counts from 1: with answers {Yes, No}, 2 returns No. Any number out of range
    // returns the first answer, or OK when there is none.
    return index >= 0 && index < answers.size() ? answers[index] : answers.value(0, MsgAnswer::OK);
}

std::optional<QString> CliPrompts::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    Q_UNUSED(defaultText);
    ++m_shown;
    CliError(title + QStringLiteral(": ") + prompt);
    return std::nullopt;
}

void CliPrompts::endProgram(int exitStatus)
{
    std::fflush(stderr);
    // Whatever asked to end at once did so after a failure it has reported.
    std::_Exit(exitStatus == ExitStatus::Normal ? 0 : 3);
}
