#pragma once

#include "Failure.h"
#include "Prompts.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

// The one error handler. Shows the failure under the caption `title` (the routine's
// qualified name, "Company.UpdateCompany"), with `extra` as an explanatory sentence.
// Returns 0 (leave the routine), 4 (Retry) or 5 (Ignore); Cancel ends the program.
int ErrorMsg(const Failure &failure, const QString &title = QString(), const QString &extra = QString());

// A Yes/No question with the question icon. Confirm: Yes is the default button;
// ConfirmNo: No is the default (for questions whose Yes changes or removes data).
bool Confirm(const QString &prompt, const QString &title = QString());
bool ConfirmNo(const QString &prompt, const QString &title = QString());

// Four beeps in a row: the warning before a range message or a rejected keystroke.
void ErrorSound();

// The standard error tail: runs body; a failure is reported through ErrorMsg under
// `name` and the routine gives `onFailure`. ProgramEnded passes through.
template <class R, class Body>
R Guarded(const QString &name, R onFailure, Body &&body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), name);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), name);
    }
    return onFailure;
}

template <class Body>
void GuardedVoid(const QString &name, Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (const Failure &) {
        ErrorMsg(CurrentFailure(), name);
    } catch (const std::exception &) {
        ErrorMsg(CurrentFailure(), name);
    }
}

// Runs body and ignores any failure, without a dialog.
template <class Body>
void IgnoringFailures(Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (const Failure &) {
    } catch (const std::exception &) {
    }
}

// The Retry/Ignore tail: runs the steps in order. When a step fails with a number in
// `passSilently` it counts as Ignore; otherwise ErrorMsg(name, extra) decides: Retry
// runs the step again, Ignore goes on with the next, anything else stops.
// Returns true when every step was run (or ignored) to the end.
using Step = std::function<void()>;
bool RunSteps(const QString &name, const QList<Step> &steps, const QList<int> &passSilently = {},
              const QString &extra = QString());
