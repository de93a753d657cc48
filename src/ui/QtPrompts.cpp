/*
 * Maps the program's message requests onto Qt message boxes and maps the user's choice back.
 * MakeMessageBox builds the box and records which button gives which answer code. message shows
 * the box modally over the active window and turns the click, or a close without a click, back
 * into an answer code. input and beep pass straight to Qt. endProgram exits through std::_Exit, so
 * no destructors or atexit handlers run.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

namespace {

QMessageBox::Icon ToQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    // None, and any value not listed, give a box with no icon.
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(int answer)
{
    switch (answer) {
    case MsgAnswer::OK: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    // An answer code outside this list gets an OK button.
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &request, QWidget *parent,
                                            QHash<QAbstractButton *, int> &answerOf)
{
    auto box =
        std::make_unique<QMessageBox>(ToQt(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
    const QList<int> answers = AnswersOf(request.buttons);
    for (int answer : answers)
        answerOf.insert(box->addButton(ToQt(answer)), answer);
    // defaultButton counts from 1 into the list of answers, and a number out of range falls back
    // to the first answer. Example: Yes, No, Cancel with defaultButton 2 make No the default. The
    // cast is needed because setDefaultButton takes a push button.
    if (QAbstractButton *defaultButton = box->button(ToQt(answers.value(request.defaultButton - 1, answers.first()))))
        box->setDefaultButton(qobject_cast<QPushButton *>(defaultButton));
    return box;
}

int QtPrompts::message(const MessageRequest &request)
{
    QHash<QAbstractButton *, int> answerOf;
    const std::unique_ptr<QMessageBox> shown = MakeMessageBox(request, QApplication::activeWindow(), answerOf);
    QMessageBox &box = *shown;
    const QList<int> answers = AnswersOf(request.buttons);
    box.exec();
    // Closing the box with Esc or its close box gives the Cancel (or only) answer.
    if (QAbstractButton *clicked = box.clickedButton())
        return answerOf.value(clicked, answers.last());
    return answers.contains(MsgAnswer::Cancel) ? MsgAnswer::Cancel : answers.last();
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel gives nullopt, which keeps it distinct from confirming an empty text.
    if (!ok)
        return std::nullopt;
    return text;
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::endProgram(int exitStatus)
{
    std::_Exit(exitStatus);
}
