#pragma once

#include "Failure.h"

#include <QList>
#include <QString>
#include <optional>

// Every message box, question, input box, beep and "end the program at once" goes
// through the one installed Prompts service: the Qt one in the running program, a
// scripted one in tests.

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Answers carry the customary message-box values.
namespace MsgAnswer {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgAnswer

// The status a program that ends at once leaves behind: Failure after a message that
// ends it (the database in use, a failure the user chose to stop on).
namespace ExitStatus {
constexpr int Normal = 0;
constexpr int Failure = 1;
} // namespace ExitStatus

struct MessageRequest {
    QString text;
    QString title;              // already resolved: never empty when shown
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 1;      // 1-based position among the buttons
    // The failure an error box reports (ErrorMsg), for a service that tells it in its
    // own words; empty for any other box.
    std::optional<Failure> failure;
};

// The answers (in MsgAnswer values) that a button set offers, in order.
QList<int> AnswersOf(MsgButtons buttons);

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a modal box and returns the MsgAnswer of the button chosen.
    virtual int message(const MessageRequest &request) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    virtual void beep() = 0;
    // Ends the program at once with `exitStatus`: no close-down code runs. The scripted
    // service throws ProgramEnded instead, so tests can observe it.
    virtual void endProgram(int exitStatus = ExitStatus::Normal) = 0;
    // The developer form of the error box halts at a break point before going on.
    virtual void debugBreak() {}
};

// Thrown by the scripted service's endProgram(). Not a Failure, so no error tail catches it.
struct ProgramEnded {};

Prompts &prompts();
// Installs the service (not owned). Passing nullptr restores the built-in fallback,
// which answers every box with its default button and never ends the program.
void SetPrompts(Prompts *service);

// A message box: an empty title shows ApplicationTitle.
int MsgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
           const QString &title = QString(), int defaultButton = 1);
// An input box: an empty title shows ApplicationTitle. Cancel gives the empty text.
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());
