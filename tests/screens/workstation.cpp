// Another workstation: the program, started on the database of the folder that
// TOLVANE_HOME names, opens one record screen on the current record and saves a new
// text in one of its boxes, or deletes the record, as a user at that workstation would.
// Prints each box it showed as "title|text" (line breaks as "\n"), then "saved",
// "deleted" or "not saved".
//
//   screens_workstation SCREEN BOX TEXT   retypes text box BOX ("txt<BOX>") and saves
//   screens_workstation SCREEN delete     deletes the record, answering Yes to each question
//
// SCREEN is "Company", "Employee" or "Vehicle".
#include "Commands.h"
#include "DbState.h"
#include "MainScrn.h"
#include "OpenDatabase.h"
#include "OpenScreens.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Provinces.h"
#include "RecordScreen.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

namespace {

void Edit(const QString &screen)
{
    if (screen == QLatin1String("Company"))
        Run(Commands().CompanyEdit);
    else if (screen == QLatin1String("Employee"))
        Run(Commands().EmployeeEdit);
    else
        Run(Commands().VehiclesEdit);
}

void Delete(const QString &screen)
{
    if (screen == QLatin1String("Company"))
        Run(Commands().CompanyDelete);
    else if (screen == QLatin1String("Employee"))
        Run(Commands().EmployeeDelete);
    else
        Run(Commands().VehiclesDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString screenName = QString::fromLocal8Bit(argv[1]);
    const QString action = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir settings;
    SetSettingsFolder(settings.path());
    InitProgramState();
    ProvSetup();
    SetConstants();
    ScriptedPrompts prompts;
    for (int i = 0; i < 5; ++i)
        prompts.answer(MsgAnswer::Yes);
    QString outcome = QStringLiteral("not saved");
    {
        MainScrn window;
        OpenDatabase();
        Edit(screenName);
        RecordScreen *screen = OpenScreen(screenName);
        if (screen && action == QLatin1String("delete")) {
            const qsizetype before = AppDb().OpenRecordset(screenName, RecordsetType::Snapshot)->RecordCount();
            Delete(screenName);
            if (AppDb().OpenRecordset(screenName, RecordsetType::Snapshot)->RecordCount() < before)
                outcome = QStringLiteral("deleted");
        } else if (screen && argc > 3) {
            auto *box = screen->findChild<QLineEdit *>(QStringLiteral("txt") + action);
            if (box) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::fromLocal8Bit(argv[3]));
                screen->SaveRecord();
                if (!screen->bDirty)
                    outcome = QStringLiteral("saved");
            }
        }
        ReleaseOpenScreens();
        CloseAppDatabase();
    }
    for (const MessageRequest &shown : std::as_const(prompts.shown)) {
        QString text = shown.text;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::cout << qPrintable(shown.title) << '|' << qPrintable(text) << std::endl;
    }
    std::cout << qPrintable(outcome) << std::endl;
    return 0;
}
