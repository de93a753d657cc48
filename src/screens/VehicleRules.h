#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules the Vehicle screen applies to what the user typed, without widgets: the
// checks before a save, the kilometre limit, the cost type stored and the texts that
// follow the employee's province and the lease. The screen reads its boxes, calls
// these and shows the result.

// Box numbers of the Vehicle screen's text boxes.
namespace VehicleBox {
constexpr int Description = 0;
constexpr int SerialNumber = 1;
constexpr int DateAvailable = 2;
constexpr int DateReturned = 3;
constexpr int Cost = 4;
constexpr int PST = 5;
constexpr int GST = 6;
constexpr int DaysCur = 7;
constexpr int TotalKmCur = 8;
constexpr int PersonalKmCur = 9;
constexpr int SBCReimbCur = 10;
constexpr int OpCostReimbCur = 11;
constexpr int ActualCostCur = 12;
constexpr int DaysPlan = 13;
constexpr int TotalKmPlan = 14;
constexpr int PersonalKmPlan = 15;
constexpr int SBCReimbPlan = 16;
constexpr int OpCostReimbPlan = 17;
constexpr int ActualCostPlan = 18;
constexpr int Count = 19;
} // namespace VehicleBox

// The first entry that stops a save: the message box to show (exclamation, OK), the box
// that gets the focus, and the text that box receives first, if any (a day count cut
// to the most the dates allow).
struct VehicleEntryProblem {
    QString text;
    QString title;
    int focusBox = 0;
    std::optional<QString> correctedText;
};

// The checks of a save in their order (dates, returned after available, days against
// the dates, personal against total kilometres for each year); `boxes` holds the texts
// of the 19 boxes by number. Nothing when the entries may be saved.
std::optional<VehicleEntryProblem> FirstEntryProblem(const QStringList &boxes);

// Whether a kilometre box may be left: below 1,000,000 km.
bool KilometresInRange(const QString &text);
constexpr auto KilometresMessage = QT_TRANSLATE_NOOP("Screens", "Kilometres must be from 0 to 999,999");

// The stored cost type: "M" leased with a monthly payment, "P" leased otherwise,
// "C" owned.
QString VehicleCostType(bool leased, bool monthlyPayment);
// The caption of the cost box: "Lease cost", "Average cost" or "Acquisition cost".
QString CostCaption(bool leased, bool salesperson);
// "HST" where the province charges the harmonized tax, else "GST".
QString SalesTaxName(const QString &prov);
// The names of the three taxes as the screens show them.
QString GstName();
QString HstName();
QString PstName();
// The question before the tax button replaces taxes already on the screen: taxName is
// "GST" or "HST", the amounts as the boxes show them.
QString ReplaceTaxesQuestion(const QString &taxName, const QString &shownGst, const QString &shownPst,
                             const QString &gst, const QString &pst);
// The tax button's tip: "Calculate PST at 8% and GST at 7%".
QString CalcTaxTip(const QString &prov);
