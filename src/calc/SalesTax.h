#pragma once

#include "Currency.h"

#include <QString>

// The sales taxes on a vehicle's cost, as the vehicle screen's tax button fills its
// GST (or HST) and PST boxes.
struct SalesTaxAmounts {
    Currency gst;   // GST or HST, in cents
    Currency pst;   // provincial sales tax, in cents
};

// GST = cost x GSTRate(prov), rounded to cents. The PST base is the cost, plus, where
// the province charges tax on tax, the GST as the GST box shows it: in whole dollars,
// halves to even. PST = base x PSTRate(prov), rounded to cents. Each product is formed
// in double precision from the amount and the single-precision rate, taken to four
// decimals and then to cents (RoundCur). The screen shows both amounts in whole dollars.
// An amount out of range is reported by RoundCur and reads as 0.
SalesTaxAmounts SalesTaxOnCost(Currency cost, const QString &prov);
