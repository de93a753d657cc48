// The Vehicle screen's boxes as a user types into them: the kilometre and amount
// checks on leaving, keys and lengths, the tax button, the lease and the actual
// operating cost that follows the reimbursements.
#include "VehicleScreenTest.h"

#include "Language.h"

#include <QScopeGuard>

using namespace VehicleTest;
using namespace VehicleBox;

// Registered so that Language can be a column type in the data-driven language test.
Q_DECLARE_METATYPE(Language)

class TestVehicleBoxes : public VehicleScreenTest {
    Q_OBJECT

  private slots:
    void kilometresCheckedOnLeaving_data()
    {
        QTest::addColumn<int>("kmBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shown");
        // Each of the four kilometre boxes gets the first value out of range and the largest one
        // allowed; the row name carries the box number so the rows stay distinct.
        for (int kmBox : {TotalKmCur, PersonalKmCur, TotalKmPlan, PersonalKmPlan}) {
            QTest::addRow("1000000 in box %d", kmBox) << kmBox << "1000000" << true << "1000000";
            // The largest value is accepted and comes back grouped with commas once the box is
            // left.
            QTest::addRow("999999 in box %d", kmBox) << kmBox << "999999" << false << "999,999";
        }
    }
    void kilometresCheckedOnLeaving()
    {
        QFETCH(int, kmBox);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(kmBox), typed);
        // The answer is given before the focus moves, because the refusal message appears while
        // leaving the box and ScriptedPrompts must have an answer ready.
        if (refused)
            prompts.answer(MsgAnswer::OK);
        FocusTo(box(SBCReimbCur));
        // A refused value stays exactly as typed, with no grouping.
        QTEST(box(kmBox)->text(), "shown");
        if (!refused) {
            QVERIFY(prompts.shown.isEmpty());
            QCOMPARE(QApplication::focusWidget(), box(SBCReimbCur));
            return;
        }
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown[0].text, QStringLiteral("Kilometres must be from 0 to 999,999"));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(prompts.shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(prompts.beeps, 4);
        // The focus is put back in the refused box, so the move to the reimbursement box does not
        // happen.
        QCOMPARE(QApplication::focusWidget(), box(kmBox));
    }

    void amountsCheckedAndFormattedOnLeaving()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // Ten nines is 9,999,999,999, beyond the 999,999,999.99 limit named in the message.
        Type(box(Cost), QStringLiteral("9999999999"));
        prompts.answer(MsgAnswer::OK);
        FocusTo(box(GST));
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99")});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(QApplication::focusWidget(), box(Cost));
        // Nine nines is inside the range, so no second message appears and the text is regrouped.
        Type(box(Cost), QStringLiteral("999999999"));
        FocusTo(box(GST));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(box(Cost)->text(), QStringLiteral("999,999,999"));
    }

    // The keys of an amount go through; a sign or a letter beeps and is dropped.
    void amountBoxesTakeTheKeysOfAnAmount()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // Of "$1-2x,345.6+" the dollar sign, digits, comma and point stay, while '-', 'x' and '+'
        // are dropped; the beep count covers the whole typing.
        Type(box(SBCReimbCur), QStringLiteral("$1-2x,345.6+"));
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("$12,345.6"));
        QCOMPARE(prompts.beeps, 12);
    }

    // Amounts typed the ways people write them keep every digit and cent, on the
    // screen once the box is left and in the database once saved.
    void amountsTypedAsPeopleWriteThem_data()
    {
        QTest::addColumn<int>("boxNumber");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("millions with cents") << int(Cost) << "Cost" << "1,234,567.89" << "1,234,567.89" << "1234567.89";
        QTest::newRow("dollar sign") << int(Cost) << "Cost" << "$1,234.56" << "1,234.56" << "1234.56";
        // Blanks are trimmed, and a whole amount is shown without cents.
        QTest::newRow("blanks around") << int(GST) << "GST" << " 1234 " << "1,234" << "1234";
        // A single decimal is padded to two places on screen, while the stored number is still
        // 1500.5.
        QTest::newRow("one decimal") << int(PST) << "PST" << "1500.5" << "1,500.50" << "1500.5";
        QTest::newRow("the largest, not rounded up")
            << int(SBCReimbPlan) << "SBCReimbPlan" << "999,999,999.99" << "999,999,999.99" << "999999999.99";
        // An empty box reads as zero, both on screen and in the database.
        QTest::newRow("blank") << int(Cost) << "Cost" << "" << "0" << "0";
    }
    void amountsTypedAsPeopleWriteThem()
    {
        QFETCH(int, boxNumber);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(boxNumber), typed);
        // Leaving the box is what runs the check and the formatting.
        FocusTo(box(DateAvailable));
        QTEST(box(boxNumber)->text(), "shown");
        QCOMPARE(QApplication::focusWidget(), box(DateAvailable));
        // Going through the box again changes nothing: what it shows is what it holds.
        FocusTo(box(boxNumber));
        FocusTo(box(DateAvailable));
        QTEST(box(boxNumber)->text(), "shown");
        // The expected value is built from the plain digits, so saving must read the formatted
        // text back to the exact amount, cents included.
        Button(m_screen, "Save")->trigger();
        QVERIFY(prompts.shown.isEmpty());
        QFETCH(QString, stored);
        QCOMPARE(Stored(CurrentVehicleNumber(), field), Value(Currency::fromPlainString(stored)));
    }

    // An amount box in each language of the interface: in French it takes "1 234,56",
    // "1234,56" and "1234.56" and shows "1 234,56"; in English "1,500.50" is 1500.50.
    // What is stored is the same number whatever the language.
    void amountsTypedInEachLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // French display groups thousands with a no-break space (U+00A0) and uses a decimal comma.
        const QString frenchShown = QStringLiteral("1\u00a0234,56");
        QTest::newRow("French, blank between thousands") << Language::French << "1 234,56" << frenchShown << "1234.56";
        QTest::newRow("French, no-break space")
            << Language::French << QStringLiteral("1\u00a0234,56") << frenchShown << "1234.56";
        QTest::newRow("French, decimal comma") << Language::French << "1234,56" << frenchShown << "1234.56";
        // A decimal point is still taken as the decimal separator in French.
        QTest::newRow("French, decimal point") << Language::French << "1234.56" << frenchShown << "1234.56";
        QTest::newRow("English, grouped") << Language::English << "1,500.50"
                                          << "1,500.50"
                                          << "1500.50";
        QTest::newRow("English, plain") << Language::English << "1234.56"
                                        << "1,234.56"
                                        << "1234.56";
    }
    void amountsTypedInEachLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        // The default locale is copied before UseLanguage changes it, so the guard can restore it.
        const QLocale pinned;
        UseLanguage(language);
        // The guard also runs when a failed comparison returns early, so the next test starts in
        // English with the original locale.
        const auto restore = qScopeGuard([&] {
            UseLanguage(Language::English);
            QLocale::setDefault(pinned);
        });
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(Cost), typed);
        FocusTo(box(DateAvailable));
        QTEST(box(Cost)->text(), "shown");
        QCOMPARE(QApplication::focusWidget(), box(DateAvailable));
        Button(m_screen, "Save")->trigger();
        // Any unexpected messages are printed, one per line, if this check fails.
        QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.texts().join(QLatin1Char('\n'))));
        QFETCH(QString, stored);
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("Cost")), Value(Currency::fromPlainString(stored)));
    }

    // Text that is not plainly one amount is refused with the box's range message; the
    // focus stays in the box, the text as typed, and a save stores nothing of it.
    void textThatIsNoAmountIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Groups of two digits between commas do not form a valid thousands grouping.
        QTest::newRow("misplaced thousands") << "1,23,4";
        QTest::newRow("two points") << "12.3.4";
        QTest::newRow("European writing") << "1.234,56";
        // Three decimals are refused instead of being read as a thousands group or rounded.
        QTest::newRow("three decimals") << "12.345";
        QTest::newRow("beyond the range") << "1,000,000,000";
    }
    void textThatIsNoAmountIsRefused()
    {
        QFETCH(QString, typed);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // The number is taken before typing so the end of the test can confirm nothing of the text
        // reached this record.
        const int number = CurrentVehicleNumber();
        Type(box(Cost), typed);
        prompts.answer(MsgAnswer::OK);
        FocusTo(box(GST));
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99")});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(prompts.beeps, 4);
        QCOMPARE(QApplication::focusWidget(), box(Cost));
        // Unlike an accepted amount, the refused text is left untouched for the user to correct.
        QCOMPARE(box(Cost)->text(), typed);

        // Save meets the same bad text and shows the range message a second time, so a second
        // answer is needed; the record stays dirty.
        prompts.answer(MsgAnswer::OK);
        Button(m_screen, "Save")->trigger();
        QCOMPARE(prompts.shown.size(), 2);
        QVERIFY(m_screen->bDirty);
        // A default Currency: the cost column holds nothing taken from the refused text.
        QCOMPARE(Stored(number, QStringLiteral("Cost")), Value(Currency()));
    }

    void typingStopsAtMaximumLength_data()
    {
        QTest::addColumn<int>("boxNumber");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("description") << int(Description) << 40;
        QTest::newRow("serial number") << int(SerialNumber) << 20;
        QTest::newRow("cost") << int(Cost) << 20;
        QTest::newRow("actual cost, planning year") << int(ActualCostPlan) << 20;
        QTest::newRow("kilometres") << int(PersonalKmPlan) << 9;
        QTest::newRow("days") << int(DaysCur) << 3;
    }
    void typingStopsAtMaximumLength()
    {
        QFETCH(int, boxNumber);
        QFETCH(int, maxLength);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // The actual cost box is disabled until its reimbursement holds something, so a
        // reimbursement is typed first.
        if (boxNumber == ActualCostPlan)
            Type(box(OpCostReimbPlan), QStringLiteral("1"));
        // Three characters over the limit are typed; for cost, 23 ones leave 20.
        Type(box(boxNumber), QString(maxLength + 3, QLatin1Char('1')));
        QCOMPARE(box(boxNumber)->text(), QString(maxLength, QLatin1Char('1')));
    }

    void formattedAmountKeepsItsLength()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        // 9 digits typed, 11 characters once formatted: all of them stay and are saved.
        Type(box(SBCReimbCur), QStringLiteral("999999999"));
        FocusTo(box(OpCostReimbCur));
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("999,999,999"));
        Button(m_screen, "Save")->trigger();
        QVERIFY(prompts.shown.isEmpty());
        // The formatted 11 characters parse back to the whole 999,999,999.
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("SBCReimbCur")), Value(Currency::fromInt(999999999)));
        // The longest way of typing the largest amount fits the box whole.
        Type(box(SBCReimbCur), QStringLiteral("  $999,999,999.99  "));
        // The text stays as typed while the box has focus; with two blanks on each side, the
        // dollar sign and 14 characters of amount it is 19 characters, under the 20 limit.
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("  $999,999,999.99  "));
        Button(m_screen, "Save")->trigger();
        QVERIFY(prompts.shown.isEmpty());
        // Saving formats the box even though the focus never left it.
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("999,999,999.99"));
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("SBCReimbCur")),
                 Value(Currency::fromPlainString(u"999999999.99")));
    }

    void calcTax_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("pst");
        QTest::addColumn<QString>("taxName");
        QTest::addColumn<QString>("tip");
        // Ontario: GST 7% of 25,000 is 1,750, and PST 8% of the cost alone is 2,000.
        QTest::newRow("PST on the cost") << "ON"
                                         << "25000"
                                         << "1,750"
                                         << "2,000"
                                         << "GST"
                                         << "Calculate PST at 8% and GST at 7%";
        // Prince Edward Island: PST is taken on cost plus GST, 26,750 x 8% = 2,140.
        QTest::newRow("PST on cost and GST") << "PE"
                                             << "25000"
                                             << "1,750"
                                             << "2,140"
                                             << "GST"
                                             << "Calculate PST at 8% and GST at 7%";
        // Nova Scotia: one harmonized 15% tax of 3,000 under the HST caption, with PST 0; the tip
        // shows an empty PST rate.
        QTest::newRow("harmonized") << "NS"
                                    << "20000"
                                    << "3,000"
                                    << "0"
                                    << "HST"
                                    << "Calculate PST at % and HST at 15%";
        // 10,700 x 7.5 % = 802.50, shown in whole dollars with halves to even.
        QTest::newRow("halves to even") << "BC"
                                        << "10000"
                                        << "700"
                                        << "802"
                                        << "GST"
                                        << "Calculate PST at 7.5% and GST at 7%";
    }
    void calcTax()
    {
        QFETCH(QString, prov);
        QFETCH(QString, cost);
        ScriptedPrompts prompts;
        // The province passed here decides the tax caption, the tip and the rates.
        OpenOnNewVehicle({prov, false, Currency()});
        QTEST(m_screen->form()->lblGST->text(), "taxName");
        QTEST(m_screen->form()->cmdCalcTax->toolTip(), "tip");
        Type(box(Cost), cost);
        QTest::mouseClick(m_screen->form()->cmdCalcTax, Qt::LeftButton);
        Settle();
        QTEST(box(GST)->text(), "gst");
        QTEST(box(PST)->text(), "pst");
        // The calculated taxes count as a change to the record.
        QVERIFY(m_screen->bDirty);
        QVERIFY(prompts.shown.isEmpty());
    }

    // Taxes already on the screen are replaced only after the user says so; zeros and
    // the very taxes the button computes are replaced without a question.
    void calcTaxAsksBeforeReplacingTypedTaxes_data()
    {
        QTest::addColumn<QString>("gstTyped");
        QTest::addColumn<QString>("pstTyped");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("pst");
        QTest::newRow("zeros") << "0" << "0" << 0 << "1,750" << "2,000";
        QTest::newRow("blank") << "" << "" << 0 << "1,750" << "2,000";
        // These are exactly the taxes the button computes for 25,000, so nothing the user typed
        // would be lost.
        QTest::newRow("the same taxes") << "1,750" << "2,000" << 0 << "1,750" << "2,000";
        // Answering No keeps both typed taxes, including a PST of 0 that is not replaced either.
        QTest::newRow("typed, kept") << "1,295" << "0" << int(MsgAnswer::No) << "1,295" << "0";
        QTest::newRow("typed, replaced") << "1,295" << "1,480" << int(MsgAnswer::Yes) << "1,750" << "2,000";
    }
    void calcTaxAsksBeforeReplacingTypedTaxes()
    {
        QFETCH(QString, gstTyped);
        QFETCH(QString, pstTyped);
        QFETCH(int, answer);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(Cost), QStringLiteral("25000"));
        Type(box(GST), gstTyped);
        Type(box(PST), pstTyped);
        // The focus leaves the PST box before the click, so both typed taxes have been through
        // their boxes' leaving checks.
        FocusTo(box(Cost));
        if (answer)
            prompts.answer(answer);
        QTest::mouseClick(m_screen->form()->cmdCalcTax, Qt::LeftButton);
        Settle();
        QTEST(box(GST)->text(), "gst");
        QTEST(box(PST)->text(), "pst");
        if (!answer) {
            QVERIFY(prompts.shown.isEmpty());
            return;
        }
        QCOMPARE(prompts.shown.size(), 1);
        // The message quotes the PST as typed, so the expected text takes it from the row.
        QCOMPARE(prompts.shown[0].text, QStringLiteral("This vehicle's GST is 1,295 and its PST %1. Replace them with "
                                                       "the taxes calculated on the cost: GST 1,750 and PST 2,000?")
                                            .arg(pstTyped));
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Calc Tax"));
        QCOMPARE(prompts.shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(prompts.shown[0].defaultButton, 2);
    }

    void calcTaxByAltT()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(Cost), QStringLiteral("25000"));
        // Alt+T reaches the tax button from inside the cost box; QTRY_COMPARE waits in case the
        // result arrives through the event loop.
        QTest::keyClick(box(Cost), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(box(GST)->text(), QStringLiteral("1,750"));
        QCOMPARE(box(PST)->text(), QStringLiteral("2,000"));
    }

    void leaseChoosesCostType()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        VehicleForm &form = *m_screen->form();
        const int number = CurrentVehicleNumber();

        QTest::mouseClick(form.chkLeased, Qt::LeftButton);
        // Ticking Leased selects the first cost type, which is saved as "M", and enables both
        // options.
        QVERIFY(form.optCostType[0]->isChecked());
        QVERIFY(form.optCostType[0]->isEnabled() && form.optCostType[1]->isEnabled());
        QCOMPARE(form.lblCost->text(), QStringLiteral("Lease cost"));
        QVERIFY(m_screen->bDirty);
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("M")));
        QCOMPARE(Stored(number, QStringLiteral("Leased")), Value(true));

        // The second option is saved as "P".
        QTest::mouseClick(form.optCostType[1], Qt::LeftButton);
        QVERIFY(m_screen->bDirty);
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("P")));

        // Unticking clears nothing, but the options no longer count.
        QTest::mouseClick(form.chkLeased, Qt::LeftButton);
        QVERIFY(form.optCostType[1]->isChecked());
        QVERIFY(!form.optCostType[0]->isEnabled() && !form.optCostType[1]->isEnabled());
        QCOMPARE(form.lblCost->text(), QStringLiteral("Acquisition cost"));
        Button(m_screen, "Save")->trigger();
        // With the lease unticked, "C" is stored even though the second option still shows
        // checked.
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("C")));
        QCOMPARE(Stored(number, QStringLiteral("Leased")), Value(false));
        QVERIFY(prompts.shown.isEmpty());
    }

    // The cost caption changes with the lease; the cost and tax boxes stay where they are.
    void captionsThatChangeKeepTheBoxesInPlace()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        VehicleForm &form = *m_screen->form();
        // The top-left corner of each box, mapped into the screen's coordinates.
        auto where = [this](int n) { return box(n)->mapTo(m_screen, QPoint(0, 0)); };
        const QList<QPoint> before{where(Cost), where(GST), where(PST)};
        QTest::mouseClick(form.chkLeased, Qt::LeftButton);
        QCOMPARE(form.lblCost->text(), QStringLiteral("Lease cost"));
        // Lets the layout react to the longer caption before the positions are measured again.
        QCoreApplication::processEvents();
        QCOMPARE((QList<QPoint>{where(Cost), where(GST), where(PST)}), before);
    }

    void actualCostFollowsReimbursement_data()
    {
        QTest::addColumn<int>("reimbursed");
        QTest::addColumn<int>("actual");
        QTest::addColumn<QString>("field");
        QTest::newRow("current year") << OpCostReimbCur << ActualCostCur << "ActualCostCur";
        QTest::newRow("planning year") << OpCostReimbPlan << ActualCostPlan << "ActualCostPlan";
    }
    void actualCostFollowsReimbursement()
    {
        QFETCH(int, reimbursed);
        QFETCH(int, actual);
        QFETCH(QString, field);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        QLabel *label = m_screen->form()->lblActualCost;
        // The actual cost box and its label are disabled and show 0 while the reimbursement is
        // empty.
        QVERIFY(!box(actual)->isEnabled());
        QCOMPARE(box(actual)->text(), QStringLiteral("0"));
        QVERIFY(!label->isEnabled());

        Type(box(reimbursed), QStringLiteral("400"));
        QVERIFY(box(actual)->isEnabled());
        QVERIFY(label->isEnabled());
        Type(box(actual), QStringLiteral("1200"));
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(CurrentVehicleNumber(), field), Value(Currency::fromInt(1200)));

        // Clearing the reimbursement disables the actual cost and resets it to 0, and the save
        // empties the 1,200 stored earlier.
        Type(box(reimbursed), QString());
        QVERIFY(!box(actual)->isEnabled());
        QCOMPARE(box(actual)->text(), QStringLiteral("0"));
        QVERIFY(!label->isEnabled());
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(CurrentVehicleNumber(), field), Value(Currency()));
    }

    // The widest value a number box may hold shows whole: the cursor travels the text's
    // full width from before its first character to after its last, so no digit is
    // scrolled out of view.
    void theWidestValuesShowWhole_data()
    {
        QTest::addColumn<int>("boxNumber");
        QTest::addColumn<QString>("text");
        QTest::newRow("cost, eleven digits stored") << int(Cost) << "99,999,999,999.99";
        QTest::newRow("GST") << int(GST) << "99,999,999,999.99";
        QTest::newRow("actual cost, planning year") << int(ActualCostPlan) << "99,999,999,999.99";
        QTest::newRow("total kilometres") << int(TotalKmCur) << "2,147,483,647";
        QTest::newRow("days") << int(DaysPlan) << "32767";
        QTest::newRow("date available") << int(DateAvailable) << "30-Sep-2001";
    }
    void theWidestValuesShowWhole()
    {
        QFETCH(int, boxNumber);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        QLineEdit *edit = box(boxNumber);
        // SetText writes the value directly, bypassing the typing limits, so the widest value can
        // be placed whatever its length.
        m_screen->form()->SetText(boxNumber, text);
        edit->setCursorPosition(int(text.size()));
        (void)edit->grab();
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->setCursorPosition(0);
        (void)edit->grab();
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // If the text were wider than the box, moving the cursor to 0 would scroll it, and end
        // minus start would fall short of the text's width; one pixel allows for rounding.
        QVERIFY2(end - start >= edit->fontMetrics().horizontalAdvance(text) - 1,
                 qPrintable(QStringLiteral("%1 of %2 pixels shown")
                                .arg(end - start)
                                .arg(edit->fontMetrics().horizontalAdvance(text))));
    }
};

QTEST_MAIN(TestVehicleBoxes)
#include "tst_vehicle_boxes.moc"
