/*
 * Answers every message box with its default button and records its title, cancels every input
 * box, and throws to end the program.
 */
#include "FuzzPrompts.h"

int FuzzPrompts::message(const MessageRequest &request)
{
    ++boxesShown;
    lastTitle = request.title;
    titles.append(request.title);
    const QList<int> answers = AnswersOf(request.buttons);
    // The default button is counted from 1 and falls back to the first answer when out of range,
    // so 2 gives answers[1] and 0 gives answers[0].
    return answers.value(request.defaultButton - 1, answers.value(0));
}

std::optional<QString> FuzzPrompts::input(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

void FuzzPrompts::endProgram(int)
{
    throw ProgramEnded{};
}
