/*
 * Text helpers over Value. CStrX turns any kind into locale text, and padding, replacing and text
 * comparison build on it. Compare orders money, dates and numbers by value, otherwise by
 * case-insensitive text, and Maximum and Minimum choose by it. StripFileName runs inside
 * IgnoringFailures; every other public function runs inside Guarded with its own name and a
 * default result.
 */
#include "TextFunctions.h"

#include "ErrorHandling.h"
#include "NumericText.h"

#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

std::optional<double> NumberOf(const Value &value)
{
    if (value.isNumber())
        return value.numberAsDouble();
    if (value.kind() == Value::Kind::Text)
        if (const std::optional<NumericText> number = ParseNumericText(value.asText()))
            return number->value;
    return std::nullopt;
}

template <class T>
int Sign(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// How a compares with b; nullopt when either is null (no comparison holds then).
std::optional<int> Compare(const Value &a, const Value &b)
{
    using Kind = Value::Kind;
    if (a.isNull() || b.isNull())
        return std::nullopt;
    if (a.kind() == Kind::Money && b.kind() == Kind::Money)
        return Sign(a.asMoney(), b.asMoney());
    if (a.kind() == Kind::Date && b.kind() == Kind::Date)
        return Sign(a.asDate(), b.asDate());
    const bool bothTexts = a.kind() == Kind::Text && b.kind() == Kind::Text;
    // Two texts always compare as text, so "10" sorts before "9". A text and a number compare as
    // numbers when the text reads as one, so "10" is greater than 9.
    if (!bothTexts) {
        const std::optional<double> x = NumberOf(a);
        const std::optional<double> y = NumberOf(b);
        if (x && y)
            return Sign(*x, *y);
    }
    return Sign(CStrX(a).compare(CStrX(b), Qt::CaseInsensitive), 0);
}

bool SameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// The replace-until-none-is-left loop in linear time: `done` holds the text before the
// search point, `todo` the rest in reverse (its last character comes next). After each
// replacement the search goes back find.size() - 1 characters, the furthest back an
// occurrence made by the replacement can start.
QString ReplaceUntilNone(const QString &text, const QString &find, const QString &replace)
{
    std::u16string done;
    std::u16string todo = text.toStdU16String();
    std::reverse(todo.begin(), todo.end());
    std::u16string replacement = replace.toStdU16String();
    std::reverse(replacement.begin(), replacement.end());
    const std::size_t length = std::size_t(find.size());
    auto startsWithFind = [&] {
        if (todo.size() < length)
            return false;
        for (std::size_t k = 0; k < length; ++k)
            if (!SameLetter(QChar(todo[todo.size() - 1 - k]), find[qsizetype(k)]))
                return false;
        return true;
    };
    while (!todo.empty()) {
        if (!startsWithFind()) {
            done.push_back(todo.back());
            todo.pop_back();
            continue;
        }
        todo.resize(todo.size() - length);
        todo += replacement;
        // Only the last find.size() - 1 characters of done can start a new match with the
        // replacement, or fewer when done is shorter.
        const std::size_t back = std::min(length - 1, done.size());
        todo.append(done.crbegin(), done.crbegin() + std::ptrdiff_t(back));
        done.resize(done.size() - back);
    }
    return QString::fromStdU16String(done);
}

} // namespace

QString CStrX(const Value &value)
{
    return Guarded(QStringLiteral("Functions.CStrX"), QString(), [&]() -> QString {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        switch (value.kind()) {
        case Value::Kind::Null: return QString();
        case Value::Kind::Bool: return value.asBool() ? QStringLiteral("True") : QStringLiteral("False");
        case Value::Kind::Integer: return locale.toString(value.asInteger());
        case Value::Kind::Long: return locale.toString(value.asLong());
        case Value::Kind::Money:
            // Money keeps its plain text and only swaps "." and "-" for the locale's decimal point
            // and minus sign.
            return value.asMoney()
                .toPlainString()
                .replace(QLatin1Char('.'), locale.decimalPoint())
                .replace(QLatin1Char('-'), locale.negativeSign());
        case Value::Kind::Double: return locale.toString(value.asDouble(), 'g', 15);
        case Value::Kind::Date: {
            // The full year, so that NoDate (year 100) reads back as itself.
            QString format = locale.dateFormat(QLocale::ShortFormat);
            // E.g. "M/d/yy" becomes "M/d/yyyy"; a format that already holds "yyyy" is left alone.
            if (!format.contains(QStringLiteral("yyyy")))
                format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
            return locale.toString(value.asDate(), format);
        }
        case Value::Kind::Text: return value.asText();
        }
        return QString();
    });
}

bool IsEmptyString(const Value &value)
{
    // True for null and for any value whose text is only blanks, e.g. "   ".
    return Guarded(QStringLiteral("Functions.IsEmptyString"), false,
                   [&] { return value.isNull() || TrimBlanks(CStrX(value)).isEmpty(); });
}

bool IsValidKey(QChar keyCode, const QString &classes)
{
    return Guarded(QStringLiteral("Functions.IsValidKey"), true, [&] {
        const QString upper = classes.toUpper();
        auto has = [&](char letter) { return upper.contains(QLatin1Char(letter)); };
        const char16_t c = keyCode.unicode();
        auto isOneOf = [&](const char16_t *characters) { return std::u16string_view(characters).find(c) != std::u16string_view::npos; };

        // Backspace, tab and carriage return pass under every class string. With empty classes
        // only these, "-", "." and "," pass; "5" needs N, P or Z.
        if (c == 8 || c == 9 || c == 13)
            return true;
        if (has('F') && !isOneOf(u" :;,./\\|<>*?"))
            return true;
        if ((has('N') || has('P') || has('Z')) && (c == u' ' || (c >= u'0' && c <= u'9')))
            return true;
        if (has('P') && isOneOf(u"-()"))
            return true;
        // The minus passes unless the classes hold "+", and "." and "," pass unless they hold "Z".
        if (!has('+') && c == u'-')
            return true;
        if (!has('Z') && isOneOf(u".,"))
            return true;
        if (has('Y') && isOneOf(u"YyNn"))
            return true;
        ErrorSound();
        return false;
    });
}

Value Maximum(const Value &a, const Value &b)
{
    return Guarded(QStringLiteral("Functions.Maximum"), Value(), [&] {
        const std::optional<int> order = Compare(a, b);
        // Ties and nulls give b: Maximum(Null, 5) is 5, but Maximum(5, Null) is Null.
        return order && *order > 0 ? a : b;
    });
}

Value Minimum(const Value &a, const Value &b)
{
    return Guarded(QStringLiteral("Functions.Minimum"), Value(), [&] {
        const std::optional<int> order = Compare(a, b);
        return order && *order < 0 ? a : b;
    });
}

QString PadR(const Value &text, int width)
{
    // With truncation on, leftJustified pads with blanks or cuts to width: "abc" at 5 gives "abc
    // ", and at 2 gives "ab". A negative width gives the empty text.
    return Guarded(QStringLiteral("Functions.PadR"), QString(),
                   [&] { return CStrX(text).leftJustified(std::max(width, 0), QLatin1Char(' '), true); });
}

QString StrTran(const Value &text, const QString &find, const QString &replace)
{
    return Guarded(QStringLiteral("Functions.StrTran"), QString(), [&] {
        QString result = CStrX(text);
        if (find.isEmpty())
            return result;
        // Replacing again and again would never end here: one pass instead.
        if (replace.contains(find, Qt::CaseInsensitive))
            return result.replace(find, replace, Qt::CaseInsensitive);
        return ReplaceUntilNone(result, find, replace);
    });
}

QString StripFileName(const Value &path)
{
    QString folder;
    IgnoringFailures([&] {
        const QString text = CStrX(path);
        // Either slash counts and the later one wins. The folder comes without its slash, so
        // "C:\data\f.mdb" gives "C:\data", and a bare name gives the empty text.
        const qsizetype slash = std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
        folder = slash < 0 ? QString() : text.left(slash);
    });
    return folder;
}
