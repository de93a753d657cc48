/*
 * Maps the engine's field type codes to the declared column types kept in the SQLite schema and
 * back, so a table's definition survives being stored. DeclaredType and ParseDeclaredType are
 * inverses for the known codes: TEXT(40) parses back to Text with size 40. StorageSize supplies
 * the size reported for types that carry no length.
 */
#include "FieldDef.h"

#include <QRegularExpression>

QString DeclaredType(int type, int size)
{
    switch (type) {
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Byte: return QStringLiteral("TINYINT");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Single: return QStringLiteral("SINGLE");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATE");
    // A Text field with no size gets 255, the same default ParseDeclaredType gives a bare TEXT.
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(size > 0 ? size : 255);
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    default: return QString();
    }
}

int StorageSize(int type)
{
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long:
    case FieldType::Single: return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date: return 8;
    default: return 0;
    }
}

void ParseDeclaredType(const QString &declared, int &type, int &size)
{
    // Splits the type word from an optional length and an ignored second number: " varchar ( 40 ,
    // 2 ) " gives the word VARCHAR and the length 40.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*([A-Za-z ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
    const QRegularExpressionMatch match = shape.match(declared);
    // Text that does not fit the shape is compared whole, upper-cased, with length 0.
    const QString word = match.hasMatch() ? match.captured(1).toUpper() : declared.toUpper();
    const int length = match.hasMatch() ? match.captured(2).toInt() : 0;

    struct Known {
        const char *word;
        int type;
    };
    static const Known known[] = {
        {"BOOLEAN", FieldType::Boolean},   {"BIT", FieldType::Boolean},    {"YESNO", FieldType::Boolean},
        {"TINYINT", FieldType::Byte},      {"BYTE", FieldType::Byte},      {"SMALLINT", FieldType::Integer},
        {"INTEGER", FieldType::Long},      {"INT", FieldType::Long},       {"LONG", FieldType::Long},
        {"CURRENCY", FieldType::Currency}, {"MONEY", FieldType::Currency}, {"SINGLE", FieldType::Single},
        {"DOUBLE", FieldType::Double},     {"REAL", FieldType::Double},    {"FLOAT", FieldType::Double},
        {"DATE", FieldType::Date},         {"DATETIME", FieldType::Date},  {"TEXT", FieldType::Text},
        {"VARCHAR", FieldType::Text},      {"CHAR", FieldType::Text},      {"LONGTEXT", FieldType::Memo},
        {"MEMO", FieldType::Memo},
    };
    for (const Known &k : known) {
        if (word == QLatin1String(k.word)) {
            type = k.type;
            // Known Text types without a length get 255; the other known types get their storage
            // size, so INT gives Long with size 4.
            size = type == FieldType::Text ? (length > 0 ? length : 255) : StorageSize(type);
            return;
        }
    }
    // SQLite's affinity rules, for tables that other tools made.
    if (word.contains(QLatin1String("INT")))
        type = FieldType::Long;
    else if (word.contains(QLatin1String("CHAR")) || word.contains(QLatin1String("CLOB")) ||
             word.contains(QLatin1String("TEXT")))
        type = length > 0 ? FieldType::Text : FieldType::Memo;
    else if (word.contains(QLatin1String("REAL")) || word.contains(QLatin1String("FLOA")) ||
             word.contains(QLatin1String("DOUB")))
        type = FieldType::Double;
    else
        type = 0;
    size = type == FieldType::Text ? length : StorageSize(type);
}
