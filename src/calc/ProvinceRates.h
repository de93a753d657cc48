#pragma once

#include <QString>

// Sales-tax rates and flags of a province, read from the rate file "PROV2001.ini" in the
// program folder afresh on every call, from section "Prov" + code:
//   GSTRate   GST or HST rate in percent        PSTRate   provincial sales tax in percent
//   HSTProv   "Y" for the harmonized sales tax  TaxOnTax  "Y" when PST is charged on price + GST
// A missing section or key reads as a rate of 0 and a flag of false; a missing file
// also shows the "TlvW.GetIniSetting" error box on every call. A null code counts as
// the empty text. Failures go to ErrorMsg under "TlvW." + the function name and give
// 0, false or the empty text.

// The rate as a fraction, in single precision: 7 in the file gives 0.07.
float GSTRate(const QString &prov);
float PSTRate(const QString &prov);

// True when the flag's value begins with "Y" or "y".
bool IsHSTProv(const QString &prov);
bool IsTaxOnTax(const QString &prov);

// The rate in percent as display text: "7%", "7.5%", "15%"; a rate of 0 gives "%".
// Up to four decimals, no leading zero, the locale's decimal separator.
QString GSTStr(const QString &prov);
QString PSTStr(const QString &prov);
