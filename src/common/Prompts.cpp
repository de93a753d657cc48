/*
 * Keeps a pointer to the installed Prompts service, which starts as a built-in fallback. MsgBox
 * and InputBox go through it, with an empty title replaced by ApplicationTitle.
 */
#include "Prompts.h"

#include "ProgramState.h"

#include <cstdlib>

namespace {

class FallbackPrompts : public Prompts {
public:
    int message(const MessageRequest &request) override
    {
        const QList<int> answers = AnswersOf(request.buttons);
        // A default button outside the set picks the first one; e.g. YesNo with default 2 answers
        // No (7), and with default 3 it answers Yes (6).
        return answers.value(request.defaultButton - 1, answers.first());
    }
    std::optional<QString> input(const QString &, const QString &, const QString &defaultText) override
    {
        return defaultText;
    }
    void beep() override {}
    // std::_Exit ends the process without running destructors or atexit handlers.
    void endProgram(int exitStatus) override { std::_Exit(exitStatus); }
};

FallbackPrompts fallback;
Prompts *installed = &fallback;

} // namespace

QList<int> AnswersOf(MsgButtons buttons)
{
    using namespace MsgAnswer;
    switch (buttons) {
    case MsgButtons::OK: return {OK};
    case MsgButtons::OKCancel: return {OK, Cancel};
    case MsgButtons::AbortRetryIgnore: return {Abort, Retry, Ignore};
    case MsgButtons::YesNoCancel: return {Yes, No, Cancel};
    case MsgButtons::YesNo: return {Yes, No};
    case MsgButtons::RetryCancel: return {Retry, Cancel};
    }
    // Reached only for a value outside the enumerators.
    return {OK};
}

Prompts &prompts()
{
    return *installed;
}

void SetPrompts(Prompts *service)
{
    // nullptr puts the fallback back, so prompts() never dereferences a null pointer.
    installed = service ? service : &fallback;
}

int MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, int defaultButton)
{
    MessageRequest request;
    request.text = text;
    request.title = title.isEmpty() ? ApplicationTitle : title;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return prompts().message(request);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const std::optional<QString> answer =
        prompts().input(prompt, title.isEmpty() ? ApplicationTitle : title, defaultText);
    // A cancelled box gives the empty text, the same as an empty answer.
    return answer.value_or(QString());
}
