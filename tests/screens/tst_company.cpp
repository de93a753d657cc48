// The Company screen through its real window: what it shows, what the user can type,
// what saving stores in the database (the file, and a year on the server), new
// companies, and closing.
#include "Commands.h"
#include "Company.h"
#include "CompanyFixture.h"
#include "EngineTestSupport.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace {

// Tests compare prompts.texts() against this exact wording, so the screen's save question and this
// text must change together.
const QString SaveQuestion = QStringLiteral("Do you want to save changes to Company record?");

// Focuses the box before the key events so the typing arrives as from a user inside it, and the
// box's key filter, length limit and selection all take part.
void Type(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

// f is set up in init and torn down in cleanup around every test function, so each test starts
// from the fixture's own state rather than what an earlier test left behind.
class TestCompany : public QObject {
    Q_OBJECT
    CompanyFixture f;

  private slots:
    // Global data rows make every test below run once per engine; init reads the current row with
    // QFETCH_GLOBAL.
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    // Runs once before all rows; the expected texts below rely on comma thousands separators and a
    // dot before cents, as in "25,000" and "$31,250.50".
    void initTestCase() { CompanyFixture::pinLocale(); }
    void init()
    {
        QFETCH_GLOBAL(QString, engine);
        // The server year must be chosen before setUp, which is given it through f.
        f.serverYear = EngineTest::ServerYearFor(engine, QStringLiteral("company"));
        f.setUp();
    }
    // QTest calls cleanup after each test function, including one that failed, so the fixture is
    // always torn down.
    void cleanup() { f.tearDown(); }

    void showsTheCurrentCompanyWithItsLabelsAndToolbar()
    {
        // The third argument is the stored average cost for the first year, which box 8 must show
        // with its separator as "25,000".
        const int acme = f.addCompany(QStringLiteral("Acme Leasing"), true, 25000);
        // Reopening makes the screen read the company back from the database instead of from what
        // addCompany left in memory.
        f.reopen();
        Company *screen = f.edit();
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Company Information"));
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("Acme Leasing"));
        QCOMPARE(screen->txtFields[8]->text(), QStringLiteral("25,000"));
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("ON"));
        // The province list is compared by count only; adding or removing a code breaks this line.
        QCOMPARE(screen->comProv->count(), 12);
        QVERIFY(screen->chkDealership->isChecked());
        QCOMPARE(screen->chkDealership->text(), QStringLiteral("Auto dealership or leasing business"));
        // The two average-cost labels and the two pay-period labels carry the current and the
        // planning year respectively.
        QCOMPARE(screen->lblAveCostCur->text(), QStringLiteral("Average cost (2001)"));
        QCOMPARE(screen->lblAveCostPlan->text(), QStringLiteral("Average cost (2002)"));
        QCOMPARE(screen->lblPayPeriodsCur->text(), QStringLiteral("Pay periods to date (2001)"));
        QCOMPARE(screen->lblPayPeriodsPlan->text(), QStringLiteral("Pay periods to date (2002)"));
        // A freshly loaded record starts clean, so closing or moving away now must ask nothing.
        QVERIFY(!screen->bDirty);
        QCOMPARE(f.caption(), f.title(QStringLiteral("Acme Leasing")));
        QCOMPARE(f.currentCompany(), acme);

        // Collects object names and tool tips in toolbar order; the comparisons are exact, so
        // adding, renaming or reordering a button breaks them.
        QStringList keys, tips;
        for (QAction *button : screen->tbToolBar->actions()) {
            keys << button->objectName();
            tips << button->toolTip();
        }
        QCOMPARE(keys, (QStringList{"New", "Save", "Print", "Employees", "Vehicles", "Delete", "First", "Previous",
                                    "Next", "Last"}));
        QCOMPARE(tips,
                 (QStringList{"New (Ctrl + N)", "Save (Ctrl + S)", "Print company reports (Ctrl + P)",
                              "Employee edit window (Alt + E)", "Vehicle edit window (Alt+V)",
                              "Delete company (Ctrl + D)", "First company (Ctrl + F)", "Previous company (Ctrl + <)",
                              "Next company (Ctrl + >)", "Last company (Ctrl + L)"}));

        // The average costs follow the dealership box.
        screen->chkDealership->click();
        // Unchecking the dealership disables the first-year cost box and the planning label, and
        // the click alone marks the record changed.
        QVERIFY(!screen->txtFields[8]->isEnabled());
        QVERIFY(!screen->lblAveCostPlan->isEnabled());
        QVERIFY(screen->bDirty);
    }

    void boxesKeepTheirLengthAndAlignment_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        // The average costs take the longest way an amount in range is typed.
        const int lengths[] = {15, 40, 40, 30, 30, 30, 10, 2, 20, 20, 2, 2};
        const int aligns[] = {left, left, left, left, left, left, left, centre, right, right, centre, centre};
        // Row i pairs text box i with lengths[i] and aligns[i]; the two arrays must stay twelve
        // long and in box order.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("text box %d", i) << i << lengths[i] << aligns[i];
    }
    void boxesKeepTheirLengthAndAlignment()
    {
        QFETCH(int, index);
        QFETCH(int, maxLength);
        QFETCH(int, alignment);
        f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        QLineEdit *box = screen->txtFields[index];
        QCOMPARE(box->maxLength(), maxLength);
        // The vertical alignment bits are masked off, so only the horizontal alignment is checked.
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
        box->clear();
        // Sixty sevens exceed the longest limit (40), and a digit passes every box's key filter,
        // so the text must stop at exactly maxLength.
        Type(box, QString(60, QLatin1Char('7')));
        QCOMPARE(box->text().size(), maxLength);
    }

    void theKeyFilterRefusesWhatANumberBoxCannotHold_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        // Each row with one refused character expects 4 beeps and each accepted string 0; boxes 7,
        // 10 and 11 take neither letters nor a minus, while a blank passes.
        QTest::newRow("pay periods: letter") << 7 << "12a"
                                             << "12" << 4;
        QTest::newRow("pay periods: minus") << 7 << "-1"
                                            << "1" << 4;
        QTest::newRow("pay periods: blank") << 7 << " 1"
                                            << " 1" << 0;
        // The first-year cost box lets signs, commas and dots through; whether the amount is valid
        // is checked only on leaving the box or saving.
        QTest::newRow("average cost: signs") << 8 << "-1,5.0"
                                             << "-1,5.0" << 0;
        QTest::newRow("average cost: letter") << 8 << "1x"
                                              << "1" << 4;
        QTest::newRow("average cost: dollars and cents") << 9 << "$31,250.50"
                                                         << "$31,250.50" << 0;
        QTest::newRow("pay periods to date 2001: letter") << 10 << "1a"
                                                          << "1" << 4;
        QTest::newRow("pay periods to date 2002: minus") << 11 << "-2"
                                                         << "2" << 4;
    }
    void theKeyFilterRefusesWhatANumberBoxCannotHold()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        // Cleared first so the kept text holds only what was typed.
        screen->txtFields[index]->clear();
        // Created before typing so that beeps raised by the key filter are counted.
        ScriptedPrompts prompts;
        Type(screen->txtFields[index], typed);
        QCOMPARE(screen->txtFields[index]->text(), kept);
        QCOMPARE(prompts.beeps, beeps);
    }

    // The largest average cost the screen takes keeps every digit once shown with its
    // separators, on the screen and in the database.
    void theLargestAverageCostKeepsEveryDigit()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        screen->txtFields[8]->clear();
        // Typed without separators; moving the focus to box 9 is what formats it as 999,999,999.
        Type(screen->txtFields[8], QStringLiteral("999999999"));
        screen->txtFields[9]->setFocus();
        QCOMPARE(screen->txtFields[8]->text(), QStringLiteral("999,999,999"));
        // No answers are queued, so any question during the save would stop the run.
        ScriptedPrompts prompts;
        // Ctrl+S works from any box; here it goes to box 0 while box 8 holds the formatted text.
        QTest::keyClick(screen->txtFields[0], Qt::Key_S, Qt::ControlModifier);
        const QString where = QStringLiteral("CompanyNumber=%1").arg(acme);
        // Stored as the whole integer 999999999, so formatting and parsing lose no digit.
        QCOMPARE(f.stored("Company", "AveCostCurr", where), Value(Currency::fromInt(999999999)));
        // ShowRecord redraws from the record just saved, so this check covers the way back from
        // the database too.
        screen->ShowRecord();
        QCOMPARE(screen->txtFields[8]->text(), QStringLiteral("999,999,999"));
    }

    // An average cost becomes every salesperson vehicle's cost: a negative one, or one
    // beyond what a vehicle's cost box takes, is refused with the range message on
    // leaving the box and on every save, which then stores nothing.
    void anAverageCostOutOfRangeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        // Two values, -500 below zero and 1000000000 above the limit, crossed with three ways of
        // leaving or saving give six rows.
        for (const char *typed : {"-500", "1000000000"}) {
            for (const char *how : {"Tab", "Ctrl+S", "save question"})
                QTest::addRow("%s, %s", typed, how) << typed << how;
        }
    }
    void anAverageCostOutOfRangeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        const int acme = f.addCompany(QStringLiteral("Acme"), true, 25000);
        const int sam = f.addEmployee(acme, QStringLiteral("Sam"), true);
        const int car = f.addVehicle(acme, sam, 25000);
        f.reopen();
        Company *screen = f.edit();
        QLineEdit *box = screen->txtFields[8];
        box->clear();
        Type(box, typed);
        ScriptedPrompts prompts;
        QStringList expected;
        // Answers are consumed in the order the prompts appear: on closing, Yes to the save
        // question comes first and OK to the range message second.
        if (how == QLatin1String("save question")) {
            prompts.answer(MsgAnswer::Yes);
            expected << SaveQuestion;
        }
        prompts.answer(MsgAnswer::OK);
        expected << QStringLiteral("Value must be in the range 0 to 999,999,999.99");
        if (how == QLatin1String("Tab"))
            QTest::keyClick(box, Qt::Key_Tab);
        else if (how == QLatin1String("Ctrl+S"))
            QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        else
            QVERIFY(!screen->close());
        // Lets any prompt raised after the focus change come through before the prompt list is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(prompts.texts(), expected);
        QCOMPARE(prompts.shown.last().title, QStringLiteral("Invalid Entry"));
        QCOMPARE(prompts.shown.last().icon, MsgIcon::Exclamation);
        // The refusal beeps as well as showing the message box.
        QCOMPARE(prompts.beeps, 4);
        // Focus returns to the cost box and its text is left as typed, so the user corrects it in
        // place.
        QCOMPARE(screen->focusWidget(), box);
        QCOMPARE(box->text(), typed);
        // The record stays changed after the refusal, so a later close still asks.
        QVERIFY(screen->bDirty);
        const QString where = QStringLiteral("CompanyNumber=%1").arg(acme);
        // Neither the company's cost nor the salesperson vehicle's cost moved from 25000: the save
        // stored nothing.
        QCOMPARE(f.stored("Company", "AveCostCurr", where), Value(Currency::fromInt(25000)));
        QCOMPARE(f.stored("Vehicle", "Cost", QStringLiteral("VehicleNumber=%1").arg(car)),
                 Value(Currency::fromInt(25000)));
    }

    void savingStoresEveryFieldAsTyped()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        // Boxes 8 and 9 are left out here and typed separately below, because amounts go through
        // their own formatting.
        const QList<std::pair<int, QString>> typed{
            {0, "F-77"},   {1, "Bolt Transport"}, {2, "Ltd."}, {3, "12 Main St"}, {4, "Unit 4"},
            {5, "Regina"}, {6, "s4p 3y2"},        {7, "26"},   {10, "7"},         {11, "9"}};
        for (const auto &[box, text] : typed) {
            screen->txtFields[box]->clear();
            Type(screen->txtFields[box], text);
        }
        screen->comProv->clearEditText();
        Type(screen->comProv, QStringLiteral("sk"));
        QCOMPARE(screen->comProv->currentText(), QStringLiteral("SK"));
        QCOMPARE(screen->txtFields[6]->text(), QStringLiteral("S4P 3Y2"));
        screen->txtFields[8]->clear();
        Type(screen->txtFields[8], QStringLiteral("27,500"));
        screen->txtFields[9]->clear();
        Type(screen->txtFields[9], QStringLiteral("$31,250.50"));
        QVERIFY(screen->bDirty);

        ScriptedPrompts prompts;
        QTest::keyClick(screen->txtFields[0], Qt::Key_S, Qt::ControlModifier);
        // No prompt at all means every typed value passed its checks.
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!screen->bDirty);
        const QString where = QStringLiteral("CompanyNumber=%1").arg(acme);
        QCOMPARE(f.storedText("Company", "FileNumber", where), QStringLiteral("F-77"));
        QCOMPARE(f.storedText("Company", "Name1", where), QStringLiteral("Bolt Transport"));
        QCOMPARE(f.storedText("Company", "Name2", where), QStringLiteral("Ltd."));
        QCOMPARE(f.storedText("Company", "Address1", where), QStringLiteral("12 Main St"));
        QCOMPARE(f.storedText("Company", "Address2", where), QStringLiteral("Unit 4"));
        QCOMPARE(f.storedText("Company", "City", where), QStringLiteral("Regina"));
        QCOMPARE(f.storedText("Company", "Prov", where), QStringLiteral("SK"));
        QCOMPARE(f.storedText("Company", "Postal", where), QStringLiteral("S4P 3Y2"));
        // Dealership stays true from addCompany's second argument, since this test never touches
        // the box.
        QCOMPARE(f.stored("Company", "Dealership", where), Value(true));
        // Pay periods are stored as 16-bit integers, so the expected values must use the same type
        // to compare equal.
        QCOMPARE(f.stored("Company", "PayPeriods", where), Value(std::int16_t(26)));
        QCOMPARE(f.stored("Company", "AveCostCurr", where), Value(Currency::fromInt(27500)));
        // "$31,250.50" is stored as plain 31250.50: the dollar sign and separator go before
        // storing.
        QCOMPARE(f.stored("Company", "AveCostPlan", where), Value(Currency::fromPlainString(u"31250.50")));
        QCOMPARE(f.stored("Company", "PayPeriodsToDateCur", where), Value(std::int16_t(7)));
        QCOMPARE(f.stored("Company", "PayPeriodsToDatePlan", where), Value(std::int16_t(9)));
        // After the save the caption carries the new name.
        QCOMPARE(f.caption(), f.title(QStringLiteral("Bolt Transport")));
    }

    // Whole dollars show as such, cents stay: the box shows the amount it will store,
    // and leaving it again changes nothing.
    void amountsShowAsStoredOnLeavingTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // Each row gives what is typed, what box 8 shows after Tab, and the plain text of the
        // stored amount, e.g. "2.5" shows as "2.50" and stores 2.5.
        QTest::newRow("thousands") << "25000" << "25,000" << "25000";
        QTest::newRow("cents kept") << "2.5" << "2.50" << "2.5";
        QTest::newRow("separators and cents") << "31,250.50" << "31,250.50" << "31250.5";
        QTest::newRow("the largest, not rounded up") << "999,999,999.99" << "999,999,999.99" << "999999999.99";
    }
    void amountsShowAsStoredOnLeavingTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const int acme = f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        screen->txtFields[8]->clear();
        ScriptedPrompts prompts;
        Type(screen->txtFields[8], typed);
        QTest::keyClick(screen->txtFields[8], Qt::Key_Tab);
        QCOMPARE(screen->txtFields[8]->text(), shown);
        QCOMPARE(screen->focusWidget(), screen->txtFields[9]);
        QTest::keyClick(screen->txtFields[9], Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(screen->txtFields[8], Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(screen->txtFields[8]->text(), shown);
        // Saving from box 9 with no prompt shows the formatted text is read back as a valid
        // amount.
        QTest::keyClick(screen->txtFields[9], Qt::Key_S, Qt::ControlModifier);
        QVERIFY(prompts.shown.isEmpty());
        const QString where = QStringLiteral("CompanyNumber=%1").arg(acme);
        QCOMPARE(f.stored("Company", "AveCostCurr", where), Value(Currency::fromPlainString(stored)));
    }

    // Text that is not plainly an amount is refused with the average cost's message.
    void anAverageCostThatIsNoAmountIsRefused()
    {
        f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        screen->txtFields[8]->clear();
        // The separators are misplaced, so the text is refused even though it is made only of
        // digits and commas.
        Type(screen->txtFields[8], QStringLiteral("1,23,4"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QTest::keyClick(screen->txtFields[8], Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Value must be in the range 0 to 999,999,999.99")});
        QCOMPARE(screen->focusWidget(), screen->txtFields[8]);
        // The refused text stays as typed, and focus stays in the box.
        QCOMPARE(screen->txtFields[8]->text(), QStringLiteral("1,23,4"));
    }

    // Enter goes to the next box that takes text, past the dealership box.
    void enterMovesToTheNextBox_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the province box
        QTest::newRow("file number to name") << 0 << 1;
        // The province box counts as the box after the city.
        QTest::newRow("city to province") << 5 << -1;
        QTest::newRow("pay periods past the dealership box") << 7 << 8;
        // Enter on the last box wraps round to box 0.
        QTest::newRow("last box round to the first") << 11 << 0;
    }
    void enterMovesToTheNextBox()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        screen->txtFields[from]->setFocus();
        QTest::keyClick(screen->txtFields[from], Qt::Key_Return);
        QWidget *now = screen->focusWidget();
        // Focus can land on the combo box's inner line edit, so any descendant of comProv is
        // mapped back to comProv before comparing.
        QCOMPARE(screen->comProv->isAncestorOf(now) ? screen->comProv : now,
                 to < 0 ? static_cast<QWidget *>(screen->comProv) : screen->txtFields[to]);
    }

    void tabFollowsTheCompanysFields()
    {
        f.addCompany(QStringLiteral("Acme"), true);
        f.reopen();
        Company *screen = f.edit();
        // Tab from box 0 runs through every box in field order, with the province after the city
        // and the dealership box between pay periods and the first cost.
        const QList<QWidget *> expected{screen->txtFields[1], screen->txtFields[2], screen->txtFields[3],
                                        screen->txtFields[4], screen->txtFields[5], screen->comProv,
                                        screen->txtFields[6], screen->txtFields[7], screen->chkDealership,
                                        screen->txtFields[8], screen->txtFields[9], screen->txtFields[10],
                                        screen->txtFields[11]};
        screen->txtFields[0]->setFocus();
        QList<QWidget *> visited;
        // One Tab per expected widget, each time recording where the focus ended up.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(screen->focusWidget(), Qt::Key_Tab);
            visited << screen->focusWidget();
        }
        QCOMPARE(visited, expected);
        // Arriving by Tab selects the whole box, so typing replaces what it held.
        QTest::keyClick(screen->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Backtab from box 11 lands on box 10, where "5" replaces the whole old value instead of
        // being added to it.
        QTest::keyClicks(screen->focusWidget(), QStringLiteral("5"));
        QCOMPARE(screen->txtFields[10]->text(), QStringLiteral("5"));
    }

    void anInvalidProvinceBlocksTheSave()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Company *screen = f.edit();
        screen->comProv->setEditText(QStringLiteral("XX"));
        screen->txtFields[1]->setText(QStringLiteral("Renamed"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        // SaveCompany is called directly, so only the save's own check runs, not any focus-out
        // check.
        screen->SaveCompany();
        QCOMPARE(prompts.texts(), QStringList{"Please enter a valid province code."});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Province code invalid"));
        // The province refusal also keeps the name change out of the database; the whole save is
        // dropped.
        QVERIFY(screen->bDirty);
        QCOMPARE(f.storedText("Company", "Name1", QStringLiteral("CompanyNumber=%1").arg(acme)),
                 QStringLiteral("Acme"));
        QCOMPARE(f.storedText("Company", "Prov", QStringLiteral("CompanyNumber=%1").arg(acme)), QStringLiteral("ON"));
    }

    void leavingAnInvalidProvinceTakesTheFocusBack()
    {
        f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Company *screen = f.edit();
        // Activating the window lets the focus changes reach the widgets; the message on leaving
        // the box can arrive through the event loop, hence the QTRY waits.
        screen->activateWindow();
        screen->comProv->setFocus();
        screen->comProv->setEditText(QStringLiteral("Q"));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::OK);
        QTest::keyClick(screen->comProv, Qt::Key_Tab);
        QTRY_COMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Please enter a valid province code."));
        QTRY_COMPARE(static_cast<QWidget *>(screen->focusWidget()), static_cast<QWidget *>(screen->comProv));
        // Taking the focus back does not raise the message a second time.
        QCOMPARE(prompts.shown.size(), 1);
    }

    void aNewCompanyCountsAsChangedAndIsDiscardedWithoutAQuestion()
    {
        // Company Edit on an empty file opens a new company.
        Company *screen = f.edit();
        QVERIFY(screen);
        // A new company shows the placeholder name and counts as changed at once.
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("(Unnamed company)"));
        QVERIFY(screen->bDirty);
        // The new record already exists in the table before any save.
        QCOMPARE(f.count("Company"), 1);
        QCOMPARE(f.caption(), f.title(QStringLiteral("(Unnamed company)")));
        QCOMPARE(screen->focusWidget(), screen->txtFields[0]);

        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::No);
        QTest::keyClick(screen->txtFields[0], Qt::Key_Escape);
        QCOMPARE(prompts.texts(), QStringList{SaveQuestion});
        // The save question offers Yes, No and Cancel.
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::YesNoCancel);
        // Answering No removes the new record again, leaving no company and the bare application
        // title as caption.
        QCOMPARE(f.count("Company"), 0);
        QCOMPARE(f.caption(), ApplicationTitle);
        // The screen closes through the event loop, so the test waits for it.
        QTRY_VERIFY(!f.screen());
        // The global flag must be false again after the discard, or later deletes would stay
        // silent.
        QVERIFY(!bSilentDelete);
    }

    void aNewCompanyAnsweredYesIsSavedOnceItHasAProvince()
    {
        Company *screen = f.edit();
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Yes);
        // The first close fails on the empty province after Yes, so the screen stays open for
        // another try.
        prompts.answer(MsgAnswer::OK);
        screen->close();
        QCOMPARE(prompts.texts(), (QStringList{SaveQuestion, "Please enter a valid province code."}));
        QVERIFY(f.screen());
        // Lower case is accepted and stored as ON.
        screen->comProv->setEditText(QStringLiteral("on"));
        prompts.answer(MsgAnswer::Yes);
        screen->close();
        QTRY_VERIFY(!f.screen());
        QCOMPARE(f.count("Company"), 1);
        // "1=1" picks the only company left.
        QCOMPARE(f.storedText("Company", "Name1", "1=1"), QStringLiteral("(Unnamed company)"));
        QCOMPARE(f.storedText("Company", "Prov", "1=1"), QStringLiteral("ON"));
    }

    void aBlankNameIsSavedAsUnnamed()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Company *screen = f.edit();
        // A name of blanks only is saved as the placeholder, both on screen and in the database.
        screen->txtFields[1]->setText(QStringLiteral("   "));
        screen->SaveCompany();
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("(Unnamed company)"));
        QCOMPARE(f.storedText("Company", "Name1", QStringLiteral("CompanyNumber=%1").arg(acme)),
                 QStringLiteral("(Unnamed company)"));
    }

    void closingAsksAndCancelKeepsTheScreen()
    {
        const int acme = f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Company *screen = f.edit();
        screen->txtFields[1]->clear();
        Type(screen->txtFields[1], QStringLiteral("Typed Only"));
        // Leaving the name box updates the caption before any save.
        QTest::keyClick(screen->txtFields[1], Qt::Key_Tab);
        QCOMPARE(f.caption(), f.title(QStringLiteral("Typed Only")));
        ScriptedPrompts prompts;
        prompts.answer(MsgAnswer::Cancel);
        // Alt+X closes the screen; Cancel keeps it open with the changes.
        QTest::keyClick(screen->txtFields[2], Qt::Key_X, Qt::AltModifier);
        QVERIFY(f.screen());
        prompts.answer(MsgAnswer::No);
        screen->close();
        QTRY_VERIFY(!f.screen());
        QCOMPARE(prompts.texts(), (QStringList{SaveQuestion, SaveQuestion}));
        // Not saved, and the caption shows the stored name again.
        QCOMPARE(f.storedText("Company", "Name1", QStringLiteral("CompanyNumber=%1").arg(acme)),
                 QStringLiteral("Acme"));
        QCOMPARE(f.caption(), f.title(QStringLiteral("Acme")));
        // Closing stores the window width under Settings.
        QVERIFY(!GetSetting(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("CompanyWidth")).isEmpty());
    }

    void ctrlNAddsACompany()
    {
        f.addCompany(QStringLiteral("Acme"));
        f.reopen();
        Company *screen = f.edit();
        // Ctrl+N works from any box, here box 3.
        QTest::keyClick(screen->txtFields[3], Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.count("Company"), 2);
        QCOMPARE(screen->txtFields[1]->text(), QStringLiteral("(Unnamed company)"));
        // The main window's employee label shows that the new company has no employees.
        QCOMPARE(f.window->lblNumEmployees->text(), QStringLiteral(" (No employees) "));
        // The new row is found by an empty Name1: the placeholder is shown on screen but not
        // stored until a save.
        QCOMPARE(f.stored("Company", "Dealership", QStringLiteral("Name1=''")), Value(false));
        QCOMPARE(f.stored("Company", "PayPeriods", QStringLiteral("Name1=''")), Value(std::int16_t(0)));
    }
};

// Builds the application object and runs every slot once per global engine row.
QTEST_MAIN(TestCompany)
#include "tst_company.moc"
