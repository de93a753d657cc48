#pragma once

#include "Prompts.h"

#include <QStringList>

// The prompt service of the fuzz targets: every box is answered with its default
// button and counted, input boxes are cancelled, and ending the program throws
// ProgramEnded as the scripted service of the tests does.
class FuzzPrompts : public Prompts {
  public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override {}
    void endProgram(int exitStatus) override;

    int boxesShown = 0;
    QString lastTitle;
    QStringList titles; // of every box, in order; the target clears it when it likes
};
