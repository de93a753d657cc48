#include "RecordCopySql.h"

#include "SqlText.h"

#include <algorithm>
#include <optional>

namespace {

// The whole numbers whose stored integers a field of the old type reads as themselves:
// a 16-bit field reads through a 16-bit number, the others through a double, exact up
// to 2^53. Money reads its integers as counts, and other types not as numbers.
struct Range {
    qint64 low;
    qint64 high;
};

constexpr qint64 ExactInDouble = qint64(1) << 53;
// Whole dollars up to this many make counts that are exact in a double, as the
// conversion from a number to money computes them.
constexpr qint64 WholeDollarsExact = 900000000000;

std::optional<Range> WholeNumbers(int oldType)
{
    switch (oldType) {
    case FieldType::Byte:
    case FieldType::Integer: return Range{-32768, 32767};
    case FieldType::Long:
    case FieldType::Single:
    case FieldType::Double:
    case 0: return Range{-ExactInDouble, ExactInDouble};
    default: return std::nullopt;
    }
}

// One case of a conversion: when `fits` holds, the value is `value`.
struct Case {
    QString fits;
    QString value;
};

QString IntegerWithin(const QString &x, qint64 low, qint64 high)
{
    return QStringLiteral("typeof(%1) = 'integer' AND %1 BETWEEN %2 AND %3").arg(x).arg(low).arg(high);
}

QList<Case> WholeNumberCases(int oldType, const QString &x, qint64 low, qint64 high)
{
    const std::optional<Range> whole = WholeNumbers(oldType);
    if (!whole)
        return {};
    return {{IntegerWithin(x, std::max(low, whole->low), std::min(high, whole->high)), x}};
}

QList<Case> TextCases(int oldType, const FieldDef &to, const QString &x)
{
    if (oldType != FieldType::Text && oldType != FieldType::Memo && oldType != 0)
        return {};
    QString fits = QStringLiteral("typeof(%1) = 'text'").arg(x);
    // A text fits when its UTF-16 length does: surely when it has no more bytes than
    // the field has places, or no more characters than half of them.
    if (to.type == FieldType::Text && to.size > 0)
        fits += QStringLiteral(" AND (length(%1) * 2 <= %2 OR length(CAST(%1 AS BLOB)) <= %2)").arg(x).arg(to.size);
    if (!to.allowZeroLength)
        fits += QStringLiteral(" AND %1 <> ''").arg(x);
    return {{fits, x}};
}

// The cases that SQL converts exactly as StoredValue and ConvertForField would.
QList<Case> CasesInSql(int oldType, const FieldDef &to, const QString &x)
{
    switch (to.type) {
    case FieldType::Byte: return WholeNumberCases(oldType, x, 0, 255);
    case FieldType::Integer: return WholeNumberCases(oldType, x, -32768, 32767);
    case FieldType::Long: return WholeNumberCases(oldType, x, -2147483648LL, 2147483647LL);
    case FieldType::Currency: {
        if (oldType == FieldType::Currency)
            return {{QStringLiteral("typeof(%1) = 'integer'").arg(x), x}};
        const std::optional<Range> whole = WholeNumbers(oldType);
        if (!whole)
            return {};
        return {{IntegerWithin(x, std::max(-WholeDollarsExact, whole->low), std::min(WholeDollarsExact, whole->high)),
                 x + QStringLiteral(" * 10000")}};
    }
    case FieldType::Boolean: {
        QList<Case> cases;
        const bool real = oldType == FieldType::Boolean || oldType == FieldType::Single ||
                          oldType == FieldType::Double || oldType == 0;
        const QString nonZero = QStringLiteral("(%1 <> 0)").arg(x);
        if (oldType == FieldType::Boolean || oldType == FieldType::Currency)
            cases.append({QStringLiteral("typeof(%1) = 'integer'").arg(x), nonZero});
        else if (const std::optional<Range> whole = WholeNumbers(oldType))
            cases.append({IntegerWithin(x, whole->low, whole->high), nonZero});
        if (real)
            cases.append({QStringLiteral("typeof(%1) = 'real'").arg(x), nonZero});
        return cases;
    }
    case FieldType::Single:
    case FieldType::Double: {
        QList<Case> cases;
        if (oldType == FieldType::Single || oldType == FieldType::Double || oldType == 0)
            cases.append({QStringLiteral("typeof(%1) = 'real'").arg(x), x});
        if (const std::optional<Range> whole = WholeNumbers(oldType))
            cases.append({IntegerWithin(x, whole->low, whole->high), QStringLiteral("CAST(%1 AS REAL)").arg(x)});
        return cases;
    }
    case FieldType::Date:
        if (oldType != FieldType::Date && oldType != FieldType::Text && oldType != FieldType::Memo && oldType != 0)
            return {};
        // A date written the way it is stored, of a year the calendar has.
        return {{QStringLiteral("typeof(%1) = 'text' AND date(%1) IS %1 AND %1 >= '0001'").arg(x), x}};
    case FieldType::Text:
    case FieldType::Memo: return TextCases(oldType, to, x);
    default: return {};
    }
}

} // namespace

QString CopySql(const QString &from, const QString &to, const QList<CopiedField> &fields, const QStringList &fromNames,
                const QString &function)
{
    // A refused value is named by its record's number where the table has one.
    QString key = QStringLiteral("rowid");
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].to.isAutoIncrement())
            key = QuoteName(fromNames[i]);
    }
    QStringList targets;
    QStringList values;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString x = QuoteName(fromNames[i]);
        QString value = QStringLiteral("CASE WHEN %1 IS NULL THEN NULL").arg(x);
        for (const Case &c : CasesInSql(fields[i].oldType, fields[i].to, x))
            value += QStringLiteral(" WHEN ") + c.fits + QStringLiteral(" THEN ") + c.value;
        value += QStringLiteral(" ELSE %1(%2, %3, %4) END").arg(function, x).arg(i).arg(key);
        targets.append(QuoteName(fields[i].to.name));
        values.append(value);
    }
    return QStringLiteral("INSERT INTO ") + QuoteName(to) + QStringLiteral(" (") + targets.join(QLatin1Char(',')) +
           QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           QuoteName(from);
}
