#include "ProvinceRates.h"

#include "Currency.h"
#include "ErrorHandling.h"
#include "IniFile.h"
#include "NumberFunctions.h"
#include "NumberPicture.h"
#include "ProgramState.h"

namespace {

QString RateFileText(const QString &prov, const QString &key)
{
    return GetIniSetting(ShippedFile(QStringLiteral("PROV2001.ini")), QStringLiteral("Prov") + prov, key);
}

// The key's value as a four-decimal amount, read the way every stored amount is read
// (a decimal point is understood on decimal-comma systems too); no number gives 0.
Currency RateFileAmount(const QString &prov, const QString &key)
{
    return CCurX(Value(FormatCur4(Value(RateFileText(prov, key)))));
}

float Fraction(const QString &prov, const QString &key)
{
    return float(RateFileAmount(prov, key).toDouble() / 100.0);
}

bool FlagSet(const QString &prov, const QString &key)
{
    return RateFileText(prov, key).startsWith(QLatin1Char('Y'), Qt::CaseInsensitive);
}

// The picture "##.####" followed by "%": no leading zero, at most four decimals,
// trailing decimal zeros and a bare decimal separator dropped.
QString PercentText(Currency percent)
{
    static const NumberPicture picture(u"##.####");
    QString text = picture.format(percent);
    if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text + QLatin1Char('%');
}

} // namespace

float GSTRate(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.GSTRate"), 0.0f, [&] { return Fraction(prov, QStringLiteral("GSTRate")); });
}

float PSTRate(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.PSTRate"), 0.0f, [&] { return Fraction(prov, QStringLiteral("PSTRate")); });
}

bool IsHSTProv(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.IsHSTProv"), false, [&] { return FlagSet(prov, QStringLiteral("HSTProv")); });
}

bool IsTaxOnTax(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.IsTaxOnTax"), false,
                   [&] { return FlagSet(prov, QStringLiteral("TaxOnTax")); });
}

QString GSTStr(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.GSTStr"), QString(),
                   [&] { return PercentText(RateFileAmount(prov, QStringLiteral("GSTRate"))); });
}

QString PSTStr(const QString &prov)
{
    return Guarded(QStringLiteral("TlvW.PSTStr"), QString(),
                   [&] { return PercentText(RateFileAmount(prov, QStringLiteral("PSTRate"))); });
}
