/*
 * Holds the shared error dialogs and the loop that runs steps with Retry/Ignore. ErrorMsg builds
 * one of two dialogs: OK/Cancel for users, or Abort/Retry/Ignore when the developer switch is set.
 * The Guarded templates and RunSteps both report failures through ErrorMsg. RunSteps turns its
 * answers into retrying the same step, moving to the next one, or stopping.
 */
#include "ErrorHandling.h"

#include "ProgramState.h"
#include "Settings.h"

#include <QCoreApplication>
#include <optional>

namespace {

bool DeveloperSwitchOn()
{
    // The switch is key "ErrorMsg" in section "QVXTest" of IniFilePath; only "Y", in either case,
    // turns it on.
    return GetSetting(IniFilePath, QStringLiteral("QVXTest"), QStringLiteral("ErrorMsg"))
               .compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0;
}

QString FailureLine(const Failure &failure)
{
    return failure.description + QStringLiteral(" (") + QString::number(failure.number) + QLatin1Char(')');
}

} // namespace

int ErrorMsg(const Failure &failure, const QString &title, const QString &extra)
{
    const QString lineBreak = QStringLiteral("\n");
    const QString extraBlock = extra.isEmpty() ? QString() : extra + lineBreak + lineBreak;

    if (!DeveloperSwitchOn()) {
        // A failure number of 0 or less leaves out the failure line, so the text begins with the
        // blank lines.
        const QString first = failure.number > 0 ? FailureLine(failure) : QString();
        const QString text =
            first + lineBreak + lineBreak + extraBlock +
            QCoreApplication::translate("Messages", "Select OK to continue, Cancel to exit %1.").arg(ApplicationTitle);
        MessageRequest request{text, title, MsgIcon::Exclamation, MsgButtons::OKCancel, 1, failure};
        // Cancel ends the program; OK, the default button, returns 0 so the caller leaves its
        // routine.
        if (prompts().message(request) == MsgAnswer::Cancel)
            prompts().endProgram(ExitStatus::Failure);
        return 0;
    }

    const QString text = FailureLine(failure) + lineBreak + lineBreak + extraBlock +
                         QCoreApplication::translate("Messages", "Abort - Continue or End") + lineBreak +
                         QCoreApplication::translate("Messages", "Retry - Resume") + lineBreak +
                         QCoreApplication::translate("Messages", "Ignore - Resume next") + lineBreak;
    MessageRequest request{text, title, MsgIcon::None, MsgButtons::AbortRetryIgnore, 1, failure};
    const int answer = prompts().message(request);
    // Retry and Ignore both stop in the debugger first, then return their answer for the caller to
    // act on.
    if (answer == MsgAnswer::Retry || answer == MsgAnswer::Ignore) {
        prompts().debugBreak();
        return answer;
    }
    if (answer == MsgAnswer::Abort) {
        // Abort asks a second question: Yes returns 0; No ends the program.
        if (Confirm(QCoreApplication::translate("Messages", "Yes = Continue in local error handler\nNo = End")))
            return 0;
        prompts().endProgram(ExitStatus::Failure);
    }
    return 0;
}

bool Confirm(const QString &prompt, const QString &title)
{
    return Guarded(QStringLiteral("Functions.Confirm"), false, [&] {
        // Default button 1 is Yes.
        return MsgBox(prompt, MsgButtons::YesNo, MsgIcon::Question, title, 1) == MsgAnswer::Yes;
    });
}

bool ConfirmNo(const QString &prompt, const QString &title)
{
    return Guarded(QStringLiteral("Functions.ConfirmNo"), false, [&] {
        // Default button 2 is No, so pressing Enter does not confirm the change.
        return MsgBox(prompt, MsgButtons::YesNo, MsgIcon::Question, title, 2) == MsgAnswer::Yes;
    });
}

void ErrorSound()
{
    GuardedVoid(QStringLiteral("Functions.ErrorSound"), [] {
        for (int i = 0; i < 4; ++i)
            prompts().beep();
    });
}

bool RunSteps(const QString &name, const QList<Step> &steps, const QList<int> &passSilently, const QString &extra)
{
    // The index only advances on success, on a silent pass or on Ignore. Retry leaves it in place,
    // so a step that keeps failing repeats until a different answer is given.
    for (qsizetype i = 0; i < steps.size();) {
        std::optional<Failure> failure;
        try {
            steps[i]();
        } catch (const Failure &) {
            // CurrentFailure rethrows the exception being handled. Exceptions of any other type
            // are not caught here and leave RunSteps.
            failure = CurrentFailure();
        } catch (const std::exception &) {
            failure = CurrentFailure();
        }
        if (!failure || passSilently.contains(failure->number)) {
            ++i;
            continue;
        }
        const int answer = ErrorMsg(*failure, name, extra);
        if (answer == MsgAnswer::Retry)
            continue;
        if (answer == MsgAnswer::Ignore) {
            ++i;
            continue;
        }
        // Any other answer, including 0, stops the run; the remaining steps are not run.
        return false;
    }
    return true;
}
