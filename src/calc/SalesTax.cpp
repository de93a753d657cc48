/*
 * Computes a cost's GST and PST from the province's rates; where tax falls on tax, the
 * dollar-rounded GST joins the PST base.
 */
#include "SalesTax.h"

#include "NumberFunctions.h"
#include "ProvinceRates.h"

namespace {

Currency TaxAt(Currency base, float rate)
{
    return RoundCur(Value(base.toDouble() * double(rate)));
}

} // namespace

SalesTaxAmounts SalesTaxOnCost(Currency cost, const QString &prov)
{
    SalesTaxAmounts taxes;
    taxes.gst = TaxAt(cost, GSTRate(prov));
    Currency base = cost;
    if (IsTaxOnTax(prov))
        base += taxes.gst.roundedToDollars();
    taxes.pst = TaxAt(base, PSTRate(prov));
    return taxes;
}
