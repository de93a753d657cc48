// The Vehicle screen as a user fills it in: defaults of a new vehicle, day counts
// computed from the dates as they are left, and the checks before a save.
#include "Functions.h"
#include "VehicleScreenTest.h"

using namespace VehicleTest;
using namespace VehicleBox;

using Entries = QMap<int, QString>;

// Tests the Vehicle screen as a user fills it in. Each case opens the screen on a fresh vehicle
// with OpenOnNewVehicle, types into boxes picked by their VehicleBox index, and checks four
// things: the text shown, the bDirty and bNeedDateCalc flags, where the focus lands, and what
// Stored reads back for the vehicle numbered by CurrentVehicleNumber. ScriptedPrompts is created
// first in every case, so each message box raised is recorded in prompts.shown. Any answer a case
// needs is queued with answer() before the action that raises the prompt. Data-driven cases pair a
// _data slot of rows with a slot that fetches them by column name.
class TestVehicleEntry : public VehicleScreenTest {
    Q_OBJECT

  private slots:
    // The working year is 2001, so a new vehicle is available from 1 January with no return date,
    // and both day counts are the whole 365-day year (2001 and 2002 are both 365 days long).
    void newVehicleStartsWithItsDefaults()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Vehicle Information - Pat Smith"));
        QCOMPARE(box(Description)->text(), QStringLiteral("(Unnamed vehicle)"));
        QCOMPARE(box(DateAvailable)->text(), QStringLiteral("01-Jan-2001"));
        QCOMPARE(box(DateReturned)->text(), QString());
        QCOMPARE(box(DaysCur)->text(), QStringLiteral("365"));
        QCOMPARE(box(DaysPlan)->text(), QStringLiteral("365"));
        QVERIFY(!m_screen->form()->chkLeased->isChecked());
        // For a non-salesperson employee, no cost type is picked and none can be.
        for (QRadioButton *option : m_screen->form()->optCostType) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->isEnabled());
        }
        QCOMPARE(m_screen->form()->lblCost->text(), QStringLiteral("Acquisition cost"));
        QVERIFY(box(Cost)->isEnabled());
        // The screen is clean although the record has already been written, and the focus sits in
        // Description with the whole placeholder selected, so typing replaces it.
        QVERIFY(!m_screen->bDirty);
        QCOMPARE(QApplication::focusWidget(), box(Description));
        QCOMPARE(box(Description)->selectedText(), QStringLiteral("(Unnamed vehicle)"));

        // Stored at once, under the name shown, as the employee's remembered vehicle.
        const int number = CurrentVehicleNumber();
        // The stored fields mirror the defaults shown, and the employee's CurrentVehicleNumber
        // points at the new record, so reopening the employee brings this vehicle back.
        QCOMPARE(Stored(number, QStringLiteral("Description")), Value(QStringLiteral("(Unnamed vehicle)")));
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("C")));
        QCOMPARE(Stored(number, QStringLiteral("DateAvailable")), Value(QDate(2001, 1, 1)));
        QCOMPARE(Stored(number, QStringLiteral("DateReturned")), Value(NoDate()));
        QCOMPARE(Stored(number, QStringLiteral("DaysAvailableCur")).numberAsDouble(), 365.0);
        QCOMPARE(Stored(number, QStringLiteral("DaysAvailablePlan")).numberAsDouble(), 365.0);
        QCOMPARE(Stored(number, QStringLiteral("Leased")), Value(false));
        QCOMPARE(StoredEmployee(QStringLiteral("CurrentVehicleNumber")).numberAsDouble(), double(number));
        QVERIFY(prompts.shown.isEmpty());
    }

    void salespersonVehicleIsAtAverageCost()
    {
        ScriptedPrompts prompts;
        // The third value given here reappears below as both the Cost shown (27,500) and the Cost
        // stored.
        OpenOnNewVehicle({QStringLiteral("ON"), true, Currency::fromInt(27500)});
        const VehicleForm &form = *m_screen->form();
        QCOMPARE(box(Description)->text(), QStringLiteral("Vehicle at average cost"));
        QCOMPARE(box(Cost)->text(), QStringLiteral("27,500"));
        QCOMPARE(form.lblCost->text(), QStringLiteral("Average cost"));
        // Every control here, along with its caption, is disabled for a salesperson; Description
        // is the one box checked to stay editable.
        for (QWidget *control : std::initializer_list<QWidget *>{box(SerialNumber), form.lblSerialNumber, box(Cost),
                                                                 form.lblCost, box(GST), form.lblGST, box(PST),
                                                                 form.lblPST, form.chkLeased, form.cmdCalcTax})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(box(Description)->isEnabled());
        const int number = CurrentVehicleNumber();
        QCOMPARE(Stored(number, QStringLiteral("Description")), Value(QStringLiteral("Vehicle at average cost")));
        QCOMPARE(Stored(number, QStringLiteral("Cost")), Value(Currency::fromInt(27500)));
    }

    // Day counts are inclusive and split by calendar year. Available 1 July 2001 gives
    // 31+31+30+31+30+31 = 184 days in 2001. Returned 31 March 2002 gives 31+28+31 = 90 days in
    // 2002. Returned 31 July gives 31 days and none in 2002. A vehicle available since 2000 gets
    // the whole of 2001.
    void leavingDateBoxComputesDays_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<QString>("availableShown");
        QTest::addColumn<QString>("returnedShown");
        QTest::addColumn<QString>("daysCur");
        QTest::addColumn<QString>("daysPlan");
        // Dates are accepted month first, as a day with a month name, or with a two-digit year,
        // and are always shown back as dd-Mmm-yyyy.
        QTest::newRow("month first") << "7/1/2001"
                                     << ""
                                     << "01-Jul-2001"
                                     << ""
                                     << "184"
                                     << "365";
        QTest::newRow("month name") << "1-jul-2001"
                                    << ""
                                    << "01-Jul-2001"
                                    << ""
                                    << "184"
                                    << "365";
        QTest::newRow("two-digit year") << "7-1-01"
                                        << ""
                                        << "01-Jul-2001"
                                        << ""
                                        << "184"
                                        << "365";
        QTest::newRow("returned in July") << "7/1/2001"
                                          << "7/31/2001"
                                          << "01-Jul-2001"
                                          << "31-Jul-2001"
                                          << "31"
                                          << "0";
        // This row puts the day first and names the month, which the first two formats do not
        // cover.
        QTest::newRow("returned next year") << "7/1/2001"
                                            << "31/mar/2002"
                                            << "01-Jul-2001"
                                            << "31-Mar-2002"
                                            << "184"
                                            << "90";
        QTest::newRow("available last year") << "3/15/2000"
                                             << ""
                                             << "15-Mar-2000"
                                             << ""
                                             << "365"
                                             << "365";
    }
    // Tab out of DateAvailable must move the focus to DateReturned; leaving each box recomputes
    // both counts and clears bNeedDateCalc, while the edits leave the screen dirty.
    void leavingDateBoxComputesDays()
    {
        QFETCH(QString, available);
        QFETCH(QString, returned);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(DateAvailable), available);
        QTest::keyClick(box(DateAvailable), Qt::Key_Tab);
        Settle();
        QCOMPARE(QApplication::focusWidget(), box(DateReturned));
        Type(box(DateReturned), returned);
        QTest::keyClick(box(DateReturned), Qt::Key_Tab);
        Settle();
        QTEST(box(DateAvailable)->text(), "availableShown");
        QTEST(box(DateReturned)->text(), "returnedShown");
        QTEST(box(DaysCur)->text(), "daysCur");
        QTEST(box(DaysPlan)->text(), "daysPlan");
        QVERIFY(m_screen->bDirty);
        QVERIFY(!m_screen->bNeedDateCalc);
    }

    // Focus passing through both date boxes without an edit must leave a hand-typed 200 days
    // alone. A recompute here would overwrite it with 365.
    void leavingUnchangedDateBoxRecomputesNothing()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(DaysCur), QStringLiteral("200"));
        FocusTo(box(DateAvailable));
        FocusTo(box(DateReturned));
        FocusTo(box(Description));
        QCOMPARE(box(DaysCur)->text(), QStringLiteral("200"));
        QCOMPARE(box(DaysPlan)->text(), QStringLiteral("365"));
    }

    // Text that is no date stays as typed, and the days keep their old value.
    void leavingTextThatIsNoDateKeepsIt()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(DateAvailable), QStringLiteral("soon"));
        FocusTo(box(DateReturned));
        QCOMPARE(box(DateAvailable)->text(), QStringLiteral("soon"));
        QCOMPARE(box(DaysCur)->text(), QStringLiteral("365"));
        // Still due: once the date is right the days follow it.
        Type(box(DateAvailable), QStringLiteral("12/2/2001"));
        FocusTo(box(DateReturned));
        QCOMPARE(box(DaysCur)->text(), QStringLiteral("30"));
    }

    // Each row gives the box entries, the refusal prompt's text and title, the box that must end
    // up holding the focus, and that box's text afterwards.
    void saveRefused_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("focusBox");
        QTest::addColumn<QString>("focusBoxText");

        const QString example =
            QStringLiteral(". For example, enter May 31, 1999 as 5-31-99, 5/31/99, 31-may-99 or 31/may/99");
        QTest::newRow("date available no date")
            << Entries{{DateAvailable, "31/31/2001"}} << QStringLiteral("Enter a valid date available") + example
            << "Invalid Date" << DateAvailable << "31/31/2001";
        QTest::newRow("date available blank")
            << Entries{{DateAvailable, ""}} << QStringLiteral("Enter a valid date available") + example
            << "Invalid Date" << DateAvailable << "";
        QTest::newRow("date returned no date")
            << Entries{{DateReturned, "later"}} << QStringLiteral("Enter a valid date returned") + example
            << "Invalid Date" << DateReturned << "later";
        // A returned date earlier than the available date sends the focus back to DateAvailable,
        // not to DateReturned.
        QTest::newRow("returned before available")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DateReturned, "30-Jun-2001"}}
            << "Date returned may not be earlier than date available."
            << "Date Out of Range" << DateAvailable << "01-Jul-2001";
        // An over-large day count is replaced by the maximum the dates allow. From 1 July that is
        // 184, so 300 becomes 184.
        QTest::newRow("300 days from 1 July")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DaysCur, "300"}}
            << "Based on the dates available and returned, the maximum days available in 2001 is 184."
            << "Days Available Current Year" << DaysCur << "184";
        QTest::newRow("366 days in a full year")
            << Entries{{DaysCur, "366"}}
            << "Based on the dates available and returned, the maximum days available in 2001 is 365."
            << "Days Available Current Year" << DaysCur << "365";
        // The planning-year count still holds its default 365, above the 90 days to 31 March 2002,
        // so DaysPlan is refused and set to 90.
        QTest::newRow("planning year days")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DateReturned, "31-Mar-2002"}, {DaysCur, "184"}}
            << "Based on the dates available and returned, the maximum days available in 2002 is 90."
            << "Days Available Next Year" << DaysPlan << "90";
        QTest::newRow("returned before the planning year")
            << Entries{{DateReturned, "31-Dec-2001"}}
            << "Based on the dates available and returned, the maximum days available in 2002 is 0."
            << "Days Available Next Year" << DaysPlan << "0";
        QTest::newRow("personal above total, current year")
            << Entries{{TotalKmCur, "20000"}, {PersonalKmCur, "20001"}}
            << "Personal kilometres may not be more than total kilometres."
            << "Personal Kilometres" << PersonalKmCur << "20001";
        // With no total typed, TotalKmCur shows 0, so any personal kilometres exceed it. The focus
        // goes to the total box rather than the personal one.
        QTest::newRow("personal without total, current year")
            << Entries{{PersonalKmCur, "5"}} << "Personal kilometres may not be more than total kilometres."
            << "Personal Kilometres" << TotalKmCur << "0";
        QTest::newRow("personal above total, planning year")
            << Entries{{TotalKmPlan, "1000"}, {PersonalKmPlan, "1500"}}
            << "Personal kilometres may not be more than total kilometres."
            << "Personal Kilometres" << PersonalKmPlan << "1500";
        QTest::newRow("personal without total, planning year")
            << Entries{{TotalKmPlan, "0"}, {PersonalKmPlan, "1"}}
            << "Personal kilometres may not be more than total kilometres."
            << "Personal Kilometres" << TotalKmPlan << "0";
    }
    // setText bypasses the focus-out handlers, so the save's own checks must catch each case.
    // Every row must yield exactly one exclamation prompt with only OK, the screen must stay
    // dirty, and nothing is written.
    void saveRefused()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, focusBox);
        QFETCH(QString, focusBoxText);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        const int number = CurrentVehicleNumber();
        // Typed straight into the boxes: the checks of a save must hold on their own.
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            box(it.key())->setText(it.value());
        FocusTo(box(Description));

        prompts.answer(MsgAnswer::OK);
        Button(m_screen, "Save")->trigger();
        Settle();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, text);
        QCOMPARE(prompts.shown[0].title, title);
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::OK);
        QCOMPARE(QApplication::focusWidget(), box(focusBox));
        QCOMPARE(box(focusBox)->text(), focusBoxText);
        QVERIFY(m_screen->bDirty);
        // Nothing was written.
        QCOMPARE(Stored(number, QStringLiteral("DateAvailable")), Value(QDate(2001, 1, 1)));
        QCOMPARE(Stored(number, QStringLiteral("DaysAvailableCur")).numberAsDouble(), 365.0);
        QCOMPARE(Stored(number, QStringLiteral("PersonalKmCur")).numberAsDouble(), 0.0);
    }

    // These are boundary values that must pass: personal kilometres equal to the total, 999,999 km
    // (the highest allowed), days below or at the date limit, and a vehicle returned the day it
    // arrived, which counts 1 day in 2001 and 0 in 2002.
    void saveAccepted_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        QTest::newRow("equal kilometres")
            << Entries{{TotalKmCur, "15000"}, {PersonalKmCur, "15000"}} << "PersonalKmCur" << 15000.0;
        QTest::newRow("999,999 km") << Entries{{TotalKmPlan, "999999"}, {PersonalKmPlan, "999999"}} << "TotalKmPlan"
                                    << 999999.0;
        QTest::newRow("fewer days than the dates allow")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DaysCur, "100"}} << "DaysAvailableCur" << 100.0;
        QTest::newRow("days at the limit")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DaysCur, "184"}} << "DaysAvailableCur" << 184.0;
        QTest::newRow("returned the day it came")
            << Entries{{DateAvailable, "01-Jul-2001"}, {DateReturned, "01-Jul-2001"}, {DaysCur, "1"}, {DaysPlan, "0"}}
            << "DaysAvailablePlan" << 0.0;
    }
    // The rows are typed with setText as in saveRefused, so only the checks made during the save
    // decide the outcome. Ctrl+S with the focus in Description must save without any prompt and
    // leave the screen clean.
    void saveAccepted()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, field);
        QFETCH(double, stored);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            box(it.key())->setText(it.value());
        QVERIFY(m_screen->bDirty);
        QTest::keyClick(box(Description), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!m_screen->bDirty);
        QCOMPARE(Stored(CurrentVehicleNumber(), field).numberAsDouble(), stored);
    }

    // Every save finishes the box being typed in, as Tab out of it would: the day count
    // follows a date typed and saved at once, and a value the box refuses stops the save
    // with the focus left in it. Before each case the vehicle is stored as available from
    // 1 July 2001: 184 days. From 1 January the year has 365.
    void saveFinishesTheBoxBeingTyped_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("typedBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        const QString range = QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99");
        // Each box case is run through all three saves. In the save-question path, closing the
        // screen raises the save question, which is answered Yes. A valid date must recompute the
        // days to 365. Kilometres above 999,999 and a cost beyond 999,999,999.99 must each be
        // refused.
        for (const char *save : {"Save button", "Ctrl+S", "save question"}) {
            QTest::addRow("%s: date available", save)
                << save << DateAvailable << "1/1/2001" << QString() << "DaysAvailableCur" << 365.0;
            QTest::addRow("%s: a million kilometres", save) << save << TotalKmCur << "1000000"
                                                            << "Kilometres must be from 0 to 999,999"
                                                            << "TotalKmCur" << 0.0;
            QTest::addRow("%s: ten-digit cost", save) << save << int(Cost) << "9999999999" << range << "Cost" << 0.0;
        }
    }
    void saveFinishesTheBoxBeingTyped()
    {
        QFETCH(QString, save);
        QFETCH(int, typedBox);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        QFETCH(double, stored);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        const int number = CurrentVehicleNumber();
        // The first save stores 184 days from 1 July. That baseline is what separates a save that
        // went through from a refused one, where the stored count stays at 184.
        Type(box(DateAvailable), QStringLiteral("7/1/2001"));
        FocusTo(box(Description));
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(number, QStringLiteral("DaysAvailableCur")).numberAsDouble(), 184.0);

        Type(box(typedBox), typed);
        // The prompts must appear in order: the save question (on the close path only), then the
        // box's refusal.
        QStringList expected;
        if (save == QLatin1String("save question")) {
            prompts.answer(MsgAnswer::Yes);
            expected << QStringLiteral("Do you want to save changes to Vehicle record?");
        }
        if (!refusal.isEmpty()) {
            prompts.answer(MsgAnswer::OK);
            expected << refusal;
        }
        if (save == QLatin1String("Save button"))
            Button(m_screen, "Save")->trigger();
        else if (save == QLatin1String("Ctrl+S"))
            QTest::keyClick(box(typedBox), Qt::Key_S, Qt::ControlModifier);
        else
            m_screen->close();
        Settle();
        QCOMPARE(prompts.texts(), expected);
        // Both sides are compared as Currency. A refused field keeps its stored 0, and an accepted
        // date stores 365 days.
        QCOMPARE(CCurX(Stored(number, field)), Currency::fromDouble(stored));
        // The accepted date also reaches DateAvailable and the planning-year count.
        if (refusal.isEmpty()) {
            QCOMPARE(Stored(number, QStringLiteral("DateAvailable")), Value(QDate(2001, 1, 1)));
            QCOMPARE(Stored(number, QStringLiteral("DaysAvailablePlan")).numberAsDouble(), 365.0);
            return;
        }
        // On a refusal, even on the close path, the screen must still exist and be shown and stay
        // dirty, with the focus back in the typed box and the rejected text kept.
        QCOMPARE(prompts.shown.last().title, QStringLiteral("Invalid Entry"));
        QVERIFY(m_screen && m_screen->isVisible());
        QVERIFY(m_screen->bDirty);
        QCOMPARE(QApplication::focusWidget(), box(typedBox));
        QCOMPARE(box(typedBox)->text(), typed);
        QCOMPARE(Stored(number, QStringLiteral("DaysAvailableCur")).numberAsDouble(), 184.0);
    }
};

QTEST_MAIN(TestVehicleEntry)
#include "tst_vehicle_entry.moc"
