/*
 * Test service that takes the place of the current Prompts service while it lives. It records
 * every request and answers from queues that the test fills.
 */
#include "ScriptedPrompts.h"

#include <QtGlobal>

ScriptedPrompts::ScriptedPrompts() : m_previous(&prompts())
{
    SetPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    SetPrompts(m_previous);
}

int ScriptedPrompts::message(const MessageRequest &request)
{
    shown.append(request);
    if (m_answers.isEmpty())
        qFatal("Unexpected message box \"%s\": %s", qPrintable(request.title), qPrintable(request.text));
    const int answer = m_answers.dequeue();
    // A queued 0 falls through to the default button, by the same rule the fallback uses.
    if (answer != 0)
        return answer;
    const QList<int> answers = AnswersOf(request.buttons);
    return answers.value(request.defaultButton - 1, answers.first());
}

std::optional<QString> ScriptedPrompts::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    inputsShown.append({prompt, title, defaultText});
    if (m_inputs.isEmpty())
        qFatal("Unexpected input box \"%s\": %s", qPrintable(title), qPrintable(prompt));
    return m_inputs.dequeue();
}

void ScriptedPrompts::endProgram(int status)
{
    ended = true;
    exitStatus = status;
    // Throwing unwinds the code under test back to the test instead of ending the process.
    throw ProgramEnded{};
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const MessageRequest &request : shown)
        result.append(request.text);
    return result;
}

// exitStatus is left as it was.
void ScriptedPrompts::clear()
{
    shown.clear();
    inputsShown.clear();
    beeps = 0;
    ended = false;
    m_answers.clear();
    m_inputs.clear();
}
