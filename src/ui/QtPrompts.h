#pragma once

#include "Prompts.h"

// The prompt service of the running program: Qt message boxes, input dialogs and the
// system beep. Ending the program leaves at once, without close-down code.
class QtPrompts : public Prompts {
public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override;
    void endProgram(int exitStatus) override;
};
