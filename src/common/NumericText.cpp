/*
 * Reads locale-formatted number text into a NumericText. read() peels affixes off the front, then
 * off the back, checks that the parentheses pair up and carry no sign, and passes the bare middle
 * to readDigits(). readDigits() builds the plain form and converts it with the C locale. One
 * Affixes record is shared by both ends, so each affix is taken at most once in all.
 */
#include "NumericText.h"

#include <QStringList>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool TakeFront(QStringView &text, const QString &token)
{
    // An empty token never matches, so a locale with no currency symbol or decimal separator
    // offers nothing to take.
    if (token.isEmpty() || !text.startsWith(token))
        return false;
    text = text.mid(token.size());
    return true;
}

bool TakeBack(QStringView &text, const QString &token)
{
    if (token.isEmpty() || !text.endsWith(token))
        return false;
    text.chop(token.size());
    return true;
}

// What surrounds the digits: at most one sign, one currency symbol and one pair of
// parentheses, in any order, on either side.
struct Affixes {
    bool sign = false;
    bool negative = false;
    bool currency = false;
    bool openParen = false;
    bool closeParen = false;
};

class NumberReader {
public:
    // The ASCII signs are accepted next to the locale's own. Where the two are the same, the list
    // holds it twice, which takeAny handles.
    explicit NumberReader(const QLocale &locale)
        : m_minus{QStringLiteral("-"), locale.negativeSign()}, m_plus{QStringLiteral("+"), locale.positiveSign()},
          m_currency(locale.currencySymbol(QLocale::CurrencySymbol)), m_decimal(locale.decimalPoint()),
          m_groups{locale.groupSeparator()}
    {
        // People type a plain blank where the locale writes a no-break space.
        if (m_groups.first().size() == 1 && m_groups.first().at(0).isSpace())
            m_groups << QStringLiteral(" ") << QStringLiteral("\u00a0") << QStringLiteral("\u202f");
    }

    std::optional<NumericText> read(QStringView text) const
    {
        Affixes affixes;
        // Only the front can give "(" and only the back ")", while currency and sign may come from
        // either end; e.g. "($12.50)" under a US locale reads as negative.
        peel(text, affixes, TakeFront, QStringLiteral("("), affixes.openParen);
        peel(text, affixes, TakeBack, QStringLiteral(")"), affixes.closeParen);
        // A sign inside parentheses, as in "(-5)", is refused, and so is a lone parenthesis, as in
        // "(5".
        if (affixes.openParen != affixes.closeParen || (affixes.openParen && affixes.sign))
            return std::nullopt;
        const bool negative = affixes.negative || affixes.openParen;
        return readDigits(text, negative);
    }

private:
    using Take = bool (*)(QStringView &, const QString &);

    // Takes blanks, a sign, a currency symbol and a parenthesis off one end, each once.
    void peel(QStringView &text, Affixes &affixes, Take take, const QString &paren, bool &parenTaken) const
    {
        for (;;) {
            // Trimming on each round lets blanks stand between affixes, as in "- $ 5".
            text = text.trimmed();
            if (!parenTaken && take(text, paren)) {
                parenTaken = true;
            } else if (!affixes.currency && take(text, m_currency)) {
                affixes.currency = true;
            } else if (!affixes.sign && takeAny(text, take, m_minus)) {
                affixes.sign = affixes.negative = true;
            } else if (!affixes.sign && takeAny(text, take, m_plus)) {
                affixes.sign = true;
            } else {
                return;
            }
        }
    }

    static bool takeAny(QStringView &text, Take take, const QStringList &tokens)
    {
        for (const QString &token : tokens)
            if (take(text, token))
                return true;
        return false;
    }

    std::optional<NumericText> readDigits(QStringView text, bool negative) const
    {
        QString whole;
        QString fraction;
        bool point = false;
        while (!text.isEmpty()) {
            // A group separator is taken only after the first whole digit and before the decimal
            // separator. Any other character ends the scan.
            if (IsDigit(text.front())) {
                (point ? fraction : whole).append(text.front());
                text = text.mid(1);
            } else if (!point && TakeFront(text, m_decimal)) {
                point = true;
            } else if (point || whole.isEmpty() || !takeAny(text, TakeFront, m_groups)) {
                break;
            }
        }
        // "." alone has no digits and is refused; ".5" is kept and becomes "0.5".
        if (whole.isEmpty() && fraction.isEmpty())
            return std::nullopt;

        QString exponent;
        if (!text.isEmpty() && (text.front() == QLatin1Char('e') || text.front() == QLatin1Char('E'))) {
            text = text.mid(1);
            exponent = QStringLiteral("e");
            if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
                exponent.append(text.front());
                text = text.mid(1);
            }
            const qsizetype signLength = exponent.size();
            while (!text.isEmpty() && IsDigit(text.front())) {
                exponent.append(text.front());
                text = text.mid(1);
            }
            // An "e" with no digits after it, as in "12e" or "12e+", is refused.
            if (exponent.size() == signLength)
                return std::nullopt;
        }
        // Anything left, such as a second decimal separator or a letter, means the text is not a
        // number.
        if (!text.isEmpty())
            return std::nullopt;

        NumericText result;
        // The plain form always uses "-" and ".", so "-1,234.5e3" under a US locale becomes
        // "-1234.5e3".
        result.plain = (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole);
        if (!fraction.isEmpty())
            result.plain += QLatin1Char('.') + fraction;
        result.plain += exponent;
        // The syntax is checked above; out of range the C reader gives an infinity or 0.
        result.value = QLocale::c().toDouble(result.plain);
        return result;
    }

    QStringList m_minus;
    QStringList m_plus;
    QString m_currency;
    QString m_decimal;
    QStringList m_groups;
};

} // namespace

std::optional<NumericText> ParseNumericText(QStringView text, const QLocale &locale)
{
    return NumberReader(locale).read(text);
}
