// The Employee screen's "Taxable Benefit" and "Taxable Benefit Per Pay Period" panels:
// the figures come from BenefitPanel; these routines only write them into the labels.
#include "Employee.h"

#include "BenefitPanel.h"
#include "CurrentBenefitTerms.h"
#include "DbState.h"
#include "ErrorHandling.h"
#include "Functions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString PerPeriodText(const std::optional<double> &amount)
{
    // A missing amount shows as a plain 0 rather than as formatted dollars.
    return amount ? FormatDollars(*amount) : QStringLiteral("0");
}

} // namespace

void Employee::ShowTB(int mode)
{
    // Without a current employee or an open vehicle recordset, no label is touched and the earlier
    // figures stay.
    GuardedVoid(QStringLiteral("Employee.ShowTB"), [&] {
        if (!HasCurrentRecord(EmployeeSet) || !VehicleSet)
            return;
        // The figures come from VehicleSet's current vehicle, the benefit terms, the employee's
        // province and the combined box as it now stands.
        WriteSingleVehicle(ComputeSingleVehicle(*VehicleSet, CurrentBenefitTerms(), CurrentEmployeeInQuebec(),
                                                chkMultipleVehicle->isChecked()));
        // Mode 1, used for a click in the vehicle list, stops here and leaves the per pay period
        // panel as it was.
        if (mode == 0)
            ShowPerPay(mode);
    });
}

// The mode is not used.
void Employee::ShowPerPay(int)
{
    GuardedVoid(QStringLiteral("Employee.ShowPerPay"), [&] {
        if (!HasCurrentRecord(EmployeeSet) || !VehicleSet)
            return;
        WritePerPay(ComputePerPay(*VehicleSet, CurrentBenefitTerms(), CurrentEmployeeInQuebec(),
                                  chkMultipleVehicle->isChecked(), Entries()));
    });
}

PayPeriodEntries Employee::Entries() const
{
    PayPeriodEntries entries;
    // The boxes are read as they stand on screen, so the figures follow edits not yet saved; box 9
    // is the planning year's count.
    entries.payPeriods = CIntX(txt[2]->text());
    entries.toDateCur = CIntX(txt[4]->text());
    entries.toDatePlan = CIntX(txt[9]->text());
    entries.includedCur = CCurX(txt[5]->text());
    entries.includedQCur = CCurX(txt[6]->text());
    entries.includedPlan = CCurX(txt[7]->text());
    entries.includedQPlan = CCurX(txt[8]->text());
    return entries;
}

void Employee::WriteSingleVehicle(const SingleVehicleFigures &figures)
{
    chkMultipleVehicle->setEnabled(figures.combinable);
    // Clearing the box fires its toggled signal, which marks the screen changed unless it is
    // loading; when called from ConfigureForm, m_configuring stops it from starting another run.
    if (!figures.combinable)
        chkMultipleVehicle->setChecked(false);

    for (const int i : {1, 2})
        lblTB[i]->setVisible(figures.ShowSingle());
    for (QLabel *label : {lblTB[3], lblTB[4], lblTBHead[1], lblTBHead[2]})
        label->setVisible(figures.ShowSingleQuebec());
    for (QLabel *label : {lblTB[5], lblTB[6], lblTBHead[5], lblTBHead[6]})
        label->setVisible(figures.ShowCombined());
    for (QLabel *label : {lblTB[7], lblTB[8], lblTBHead[3], lblTBHead[4]})
        label->setVisible(figures.ShowCombinedQuebec());
    // Visibility is set first, so with no vehicles the labels still show or hide as told but keep
    // their earlier texts.
    if (figures.vehicles == 0)
        return;

    const QString current = FormatDollars(figures.current);
    const QString planning = FormatDollars(figures.planning);
    // The single-vehicle amount goes to both the federal and the Quebec labels; which pair is seen
    // depends on the visibility set above.
    lblTB[1]->setText(current);
    lblTB[3]->setText(current);
    lblTB[2]->setText(planning);
    lblTB[4]->setText(planning);
}

void Employee::WritePerPay(const PerPayFigures &figures)
{
    for (QLabel *label : {lblTBTotalCur, lblTBTotalPlan, lblTBPerPdCur, lblTBPerPdPlan})
        label->setVisible(figures.ShowTotals());
    for (QLabel *label : {lblEstFederalCur, lblEstQuebecCur, lblEstFederalPlan, lblEstQuebecPlan, lblTBTotalQCur,
                          lblTBPerPdQCur, lblTBTotalQPlan, lblTBPerPdQPlan})
        label->setVisible(figures.ShowQuebec());
    // The Quebec amount boxes hide along with the Quebec columns; BuildControls makes them keep
    // their space.
    txt[6]->setVisible(figures.ShowQuebec());
    txt[8]->setVisible(figures.ShowQuebec());
    if (figures.vehicles == 0)
        return;

    const QString totalCur = FormatDollars(figures.totalCur);
    const QString totalPlan = FormatDollars(figures.totalPlan);
    // The combined labels change only when combined figures were made; otherwise they keep their
    // earlier texts, shown or hidden by WriteSingleVehicle.
    if (figures.combined) {
        lblTB[5]->setText(totalCur);
        lblTB[7]->setText(totalCur);
        lblTB[6]->setText(totalPlan);
        lblTB[8]->setText(totalPlan);
    }
    lblTBTotalCur->setText(totalCur);
    lblTBTotalQCur->setText(totalCur);
    lblTBTotalPlan->setText(totalPlan);
    lblTBTotalQPlan->setText(totalPlan);
    lblTBPerPdCur->setText(PerPeriodText(figures.perPdCur));
    lblTBPerPdQCur->setText(PerPeriodText(figures.perPdQCur));
    lblTBPerPdPlan->setText(PerPeriodText(figures.perPdPlan));
    lblTBPerPdQPlan->setText(PerPeriodText(figures.perPdQPlan));
}
