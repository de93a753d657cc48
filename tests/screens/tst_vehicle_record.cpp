// The Vehicle screen's records: what a save stores and how it shows again, moving
// through an employee's vehicles with the save question, the keys, opening and closing.
// On the file and on the server alike.
#include "EngineTestSupport.h"
#include "VehicleScreenTest.h"

#include "WindowPosition.h"

using namespace VehicleTest;
using namespace VehicleBox;

// Each slot runs once for every global row that EngineTest::AddEngineRows adds in
// initTestCase_data, and serverYear reads the engine of the row being run.
class TestVehicleRecord : public VehicleScreenTest {
    Q_OBJECT

    // Three vehicles, listed newest date available first: Alpha, Bravo, Charlie.
    void ThreeVehicles()
    {
        // The dates are added out of order (Charlie oldest, Bravo next, Alpha newest), so the
        // order the screen shows can come only from DateAvailable, not from the order of
        // insertion.
        FreshDatabase(m_home);
        const QList<std::pair<QString, QDate>> vehicles{{QStringLiteral("Charlie"), QDate(2001, 1, 1)},
                                                        {QStringLiteral("Alpha"), QDate(2001, 3, 1)},
                                                        {QStringLiteral("Bravo"), QDate(2001, 2, 1)}};
        for (const auto &[description, available] : vehicles) {
            VehicleSet->AddNew();
            // Each vehicle takes the current company's and employee's numbers, so all three belong
            // to the employee the screen is opened for.
            VehicleSet->setField(QStringLiteral("CompanyNumber"), CompanySet->field(QStringLiteral("CompanyNumber")));
            VehicleSet->setField(QStringLiteral("EmployeeNumber"),
                                 EmployeeSet->field(QStringLiteral("EmployeeNumber")));
            VehicleSet->setField(QStringLiteral("Description"), description);
            VehicleSet->setField(QStringLiteral("DateAvailable"), available);
            VehicleSet->setField(QStringLiteral("DateReturned"), NoDate());
            // Update stores each record before the next AddNew starts a new one.
            VehicleSet->Update();
        }
        // The recordset is opened after all three are stored so it holds them; the screen then
        // opens on Alpha, the newest and so the first.
        OpenVehicleRecordset();
        OpenScreenOnCurrentVehicle();
        QCOMPARE(box(Description)->text(), QStringLiteral("Alpha"));
    }

    // The three descriptions differ, so the description box tells which vehicle is on screen.
    QString Shown() const { return box(Description)->text(); }

    // Uses the engine of the current global row, with the key "vehicle_record"; QFETCH_GLOBAL
    // works only because initTestCase_data fills the global table.
    QString serverYear() override
    {
        QFETCH_GLOBAL(QString, engine);
        return EngineTest::ServerYearFor(engine, QStringLiteral("vehicle_record"));
    }

  private slots:
    void initTestCase_data() { EngineTest::AddEngineRows(); }
    // Builds the screen directly, not through OpenScreenOnCurrentVehicle, so its defaults are
    // checked before any vehicle is loaded.
    void opensAtItsDefaultPlaceWithoutLoading()
    {
        ScriptedPrompts prompts;
        FreshDatabase(m_home);
        m_screen = new Vehicle;
        QCOMPARE(m_screen->objectName(), QStringLiteral("Vehicle"));
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Vehicle Information - Pat Smith"));
        // The size is given in twips and converted for this screen, so the check holds at any
        // screen resolution.
        QCOMPARE(m_screen->width(), TwipsToPixels(6500, m_screen));
        QCOMPARE(m_screen->height(), TwipsToPixels(6900, m_screen));
        QCOMPARE(box(DateAvailable)->text(), QString());
        QCOMPARE(m_screen->form()->fraCost->title(), QStringLiteral("Vehicle Cost"));
        QCOMPARE(m_screen->form()->fraUsage->title(), QStringLiteral("Usage and Reimbursements"));
        // The planning year is the current year plus one, 2001 and 2002 here.
        QCOMPARE(m_screen->form()->lblCurrentYear->text(), QStringLiteral("Current year\n2001"));
        QCOMPARE(m_screen->form()->lblPlanningYear->text(), QStringLiteral("Planning year\n2002"));
        QStringList tips;
        // Each toolbar action becomes "text=tooltip", in toolbar order, so one comparison checks
        // the order, the tips and the shortcuts; later tests press Ctrl+Comma and Ctrl+Period for
        // Previous and Next.
        for (QAction *button : m_screen->tbToolBar->actions())
            tips << button->text() + QLatin1Char('=') + button->toolTip();
        QCOMPARE(tips, (QStringList{"New=New (Ctrl+N)", "Save=Save (Ctrl+S)", "Print=Print report (Ctrl+P)",
                                    "Companies=Company edit window (Alt+C)", "Employees=Employee edit window (Alt+E)",
                                    "Delete=Delete this vehicle (Ctrl+D)", "First=First vehicle (Ctrl+F)",
                                    "Previous=Previous vehicle (Ctrl+<)", "Next=Next vehicle (Ctrl+>)",
                                    "Last=Last vehicle (Ctrl+L)"}));
        // Nothing has been typed, so the screen is not dirty and closing it would ask nothing.
        QCOMPARE(AskSaveVehicle(), NothingAsked);
    }

    void saveStoresEveryBoxAndShowsItFormatted()
    {
        ScriptedPrompts prompts;
        FreshDatabase(m_home);
        OpenScreenOnCurrentVehicle();
        // NewVehicle makes the new record current, so CurrentVehicleNumber gives the number used
        // below to read its stored fields.
        m_screen->NewVehicle();
        const int number = CurrentVehicleNumber();
        const QMap<int, QString> typed{{Description, "Blue sedan"},
                                       {SerialNumber, "1HGCM82633A"},
                                       {DateAvailable, "3/15/2001"},
                                       {DateReturned, "10/31/2002"},
                                       {Cost, "31500"},
                                       {GST, "2205"},
                                       {PST, "2520"},
                                       {DaysCur, "292"},
                                       {TotalKmCur, "24000"},
                                       {PersonalKmCur, "6000"},
                                       {SBCReimbCur, "1200"},
                                       {OpCostReimbCur, "900"},
                                       {ActualCostCur, "3100"},
                                       {DaysPlan, "304"},
                                       {TotalKmPlan, "20000"},
                                       {PersonalKmPlan, "5000"},
                                       {SBCReimbPlan, "1000"},
                                       {OpCostReimbPlan, "800"},
                                       {ActualCostPlan, "2900"}};
        // QMap walks its keys in ascending box order, so the boxes are typed in that order, not in
        // the order they are listed.
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            Type(box(it.key()), it.value());
        FocusTo(box(Description));
        // Ctrl+S pressed in a box saves with no prompt and clears bDirty.
        QTest::keyClick(box(Description), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!m_screen->bDirty);

        // The stored names differ from some box names (DaysCur is stored as DaysAvailableCur), and
        // each value has its stored type: dates, Currency for money, int16 for days, int for
        // kilometres; CostType is never typed yet is stored as "C".
        const QList<std::pair<const char *, Value>> expected{{"Description", QStringLiteral("Blue sedan")},
                                                             {"SerialNumber", QStringLiteral("1HGCM82633A")},
                                                             {"DateAvailable", QDate(2001, 3, 15)},
                                                             {"DateReturned", QDate(2002, 10, 31)},
                                                             {"Cost", Currency::fromInt(31500)},
                                                             {"GST", Currency::fromInt(2205)},
                                                             {"PST", Currency::fromInt(2520)},
                                                             {"DaysAvailableCur", std::int16_t(292)},
                                                             {"TotalKmCur", 24000},
                                                             {"PersonalKmCur", 6000},
                                                             {"SBCReimbCur", Currency::fromInt(1200)},
                                                             {"OpCostReimbCur", Currency::fromInt(900)},
                                                             {"ActualCostCur", Currency::fromInt(3100)},
                                                             {"DaysAvailablePlan", std::int16_t(304)},
                                                             {"TotalKmPlan", 20000},
                                                             {"PersonalKmPlan", 5000},
                                                             {"SBCReimbPlan", Currency::fromInt(1000)},
                                                             {"OpCostReimbPlan", Currency::fromInt(800)},
                                                             {"ActualCostPlan", Currency::fromInt(2900)},
                                                             {"CostType", QStringLiteral("C")}};
        for (const auto &[field, value] : expected)
            QCOMPARE(Stored(number, QLatin1String(field)), value);
        // A save also records the vehicle as its employee's current vehicle; the number is
        // compared as a double.
        QCOMPARE(StoredEmployee(QStringLiteral("CurrentVehicleNumber")).numberAsDouble(), double(number));

        // Shown again from the file, in the display formats.
        delete m_screen;
        // The screen is rebuilt from the stored record, so the boxes show the stored values and
        // not the typed text; for example "3/15/2001" comes back as "15-Mar-2001" and "31500" as
        // "31,500".
        OpenVehicleRecordset();
        OpenScreenOnCurrentVehicle();
        const QMap<int, QString> shown{{Description, "Blue sedan"},
                                       {DateAvailable, "15-Mar-2001"},
                                       {DateReturned, "31-Oct-2002"},
                                       {Cost, "31,500"},
                                       {GST, "2,205"},
                                       {DaysCur, "292"},
                                       {TotalKmCur, "24,000"},
                                       {PersonalKmPlan, "5,000"},
                                       {ActualCostPlan, "2,900"}};
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(box(it.key())->text(), it.value());
        // Loading a record does not mark the screen dirty.
        QVERIFY(!m_screen->bDirty);
    }

    void blankDescriptionIsSavedUnnamed()
    {
        ScriptedPrompts prompts;
        FreshDatabase(m_home);
        OpenScreenOnCurrentVehicle();
        m_screen->NewVehicle();
        // A blank description is replaced by "(Unnamed vehicle)" both in the box and in the stored
        // record.
        Type(box(Description), QString());
        Button(m_screen, "Save")->trigger();
        QCOMPARE(box(Description)->text(), QStringLiteral("(Unnamed vehicle)"));
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("Description")),
                 Value(QStringLiteral("(Unnamed vehicle)")));
    }

    void movesThroughTheEmployeesVehicles()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        // On the first vehicle First and Previous do nothing, and ask nothing.
        Type(box(SerialNumber), QStringLiteral("X1"));
        // On the first vehicle, First and Ctrl+Comma (Previous) leave Alpha on screen and do not
        // ask about the unsaved "X1", which stays in the box.
        Button(m_screen, "First")->trigger();
        QTest::keyClick(box(SerialNumber), Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("Alpha"));
        QCOMPARE(box(SerialNumber)->text(), QStringLiteral("X1"));
        // The serial is cleared and saved so that the moves below start from a clean screen and no
        // move asks anything.
        Type(box(SerialNumber), QString());
        Button(m_screen, "Save")->trigger();

        Button(m_screen, "Next")->trigger();
        QCOMPARE(Shown(), QStringLiteral("Bravo"));
        QTest::keyClick(box(Description), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("Charlie"));
        // On the last vehicle, Next and Last both leave Charlie on screen.
        Button(m_screen, "Next")->trigger();
        Button(m_screen, "Last")->trigger();
        QCOMPARE(Shown(), QStringLiteral("Charlie"));
        QTest::keyClick(box(Description), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("Alpha"));
        QTest::keyClick(box(Description), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("Charlie"));
        Button(m_screen, "Previous")->trigger();
        QCOMPARE(Shown(), QStringLiteral("Bravo"));
        // Every move in this test was made on a clean screen, so no question was asked at all.
        QVERIFY(prompts.shown.isEmpty());
    }

    void movingAsksToSaveChanges()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        Type(box(SerialNumber), QStringLiteral("SN-1"));

        // Answers are queued before the action that asks; Cancel stops the move and keeps the
        // typed serial on Alpha.
        prompts.answer(MsgAnswer::Cancel);
        Button(m_screen, "Next")->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Do you want to save changes to Vehicle record?"));
        // The title carries the current year, 2001 here.
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Tolvane (2001)"));
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(Shown(), QStringLiteral("Alpha"));
        QCOMPARE(box(SerialNumber)->text(), QStringLiteral("SN-1"));

        // No drops the edit and moves on, leaving the screen clean; going back to Alpha shows a
        // blank serial, so "SN-1" was never stored.
        prompts.answer(MsgAnswer::No);
        Button(m_screen, "Next")->trigger();
        QCOMPARE(Shown(), QStringLiteral("Bravo"));
        QVERIFY(!m_screen->bDirty);
        Button(m_screen, "Previous")->trigger();
        QCOMPARE(box(SerialNumber)->text(), QString());

        Type(box(SerialNumber), QStringLiteral("SN-2"));
        // Yes stores "SN-2" before Ctrl+L moves to Charlie; the count is 3 (Cancel, No, Yes)
        // because First, taken on a clean screen, asks nothing.
        prompts.answer(MsgAnswer::Yes);
        QTest::keyClick(box(SerialNumber), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("Charlie"));
        Button(m_screen, "First")->trigger();
        QCOMPARE(box(SerialNumber)->text(), QStringLiteral("SN-2"));
        QCOMPARE(prompts.shown.size(), 3);
    }

    void saveAnswerStopsWhenTheEntriesAreRefused()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        // ThreeVehicles stores no total kilometres, so personal kilometres of 10 are more than the
        // total and the save is refused.
        Type(box(PersonalKmCur), QStringLiteral("10"));
        prompts.answer(MsgAnswer::Yes);
        prompts.answer(MsgAnswer::OK);
        // The Yes queued for the save question leads to the refusal message, which takes the OK;
        // the move is dropped, the edit stays unsaved and focus goes to the total kilometres box.
        Button(m_screen, "Next")->trigger();
        QCOMPARE(prompts.texts(),
                 (QStringList{QStringLiteral("Do you want to save changes to Vehicle record?"),
                              QStringLiteral("Personal kilometres may not be more than total kilometres.")}));
        QCOMPARE(Shown(), QStringLiteral("Alpha"));
        QVERIFY(m_screen->bDirty);
        QCOMPARE(QApplication::focusWidget(), box(TotalKmCur));
    }

    void enterMovesOnExceptOnTheTaxButton()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        FocusTo(box(Description));
        // Enter in a text box moves focus to the next box, as Tab would; Settle lets the focus
        // change take place before the check.
        QTest::keyClick(box(Description), Qt::Key_Return);
        Settle();
        QCOMPARE(QApplication::focusWidget(), box(SerialNumber));
        FocusTo(box(Cost));
        QTest::keyClick(box(Cost), Qt::Key_Return);
        Settle();
        // The taxes follow the cost box in the order of the frame: GST (or HST), then PST.
        QCOMPARE(QApplication::focusWidget(), box(GST));
        FocusTo(box(PersonalKmCur));
        QTest::keyClick(box(PersonalKmCur), Qt::Key_Return);
        Settle();
        QCOMPARE(QApplication::focusWidget(), box(SBCReimbCur));

        // On the tax button, Enter presses it and focus stays there; GST becomes 1,750, which is
        // 7% of the 25,000 cost.
        Type(box(Cost), QStringLiteral("25000"));
        FocusTo(m_screen->form()->cmdCalcTax);
        QTest::keyClick(m_screen->form()->cmdCalcTax, Qt::Key_Return);
        Settle();
        QCOMPARE(QApplication::focusWidget(), m_screen->form()->cmdCalcTax);
        QCOMPARE(box(GST)->text(), QStringLiteral("1,750"));
    }

    // A clerk typing down the screen with Enter: the focus goes from box to box past the
    // lease box and the tax button, so what is typed lands in the box meant, taxes typed
    // by hand stay, and Enter after the last box goes round to the first.
    void enterGoesFromTextBoxToTextBox()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // selectAll makes the typed text replace what the box held; focus is read again for the
        // Return, and Settle lets the move finish before the next check.
        auto enter = [](const QString &text) {
            QWidget *focus = QApplication::focusWidget();
            if (auto *edit = qobject_cast<QLineEdit *>(focus))
                edit->selectAll();
            QTest::keyClicks(focus, text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Settle();
        };
        // From the serial box Enter goes straight to Cost, past the lease box between them.
        FocusTo(box(SerialNumber));
        enter(QStringLiteral("SN-1"));
        QCOMPARE(QApplication::focusWidget(), box(Cost));
        enter(QStringLiteral("18500"));
        QCOMPARE(QApplication::focusWidget(), box(GST));
        enter(QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), box(PST));
        enter(QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), box(DateAvailable));
        // Two blank Enters take focus from DateAvailable on to DaysCur.
        enter(QString());
        enter(QString());
        QCOMPARE(QApplication::focusWidget(), box(DaysCur));
        // Cost is shown formatted once left, while the taxes typed as 0 stay 0 and are not worked
        // out from the cost.
        QCOMPARE(box(Cost)->text(), QStringLiteral("18,500"));
        QCOMPARE(box(GST)->text(), QStringLiteral("0"));
        QCOMPARE(box(PST)->text(), QStringLiteral("0"));

        // From the lease box too Enter goes on to the next box that takes text.
        QTest::mouseClick(m_screen->form()->chkLeased, Qt::LeftButton);
        // A mouse click gives the lease check box focus, and Enter from there lands on Cost.
        QCOMPARE(QApplication::focusWidget(), m_screen->form()->chkLeased);
        enter(QString());
        QCOMPARE(QApplication::focusWidget(), box(Cost));

        // Enter from ActualCostPlan, the last box, wraps round to Description.
        FocusTo(box(OpCostReimbPlan));
        enter(QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), box(ActualCostPlan));
        enter(QStringLiteral("900"));
        QCOMPARE(QApplication::focusWidget(), box(Description));
        QVERIFY(prompts.shown.isEmpty());

        Button(m_screen, "Save")->trigger();
        const int number = CurrentVehicleNumber();
        QCOMPARE(Stored(number, QStringLiteral("SerialNumber")), Value(QStringLiteral("SN-1")));
        QCOMPARE(Stored(number, QStringLiteral("Cost")), Value(Currency::fromInt(18500)));
        // A tax typed as 0 is stored as a default-constructed Currency.
        QCOMPARE(Stored(number, QStringLiteral("GST")), Value(Currency()));
        QCOMPARE(Stored(number, QStringLiteral("PST")), Value(Currency()));
        QCOMPARE(Stored(number, QStringLiteral("ActualCostPlan")), Value(Currency::fromInt(900)));
    }

    void closingAsksAndStoresThePosition()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        // The window is moved so there is a position to store when it closes.
        m_screen->move(120, 90);
        Type(box(SerialNumber), QStringLiteral("SN-9"));

        prompts.answer(MsgAnswer::Cancel);
        // Escape asks about the unsaved serial; Cancel keeps the screen open and still listed by
        // OpenScreen.
        QTest::keyClick(box(SerialNumber), Qt::Key_Escape);
        QVERIFY(m_screen && m_screen->isVisible());
        QCOMPARE(OpenScreen(QStringLiteral("Vehicle")), m_screen.data());

        prompts.answer(MsgAnswer::Yes);
        // Alt+X also closes; Yes stores "SN-9" first, and OpenScreen no longer lists the screen.
        QTest::keyClick(box(SerialNumber), Qt::Key_X, Qt::AltModifier);
        QVERIFY(!OpenScreen(QStringLiteral("Vehicle")));
        // m_screen turns null only once the widget is destroyed, which can wait until the event
        // loop runs, so QTRY_VERIFY polls.
        QTRY_VERIFY(m_screen.isNull());
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("SerialNumber")), Value(QStringLiteral("SN-9")));
        // A default of -1 makes a missing setting fail the greater-than-zero checks.
        const double left =
            GetSettingNumber(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("VehicleLeft"), -1);
        const double width =
            GetSettingNumber(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("VehicleWidth"), -1);
        QVERIFY(left > 0);
        QVERIFY(width > 0);
    }

    void closingUnchangedScreenAsksNothing()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        // A clean screen closes on Escape without asking anything.
        QTest::keyClick(box(Description), Qt::Key_Escape);
        QTRY_VERIFY(m_screen.isNull());
        QVERIFY(prompts.shown.isEmpty());
    }

    void captionAndShownVehicleFollowTheEmployee()
    {
        ScriptedPrompts prompts;
        ThreeVehicles();
        EmployeeSet->Edit();
        EmployeeSet->setField(QStringLiteral("Name"), QStringLiteral("Lee Wong"));
        EmployeeSet->Update();
        // The window title follows the renamed employee only once ShowCurrentEmployeeName runs.
        ShowCurrentEmployeeName();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Vehicle Information - Lee Wong"));

        // Another employee, without vehicles: the screen is hidden.
        EmployeeSet->AddNew();
        EmployeeSet->setField(QStringLiteral("CompanyNumber"), CompanySet->field(QStringLiteral("CompanyNumber")));
        EmployeeSet->setField(QStringLiteral("Name"), QStringLiteral("Ana Ruiz"));
        EmployeeSet->Update();
        // The bookmark moves the employee set to the new record, so the vehicles opened next are
        // those of an employee who has none, and the screen hides.
        EmployeeSet->SetBookmark(EmployeeSet->LastModified());
        OpenVehicleRecordset();
        QVERIFY(!m_screen->isVisible());
    }
};

// Qt Test's main runs every private slot; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestVehicleRecord)
#include "tst_vehicle_record.moc"
