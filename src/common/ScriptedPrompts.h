#pragma once

#include "Prompts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <optional>

// The prompt service of the tests. It records every box, input box and beep, and
// answers from queues that the test fills beforehand. A box or input box that finds
// its queue empty was not expected by the test: the run stops with its text.
// Constructing one installs it; destroying it restores the previous service.
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts &) = delete;
    ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

    // Queues the answer (a MsgAnswer value) to the next box; 0 chooses its default button.
    void answer(int msgAnswer) { m_answers.enqueue(msgAnswer); }
    // Queues the text typed into the next input box; nullopt presses Cancel.
    void answerInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }

    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override { ++beeps; }
    void endProgram(int status) override;

    struct InputShown {
        QString prompt;
        QString title;
        QString defaultText;
    };

    QList<MessageRequest> shown;
    QList<InputShown> inputsShown;
    int beeps = 0;
    bool ended = false;
    int exitStatus = ExitStatus::Normal; // the status endProgram was given

    // Answers still queued: a test that ends with some left expected a prompt that never came.
    qsizetype pendingAnswers() const { return m_answers.size() + m_inputs.size(); }
    // Texts of the boxes shown, in order.
    QStringList texts() const;
    void clear();

private:
    QQueue<int> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    Prompts *m_previous = nullptr;
};
