// The Vehicle screen's boxes as a user types into them: the kilometre and amount
// checks on leaving, keys and lengths, the tax button, the lease and the actual
// operating cost that follows the reimbursements.
#include "VehicleScreenTest.h"

using namespace VehicleTest;
using namespace VehicleBox;

class TestVehicleBoxes : public VehicleScreenTest {
    Q_OBJECT

  private slots:
    void kilometresCheckedOnLeaving_data()
    {
        QTest::addColumn<int>("kmBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shown");
        for (int kmBox : {TotalKmCur, PersonalKmCur, TotalKmPlan, PersonalKmPlan}) {
            QTest::addRow("1000000 in box %d", kmBox) << kmBox << "1000000" << true << "1000000";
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
        if (refused)
            prompts.answer(MsgAnswer::OK);
        FocusTo(box(SBCReimbCur));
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
        QCOMPARE(QApplication::focusWidget(), box(kmBox));
    }

    void amountsCheckedAndFormattedOnLeaving()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(Cost), QStringLiteral("9999999999"));
        prompts.answer(MsgAnswer::OK);
        FocusTo(box(GST));
        QCOMPARE(prompts.texts(),
                 QStringList{QStringLiteral("Value must be in the range -999,999,999.99 to 999,999,999.99")});
        QCOMPARE(prompts.shown[0].title, QStringLiteral("Invalid Entry"));
        QCOMPARE(QApplication::focusWidget(), box(Cost));
        Type(box(Cost), QStringLiteral("999999999"));
        FocusTo(box(GST));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(box(Cost)->text(), QStringLiteral("999,999,999"));
    }

    void amountBoxesTakeDigitsOnly()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(SBCReimbCur), QStringLiteral("1-2.5,0x"));
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("1250"));
        QCOMPARE(prompts.beeps, 16);
    }

    void typingStopsAtMaximumLength_data()
    {
        QTest::addColumn<int>("boxNumber");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("description") << int(Description) << 40;
        QTest::newRow("serial number") << int(SerialNumber) << 20;
        QTest::newRow("cost") << int(Cost) << 10;
        QTest::newRow("actual cost, planning year") << int(ActualCostPlan) << 10;
        QTest::newRow("kilometres") << int(PersonalKmPlan) << 9;
        QTest::newRow("days") << int(DaysCur) << 3;
    }
    void typingStopsAtMaximumLength()
    {
        QFETCH(int, boxNumber);
        QFETCH(int, maxLength);
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        if (boxNumber == ActualCostPlan)
            Type(box(OpCostReimbPlan), QStringLiteral("1"));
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
        // Typing may not make the long text longer...
        box(SBCReimbCur)->setFocus();
        QTest::keyClick(box(SBCReimbCur), Qt::Key_End);
        QTest::keyClicks(box(SBCReimbCur), QStringLiteral("5"));
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("999,999,999"));
        Button(m_screen, "Save")->trigger();
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(Stored(CurrentVehicleNumber(), QStringLiteral("SBCReimbCur")), Value(Currency::fromInt(999999999)));
        // ...but may shorten it.
        QTest::keyClick(box(SBCReimbCur), Qt::Key_Backspace);
        QCOMPARE(box(SBCReimbCur)->text(), QStringLiteral("999,999,99"));
    }

    void calcTax_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("pst");
        QTest::addColumn<QString>("taxName");
        QTest::addColumn<QString>("tip");
        QTest::newRow("PST on the cost") << "ON"
                                         << "25000"
                                         << "1,750"
                                         << "2,000"
                                         << "GST"
                                         << "Calculate PST at 8% and GST at 7%";
        QTest::newRow("PST on cost and GST") << "PE"
                                             << "25000"
                                             << "1,750"
                                             << "2,140"
                                             << "GST"
                                             << "Calculate PST at 8% and GST at 7%";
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
        OpenOnNewVehicle({prov, false, Currency()});
        QTEST(m_screen->form()->lblGST->text(), "taxName");
        QTEST(m_screen->form()->cmdCalcTax->toolTip(), "tip");
        Type(box(Cost), cost);
        QTest::mouseClick(m_screen->form()->cmdCalcTax, Qt::LeftButton);
        Settle();
        QTEST(box(GST)->text(), "gst");
        QTEST(box(PST)->text(), "pst");
        QVERIFY(m_screen->bDirty);
        QVERIFY(prompts.shown.isEmpty());
    }

    void calcTaxByAltT()
    {
        ScriptedPrompts prompts;
        OpenOnNewVehicle();
        Type(box(Cost), QStringLiteral("25000"));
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
        QVERIFY(form.optCostType[0]->isChecked());
        QVERIFY(form.optCostType[0]->isEnabled() && form.optCostType[1]->isEnabled());
        QCOMPARE(form.lblCost->text(), QStringLiteral("Lease cost"));
        QVERIFY(m_screen->bDirty);
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("M")));
        QCOMPARE(Stored(number, QStringLiteral("Leased")), Value(true));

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
        QCOMPARE(Stored(number, QStringLiteral("CostType")), Value(QStringLiteral("C")));
        QCOMPARE(Stored(number, QStringLiteral("Leased")), Value(false));
        QVERIFY(prompts.shown.isEmpty());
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
        QVERIFY(!box(actual)->isEnabled());
        QCOMPARE(box(actual)->text(), QStringLiteral("0"));
        QVERIFY(!label->isEnabled());

        Type(box(reimbursed), QStringLiteral("400"));
        QVERIFY(box(actual)->isEnabled());
        QVERIFY(label->isEnabled());
        Type(box(actual), QStringLiteral("1200"));
        Button(m_screen, "Save")->trigger();
        QCOMPARE(Stored(CurrentVehicleNumber(), field), Value(Currency::fromInt(1200)));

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
        QTest::newRow("cost") << int(Cost) << "9,999,999,999";
        QTest::newRow("GST") << int(GST) << "9,999,999,999";
        QTest::newRow("actual cost, planning year") << int(ActualCostPlan) << "9,999,999,999";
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
        m_screen->form()->SetText(boxNumber, text);
        edit->setCursorPosition(int(text.size()));
        (void)edit->grab();
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->setCursorPosition(0);
        (void)edit->grab();
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(end - start >= edit->fontMetrics().horizontalAdvance(text) - 1,
                 qPrintable(QStringLiteral("%1 of %2 pixels shown")
                                .arg(end - start)
                                .arg(edit->fontMetrics().horizontalAdvance(text))));
    }
};

QTEST_MAIN(TestVehicleBoxes)
#include "tst_vehicle_boxes.moc"
