/*
 * Reads, checks and shows the amount boxes' text: ReadAmount peels blanks, parentheses, one sign
 * and one currency symbol, then PlainDigits checks the grouping and strips separators before
 * Currency::fromPlainString reads the digits exactly. IsAmountEntry and IsValidAmount judge a
 * whole entry against the box range, AmountShown and FormatAmount give what a box shows, and
 * IsAmountKey screens single keys.
 */
#include "AmountText.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "NumberFunctions.h"
#include "NumberPicture.h"
#include "Prompts.h"
#include "TextFunctions.h"

#include <QStringList>

namespace {

// The most digits an amount may have before its decimals: far beyond any amount box's
// range, and within what Currency holds.
constexpr qsizetype MaxWholeDigits = 14;

const QString Dollar = QStringLiteral("$");

// The range of every amount box: 999,999,999.99 either way.
const Currency AmountLimit = Currency::fromRaw(99'999'999'999 * 100);

// Only ASCII digits count, not the other scripts' digits that QChar::isDigit accepts.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The blanks people type between thousands where the locale writes a space.
bool IsSpaceLike(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00a0) || c == QChar(0x202f);
}

// Strips ordinary white space and the no-break spaces of IsSpaceLike from both ends, leaving inner
// ones for PlainDigits.
QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && (text.front().isSpace() || IsSpaceLike(text.front())))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back().isSpace() || IsSpaceLike(text.back())))
        text.chop(1);
    return text;
}

// Removes a leading token and the blanks after it, so "$ 5" reads like "$5"; an empty token never
// matches.
bool TakeFront(QStringView &text, QStringView token)
{
    if (token.isEmpty() || !text.startsWith(token))
        return false;
    text = Trimmed(text.mid(token.size()));
    return true;
}

bool TakeBack(QStringView &text, QStringView token)
{
    if (token.isEmpty() || !text.endsWith(token))
        return false;
    text.chop(token.size());
    text = Trimmed(text);
    return true;
}

struct Separators {
    QString decimal;
    QStringList decimals; // the decimal separator, and a point where it is a comma
    QStringList groups;   // the thousands separator, and every space where it is one
    QStringList minus;
    QStringList currency;

    explicit Separators(const QLocale &locale)
    {
        decimal = locale.decimalPoint();
        decimals << decimal;
        if (decimal == QLatin1String(","))
            decimals << QStringLiteral(".");
        // Where the decimal is a comma the point is a decimal too, so a point group separator is
        // left out of groups: there "1.50" reads as 1.50 and "1.234" is refused for its three
        // decimals.
        const QString group = locale.groupSeparator();
        if (group.size() == 1 && (group.at(0).isSpace() || IsSpaceLike(group.at(0))))
            groups << QStringLiteral(" ") << QStringLiteral("\u00a0") << QStringLiteral("\u202f");
        else if (!group.isEmpty() && !decimals.contains(group))
            groups << group;
        minus << QStringLiteral("-");
        if (locale.negativeSign() != minus.first())
            minus << locale.negativeSign();
        currency << Dollar;
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        if (!symbol.isEmpty() && symbol != Dollar)
            currency << symbol;
    }
};

// Tries each token in list order with the one take function, stopping at the first match; "$" is
// always tried before the locale's own symbol.
bool TakeAny(QStringView &text, const QStringList &tokens, bool (*take)(QStringView &, QStringView))
{
    for (const QString &token : tokens)
        if (take(text, token))
            return true;
    return false;
}

bool StartsWithAny(QStringView text, const QStringList &tokens, qsizetype &length)
{
    for (const QString &token : tokens) {
        if (!token.isEmpty() && text.startsWith(token)) {
            length = token.size();
            return true;
        }
    }
    return false;
}

// The digits of "1,234,567.89" without their separators, "1234567.89", when the
// grouping is regular: a first group of one to three digits, then groups of exactly
// three; or no separators at all.
std::optional<QString> PlainDigits(QStringView text, const Separators &separators)
{
    QString whole;
    QString fraction;
    bool point = false;
    bool grouped = false;
    qsizetype groupLength = 0; // digits since the last separator (or the start)
    while (!text.isEmpty()) {
        qsizetype length = 0;
        if (IsDigit(text.front())) {
            (point ? fraction : whole).append(text.front());
            ++groupLength;
            text = text.mid(1);
        } else if (!point && StartsWithAny(text, separators.decimals, length)) {
            // A decimal after grouping needs a full last group: "1,234.5" passes, "1,23.5" does
            // not.
            if (grouped && groupLength != 3)
                return std::nullopt;
            point = true;
            text = text.mid(length);
        } else if (!point && StartsWithAny(text, separators.groups, length)) {
            // The first separator may follow one to three digits and every later one exactly
            // three, so in English ",123" is refused here.
            const bool firstGroupOk = !grouped && groupLength >= 1 && groupLength <= 3;
            if (!firstGroupOk && !(grouped && groupLength == 3))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
            text = text.mid(length);
        } else {
            return std::nullopt;
        }
    }
    // Without a decimal the last group must be three digits too: "1,2345" is refused.
    if (!point && grouped && groupLength != 3)
        return std::nullopt;
    // Text of separators only has no digits and is refused, while "5." and ".5" pass and read as 5
    // and 0.5.
    if ((whole.isEmpty() && fraction.isEmpty()) || fraction.size() > 2 || whole.size() > MaxWholeDigits)
        return std::nullopt;
    QString plain = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        plain += QLatin1Char('.') + fraction;
    return plain;
}

} // namespace

std::optional<Currency> ReadAmount(QStringView text, const QLocale &locale)
{
    const Separators separators(locale);
    text = Trimmed(text);
    bool negative = false;
    // Parentheses count as the sign, so a minus inside them, as in "(-5)", is left for
    // PlainDigits, which refuses it.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')) && text.size() >= 2) {
        negative = true;
        text = Trimmed(text.mid(1, text.size() - 2));
    }
    // One sign and one currency symbol, on either side and in either order.
    bool sign = negative;
    bool currency = false;
    // Repeats until a pass takes nothing, so "-$5", "$5-" and "5$-" all read; a second sign or
    // symbol stays in the text and PlainDigits refuses it.
    for (bool changed = true; changed;) {
        changed = false;
        if (!currency && (TakeAny(text, separators.currency, TakeFront) || TakeAny(text, separators.currency, TakeBack)))
            changed = currency = true;
        if (!sign && (TakeAny(text, separators.minus, TakeFront) || TakeAny(text, separators.minus, TakeBack)))
            changed = sign = negative = true;
        // A plus sign uses up the one sign but leaves the amount positive, so no minus can follow.
        if (!sign && (TakeFront(text, u"+") || TakeBack(text, u"+")))
            changed = sign = true;
    }
    const std::optional<QString> plain = PlainDigits(text, separators);
    if (!plain)
        return std::nullopt;
    // At most 14 digits and two decimals: always within Currency's range.
    const Currency amount = Currency::fromPlainString(*plain);
    return negative ? -amount : amount;
}

// ",", "." and "$" are accepted in every locale beside the locale's own separators and symbol; a
// wrong one is caught when the box is left.
bool IsAmountKey(QChar c, bool negativeAllowed, const QLocale &locale)
{
    if (IsDigit(c) || IsSpaceLike(c) || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('$'))
        return true;
    // Each key is compared as a one-character text, so a locale symbol of several characters never
    // matches here.
    const QString typed(c);
    if (typed == locale.decimalPoint() || typed == locale.groupSeparator() ||
        typed == locale.currencySymbol(QLocale::CurrencySymbol))
        return true;
    return negativeAllowed &&
           (c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char(')') || typed == locale.negativeSign());
}

QString FormatAmount(const Value &value)
{
    return Guarded(QStringLiteral("Functions.FormatAmount"), QString(), [&] {
        // FormatCur's rounding to cents, then the cents only where there are any.
        const Currency cents = CCurX(FormatCur(value));
        static const NumberPicture dollars(u"#,##0;(#,##0);0;0");
        // 1234.00 equals its dollar rounding and shows "1,234"; 1234.5 does not and keeps
        // FormatCur's text with its cents.
        return cents == cents.roundedToDollars() ? dollars.format(cents) : FormatCur(value);
    });
}

QString AmountShown(const QString &typed)
{
    if (const std::optional<Currency> amount = ReadAmount(typed))
        return FormatAmount(*amount);
    // Blank text shows as FormatAmount of an empty Value; any other unreadable text is returned
    // unchanged.
    return IsEmptyString(typed) ? FormatAmount(Value()) : typed;
}

bool IsAmountEntry(const QString &text, bool negativeAllowed)
{
    if (IsEmptyString(text))
        return true;
    const std::optional<Currency> amount = ReadAmount(text);
    // AmountLimit is 9,999,999,999,900 ten-thousandths, that is 999,999,999.99, and both limits
    // themselves are accepted.
    return amount && (negativeAllowed || *amount >= Currency()) && *amount <= AmountLimit && *amount >= -AmountLimit;
}

bool IsValidAmount(const QString &text, bool negativeAllowed)
{
    return Guarded(QStringLiteral("Functions.IsValidAmount"), true, [&] {
        if (IsAmountEntry(text, negativeAllowed))
            return true;
        AmountRangeWarning();
        return false;
    });
}

void AmountRangeWarning()
{
    ErrorSound();
    MsgBox(QCoreApplication::translate("Formats", "Value must be in the range -999,999,999.99 to 999,999,999.99"),
           MsgButtons::OK, MsgIcon::Exclamation, QCoreApplication::translate("Formats", "Invalid Entry"));
}
