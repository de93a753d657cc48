#pragma once

#include "Prompts.h"

// The prompt service of tolvane-report, which has no screen: a message that would have
// been shown (a failure's error box, for one) becomes one line on standard error, is
// answered with its default button, and is counted, so that the command can tell that
// a report failed.
class CliPrompts : public Prompts {
  public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override {}
    void endProgram(int exitStatus) override;

    int shownCount() const { return m_shown; }

  private:
    int m_shown = 0;
};

// Writes "tolvane-report: " and the text, on one line, to standard error.
void CliError(const QString &text);
