#pragma once

#include "Prompts.h"

#include <QHash>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

// The box shown for `request`: its icon, title, text and standard buttons, with the
// default button set. The buttons' texts are Qt's own, in the interface's language
// (Oui/Non/Annuler in French). `answerOf` receives the answer each button gives.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &request, QWidget *parent,
                                            QHash<QAbstractButton *, int> &answerOf);

// The prompt service of the running program: Qt message boxes, input dialogs and the
// system beep. Ending the program leaves at once, without close-down code.
class QtPrompts : public Prompts {
public:
    int message(const MessageRequest &request) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;
    void beep() override;
    void endProgram(int exitStatus) override;
};
