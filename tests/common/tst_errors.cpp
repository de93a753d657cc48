/*
 * Exercises the error-reporting helpers against scripted message boxes. Each test queues answers
 * on a ScriptedPrompts, calls ErrorMsg, Confirm, ErrorSound, Guarded or RunSteps, and then checks
 * the recorded boxes, beep count and ended flag. A temporary settings folder holds the ErrorMsg
 * switch in the QVXTest section. That switch picks between the user form (OK/Cancel) and the
 * developer form (Abort/Retry/Ignore). init clears the switch before every test, so a test that
 * writes Y cannot carry the developer form into a later one.
 */
#include "ErrorHandling.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "Settings.h"

#include <QTemporaryDir>
#include <QtTest>

// m_settings belongs to the test object, so every test in this class shares one folder until the
// run ends.
class TestErrors : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void init()
    {
        SetSettingsFolder(m_settings.path());
        InitProgramState();
        // An empty ErrorMsg value selects the user form; tests that want the developer form write
        // Y after this runs.
        SaveSetting(IniFilePath, QStringLiteral("QVXTest"), QStringLiteral("ErrorMsg"), QString());
    }

    // User form: the title is the caller's "Module.Routine" text, and the body is "description
    // (number)", a blank line, then the closing sentence. Choosing OK makes ErrorMsg return 0.
    void userFormShowsDescriptionNumberAndClosingSentence()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        const int result = ErrorMsg(Failure(3022, QStringLiteral("Duplicate value")), QStringLiteral("Company.UpdateCompany"));
        QCOMPARE(result, 0);
        QCOMPARE(prompts.shown.size(), 1);
        const MessageRequest &box = prompts.shown.first();
        QCOMPARE(box.title, QStringLiteral("Company.UpdateCompany"));
        QCOMPARE(box.text, QStringLiteral("Duplicate value (3022)\n\nSelect OK to continue, Cancel to exit Tolvane (2001)."));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::OKCancel);
        // OK must not end the program; only Cancel sets ended, as cancelEndsTheProgram shows.
        QVERIFY(!prompts.ended);
    }

    // A number of 0 or below drops the whole "description (number)" line, so the text starts with
    // the blank line. An extra sentence becomes its own paragraph between the description and the
    // closing sentence.
    void userFormWithNumberZeroAndExtraSentence_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number 0") << 0 << QString() << QStringLiteral("\n\nSelect OK to continue, Cancel to exit Tolvane (2001).");
        QTest::newRow("negative number") << -5 << QString() << QStringLiteral("\n\nSelect OK to continue, Cancel to exit Tolvane (2001).");
        QTest::newRow("extra sentence") << 3356 << QStringLiteral("Have other users close the database.")
                                        << QStringLiteral("Locked (3356)\n\nHave other users close the database.\n\nSelect OK to continue, Cancel to exit Tolvane (2001).");
    }
    void userFormWithNumberZeroAndExtraSentence()
    {
        QFETCH(int, number);
        QFETCH(QString, extra);
        QFETCH(QString, expected);
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        ErrorMsg(Failure(number, QStringLiteral("Locked")), QStringLiteral("Repair.cmdStart_Click"), extra);
        QCOMPARE(prompts.shown.first().text, expected);
    }

    // Cancel does not return a value; ErrorMsg throws ProgramEnded, and the prompts record that
    // the program was ended.
    void cancelEndsTheProgram()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Cancel);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, ErrorMsg(Failure(5, QStringLiteral("x")), QStringLiteral("T.R")));
        QVERIFY(prompts.ended);
    }

    // Only a single "Y" or "y" turns on the developer form. "Yes" and empty both keep the user
    // form, so the match is on the exact letter, ignoring case.
    void developerSwitch_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("developer");
        QTest::newRow("Y") << QStringLiteral("Y") << true;
        QTest::newRow("y") << QStringLiteral("y") << true;
        QTest::newRow("Yes") << QStringLiteral("Yes") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void developerSwitch()
    {
        QFETCH(QString, value);
        QFETCH(bool, developer);
        SaveSetting(IniFilePath, QStringLiteral("QVXTest"), QStringLiteral("ErrorMsg"), value);
        ScriptedPrompts prompts;
        prompts.answer(developer ? MsgAnswer::Ignore : MsgAnswer::OK);
        // Number 0 is used on purpose: the developer form still shows "Odd (0)", while the user
        // form drops the line for number 0.
        const int result = ErrorMsg(Failure(0, QStringLiteral("Odd")), QStringLiteral("T.R"));
        const MessageRequest &box = prompts.shown.first();
        if (developer) {
            // In the developer form ErrorMsg returns the chosen button itself, not 0.
            QCOMPARE(result, MsgAnswer::Ignore);
            QCOMPARE(box.buttons, MsgButtons::AbortRetryIgnore);
            QCOMPARE(box.icon, MsgIcon::None);
            QCOMPARE(box.text, QStringLiteral("Odd (0)\n\nAbort - Continue or End\nRetry - Resume\nIgnore - Resume next\n"));
        } else {
            QCOMPARE(result, 0);
            QCOMPARE(box.buttons, MsgButtons::OKCancel);
        }
    }

    // Answers are consumed in queue order. Abort takes the first box, which opens a second Yes/No
    // box under the program title, and Yes there makes ErrorMsg return 0.
    void developerAbortAsksWhetherToContinue()
    {
        SaveSetting(IniFilePath, QStringLiteral("QVXTest"), QStringLiteral("ErrorMsg"), QStringLiteral("Y"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Abort);
        prompts.answer(MsgAnswer::Yes);
        QCOMPARE(ErrorMsg(Failure(1, QStringLiteral("x")), QStringLiteral("T.R")), 0);
        QCOMPARE(prompts.shown.at(1).text, QStringLiteral("Yes = Continue in local error handler\nNo = End"));
        QCOMPARE(prompts.shown.at(1).title, QStringLiteral("Tolvane (2001)"));
    }

    // Both prompts get the answer 0. The expected results match each prompt's default button: 1
    // for Confirm, which yields true, and 2 for ConfirmNo, which yields false.
    void confirmDefaults()
    {
        ScriptedPrompts prompts;
        prompts.answer(0);
        prompts.answer(0);
        QVERIFY(Confirm(QStringLiteral("Go on?")));
        // ConfirmNo's second argument replaces the program title seen on Confirm's box.
        QVERIFY(!ConfirmNo(QStringLiteral("Delete?"), QStringLiteral("Delete")));
        QCOMPARE(prompts.shown.at(0).title, QStringLiteral("Tolvane (2001)"));
        QCOMPARE(prompts.shown.at(0).icon, MsgIcon::Question);
        QCOMPARE(prompts.shown.at(0).buttons, MsgButtons::YesNo);
        QCOMPARE(prompts.shown.at(0).defaultButton, 1);
        QCOMPARE(prompts.shown.at(1).title, QStringLiteral("Delete"));
        QCOMPARE(prompts.shown.at(1).defaultButton, 2);
    }

    void errorSoundBeepsFourTimes()
    {
        ScriptedPrompts prompts;
        ErrorSound();
        QCOMPARE(prompts.beeps, 4);
    }

    // The lambda only raises and never returns. Guarded reports the error under the given title,
    // hands back the fallback 0, and puts the runtime error's name and number on the first text
    // line.
    void guardedReportsAndReturnsFallback()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        const int result = Guarded(QStringLiteral("Functions.CIntX"), 0, []() -> int { RaiseRuntime(RuntimeError::Overflow); });
        QCOMPARE(result, 0);
        QCOMPARE(prompts.shown.first().title, QStringLiteral("Functions.CIntX"));
        QCOMPARE(prompts.shown.first().text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Overflow (6)"));
    }

    // Retry runs the failing step again, not the whole list, so "one" is logged only once and
    // attempts reaches 2. Ignore then skips to step three, RunSteps reports true, and each failure
    // shows one box.
    void retryRunsTheFailedStepAgainAndIgnoreGoesOn()
    {
        SaveSetting(IniFilePath, QStringLiteral("QVXTest"), QStringLiteral("ErrorMsg"), QStringLiteral("Y"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Retry);
        prompts.answer(MsgAnswer::Ignore);
        QStringList log;
        int attempts = 0;
        const bool finished = RunSteps(QStringLiteral("TlvW.TblSetup"),
                                       {[&] { log << QStringLiteral("one"); },
                                        [&] {
                                            ++attempts;
                                            throw Failure(3212, QStringLiteral("Locked"));
                                        },
                                        [&] { log << QStringLiteral("three"); }});
        QVERIFY(finished);
        QCOMPARE(attempts, 2);
        QCOMPARE(log, (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
        QCOMPARE(prompts.shown.size(), 2);
    }

    // 3265 is in the pass-silently list, so the first failure shows no box and acts like Ignore.
    // The second step's failure shows the user form, and OK stops the run: step three never runs
    // and RunSteps returns false.
    void passSilentlyNumbersCountAsIgnoreAndOkStops()
    {
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        int reached = 0;
        const bool finished = RunSteps(QStringLiteral("Repair.Start"),
                                       {[&] { throw Failure(3265, QStringLiteral("Item not found")); },
                                        [&] { ++reached; throw Failure(3049, QStringLiteral("Not a database")); },
                                        [&] { ++reached; }},
                                       {3265});
        QVERIFY(!finished);
        QCOMPARE(reached, 1);
        QCOMPARE(prompts.shown.size(), 1);
    }

    // GetSetting returns the given default for an absent key. GetSettingNumber returns its
    // fallback 1000 when the stored text is not a number. SaveSettingNumber writes 0.16f as
    // "0.16", not the float's longer exact decimal expansion.
    void settingsRoundTripAndBadNumbers()
    {
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("1234"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainLeft")), QStringLiteral("1234"));
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("Absent"), QStringLiteral("7")), QStringLiteral("7"));
        SaveSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("abc"));
        QCOMPARE(GetSettingNumber(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("MainTop"), 1000), 1000.0);
        SaveSettingNumber(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("Rate"), 0.16f);
        QCOMPARE(GetSetting(ApplicationTitle, QStringLiteral("Factors"), QStringLiteral("Rate")), QStringLiteral("0.16"));
    }
};

// Builds a main that runs each private slot in declaration order, calling init before each one.
QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
