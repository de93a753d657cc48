/*
 * Holds the four per-km rates as globals, loads them from the settings store at start-up and lets
 * the user re-enter them through input boxes. RateSettings ties each global to its settings key in
 * prompt order, so LoadPerKmRates, GetConstants and RatePrompt's index all walk the same sequence.
 * SetConstants runs first in each path, since its defaults are the fallback for a missing key and
 * what the boxes offer on reset.
 */
#include "PerKmRates.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "NumericText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "Settings.h"

#include <QLocale>

// Starting at the defaults means a rate read before LoadPerKmRates still has a value.
float KmRateThisYear = DefaultKmRate;
float KmRateThisYearSman = DefaultKmRateSman;
float KmRateNextYear = DefaultKmRate;
float KmRateNextYearSman = DefaultKmRateSman;

namespace {

const QString Factors = QStringLiteral("Factors");

struct RateSetting {
    float *rate;
    const char *key;
};

// In the order GetConstants asks for them.
const RateSetting RateSettings[] = {
    {&KmRateThisYear, "KmRateThisYear"},
    {&KmRateThisYearSman, "KmRateThisYearSman"},
    {&KmRateNextYear, "KmRateNextYear"},
    {&KmRateNextYearSman, "KmRateNextYearSman"},
};

QString SalespersonText()
{
    return QCoreApplication::translate("Calc", "for employees involved in selling or leasing automobiles");
}

// The index follows RateSettings: 0 and 2 are the standard rates, 1 and 3 the salesperson rates.
// Any index past 2 falls to the planning-year salesperson prompt.
QString RatePrompt(int index)
{
    const QString thisYear = QString::number(CurrentYear);
    const QString nextYear = QString::number(PlanningYear);
    switch (index) {
    case 0: return QCoreApplication::translate("Calc", "%1 standard per km rate ").arg(thisYear);
    case 1: return QCoreApplication::translate("Calc", "%1 per km rate %2").arg(thisYear, SalespersonText());
    case 2: return QCoreApplication::translate("Calc", "%1 standard per km rate").arg(nextYear);
    default: return QCoreApplication::translate("Calc", "%1 per km rate %2").arg(nextYear, SalespersonText());
    }
}

// The rate as the input box offers it: the shortest text of the single-precision value.
QString RateText(float rate)
{
    return QLocale().toString(double(rate), 'g', 7);
}

// The bounds are compared in single precision, so "0.99" itself is a valid rate.
bool IsValidRate(float rate)
{
    return rate >= 0.0f && rate <= 0.99f;
}

float AskRate(const QString &prompt, float currentRate)
{
    // Loops until it gets an empty answer, which keeps the offered rate, or a number in range.
    // Each refusal shows a message and asks again.
    for (;;) {
        const QString answer = InputBox(
            prompt, QCoreApplication::translate("Calc", "Enter per km rate for operating cost benefit calculation"),
            RateText(currentRate));
        if (answer.isEmpty())
            return currentRate;
        const std::optional<NumericText> number = ParseNumericText(answer);
        if (!number) {
            MsgBox(QCoreApplication::translate("Calc", "Rate must be numeric"), MsgButtons::OK);
            continue;
        }
        // The answer is narrowed to float before the range check, so the check sees the value that
        // will be stored.
        const float rate = float(number->value);
        if (!IsValidRate(rate)) {
            MsgBox(QCoreApplication::translate("Calc", "Rate must be between 0.00 and 0.99"), MsgButtons::OK);
            continue;
        }
        return rate;
    }
}

} // namespace

void SetConstants()
{
    GuardedVoid(QStringLiteral("TlvW.SetConstants"), [] {
        KmRateThisYear = DefaultKmRate;
        KmRateThisYearSman = DefaultKmRateSman;
        KmRateNextYear = DefaultKmRate;
        KmRateNextYearSman = DefaultKmRateSman;
    });
}

void LoadPerKmRates()
{
    SetConstants();
    for (const RateSetting &setting : RateSettings) {
        // The current default is passed as the fallback, so a missing key leaves the rate
        // unchanged.
        const float stored =
            float(GetSettingNumber(ApplicationTitle, Factors, QString::fromLatin1(setting.key), double(*setting.rate)));
        // A rate the input box would refuse was not written by the program: keep the default.
        if (IsValidRate(stored))
            *setting.rate = stored;
    }
}

void GetConstants()
{
    GuardedVoid(QStringLiteral("TlvW.GetConstants"), [] {
        int index = 0;
        for (const RateSetting &setting : RateSettings)
            *setting.rate = GetPerKmRate(RatePrompt(index++), *setting.rate);
        // Saving happens only after all four boxes. A failure while asking leaves the store
        // unwritten, though the globals already hold the answers given.
        for (const RateSetting &setting : RateSettings)
            SaveSettingNumber(ApplicationTitle, Factors, QString::fromLatin1(setting.key), *setting.rate);
    });
}

float GetPerKmRate(const QString &prompt, float currentRate)
{
    return Guarded(QStringLiteral("TlvW.GetPerKmRate"), 0.0f, [&] { return AskRate(prompt, currentRate); });
}

bool ResetPerKmRates()
{
    // Failures are reported under the menu handler's name. Defaults are set first so the boxes
    // offer them rather than the current rates.
    return Guarded(QStringLiteral("MainScrn.mnuFileResetConstants_Click"), false, [] {
        const bool reset =
            Confirm(QCoreApplication::translate(
                        "Calc", "Click Yes to reset the 2001 and 2002 per kilometre rates for operating cost benefit "
                                "calculation to their default values.  When prompted with the default rates, press "
                                "Enter to  leave as is, or enter a new value."),
                    QCoreApplication::translate("Calc", "Reset Default Per Km Rates?"));
        if (reset) {
            SetConstants();
            GetConstants();
        }
        return reset;
    });
}
