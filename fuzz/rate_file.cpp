// The sales-tax rate file "PROV2001.ini": the input is the whole file. Every rate and
// flag reads without ending the program; a rate is a finite number, and the rate the
// screens show as text is the rate the calculations use.
#include "FuzzSupport.h"
#include "NumericText.h"
#include "ProgramState.h"
#include "ProvinceRates.h"

#include <cmath>

namespace {

void CheckShown(const QString &shown, float rate, const QString &what)
{
    FUZZ_CHECK(std::isfinite(rate), what);
    if (shown.isEmpty()) // the text's own reading failed and was reported
        return;
    FUZZ_CHECK(shown.endsWith(QLatin1Char('%')), what + QStringLiteral(": ") + shown);
    const QString number = shown.chopped(1);
    const double percent = number.isEmpty() ? 0.0 : ParseNumericText(number).value_or(NumericText{}).value;
    FUZZ_CHECK(number.isEmpty() || ParseNumericText(number), what + QStringLiteral(": ") + shown);
    FUZZ_CHECK(std::fabs(percent / 100.0 - double(rate)) <= 1e-6 * std::fmax(1.0, std::fabs(percent / 100.0)),
               what + QStringLiteral(": ") + shown + QStringLiteral(" vs ") + QString::number(rate));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::SetUp();
    Fuzz::WriteFile(ShippedFile(QStringLiteral("PROV2001.ini")),
                    QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &prov : {QStringLiteral("ON"), QStringLiteral("QC"), QStringLiteral("NS"), QString()}) {
        try {
            CheckShown(GSTStr(prov), GSTRate(prov), QStringLiteral("GST of ") + prov);
            CheckShown(PSTStr(prov), PSTRate(prov), QStringLiteral("PST of ") + prov);
            (void)IsHSTProv(prov);
            (void)IsTaxOnTax(prov);
        } catch (const ProgramEnded &) {
            Fuzz::Fail("reading the rate file ended the program", prov);
        }
    }
    return 0;
}
