#pragma once

#include "Prompts.h"

// The prompt service of tolvane-report, which has no screen: a message that would have
// been shown becomes one line on standard error, is answered with its default button,
// and is counted, so that the command can tell that a report failed. A failure's error
// box is told in the command's words: its routine, description and number, without
// the statement it ran or the window program's choices. A failure that means the
// database cannot be read at all (UnreadableDatabase) is not told here but kept, so
// that the command says it once and stops.
class CliPrompts : public Prompts {
  public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override {}
    void endProgram(int exitStatus) override;

    int shownCount() const { return m_shown; }
    // The first failure that meant the database cannot be read.
    const std::optional<Failure> &unreadable() const { return m_unreadable; }

  private:
    int m_shown = 0;
    std::optional<Failure> m_unreadable;
};

// Writes "tolvane-report: " and the text, on one line, to standard error.
void CliError(const QString &text);
