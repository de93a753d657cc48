/*
 * Rewrites SQL into what SQLite accepts and reads simple queries back. Tokenize splits the text
 * into tokens whose concatenation is the original text exactly. The rewrites then edit tokens in
 * place: removing the star of "DELETE * FROM", expanding "INSERT INTO t SELECT * FROM s" into
 * matching field lists, and scaling number literals compared with currency fields. Join puts the
 * text back together, so untouched text passes through unchanged. FieldsOfTable supplies field
 * definitions; a missing callback turns off the rewrites that need them.
 */
#include "SqlText.h"

#include "EngineError.h"

#include <QSet>

namespace {

enum class Tok { Space, Word, Quoted, String, Number, Op };

struct Token {
    Tok kind;
    QString text;
};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

QList<Token> Tokenize(const QString &sql)
{
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    // Returns the end of a quoted token. A doubled closing quote counts as an escaped quote,
    // except for brackets. An unterminated quote runs to the end of the text.
    auto closing = [&](QChar open) {
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == close) {
                if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const QChar c = sql[i];
        qsizetype j = i + 1;
        Tok kind = Tok::Op;
        if (c.isSpace()) {
            while (j < n && sql[j].isSpace())
                ++j;
            kind = Tok::Space;
        } else if (c == QLatin1Char('\'')) {
            j = closing(c);
            kind = Tok::String;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            j = closing(c);
            kind = Tok::Quoted;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            while (j < n && (sql[j].isDigit() || sql[j] == QLatin1Char('.')))
                ++j;
            kind = Tok::Number;
        } else if (IsWordChar(c)) {
            while (j < n && IsWordChar(sql[j]))
                ++j;
            kind = Tok::Word;
        } else if (j < n) {
            const QString two = sql.mid(i, 2);
            if (two == QLatin1String("<=") || two == QLatin1String(">=") || two == QLatin1String("<>") ||
                two == QLatin1String("!=") || two == QLatin1String("==") || two == QLatin1String("||"))
                j = i + 2;
        }
        tokens.append({kind, sql.mid(i, j - i)});
        i = j;
    }
    return tokens;
}

QString Join(const QList<Token> &tokens, qsizetype from = 0)
{
    QString text;
    for (qsizetype i = from; i < tokens.size(); ++i)
        text += tokens[i].text;
    return text;
}

bool IsName(const Token &t)
{
    return t.kind == Tok::Word || t.kind == Tok::Quoted;
}

QString NameOf(const Token &t)
{
    if (t.kind != Tok::Quoted)
        return t.text;
    QString inner = t.text.mid(1, t.text.size() - 2);
    if (t.text.startsWith(QLatin1Char('"')))
        inner.replace(QLatin1String("\"\""), QLatin1String("\""));
    return inner;
}

bool IsKeyword(const Token &t, const char *word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Positions of the significant (non-blank) tokens.
QList<qsizetype> Significant(const QList<Token> &tokens)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Semicolons are skipped like blanks, so a trailing ";" never counts as a significant
        // token.
        if (tokens[i].kind != Tok::Space && tokens[i].text != QLatin1String(";"))
            positions.append(i);
    }
    return positions;
}

void DropStarAfterDelete(QList<Token> &tokens)
{
    const QList<qsizetype> s = Significant(tokens);
    if (s.size() >= 3 && IsKeyword(tokens[s[0]], "DELETE") && tokens[s[1]].text == QLatin1String("*") &&
        IsKeyword(tokens[s[2]], "FROM"))
        tokens.erase(tokens.begin() + s[1], tokens.begin() + s[2]);
}

QList<FieldDef> Fields(const FieldsOfTable &fieldsOf, const QString &table)
{
    return fieldsOf ? fieldsOf(table) : QList<FieldDef>();
}

bool HasField(const QList<FieldDef> &fields, const QString &name)
{
    for (const FieldDef &f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "INSERT INTO t SELECT * FROM s rest" with field lists that match by name.
void ExpandInsertSelectStar(QList<Token> &tokens, const FieldsOfTable &fieldsOf)
{
    const QList<qsizetype> s = Significant(tokens);
    // The shape must match exactly: seven significant tokens with both table names plain or quoted
    // names.
    if (s.size() < 7 || !IsKeyword(tokens[s[0]], "INSERT") || !IsKeyword(tokens[s[1]], "INTO") ||
        !IsName(tokens[s[2]]) || !IsKeyword(tokens[s[3]], "SELECT") || tokens[s[4]].text != QLatin1String("*") ||
        !IsKeyword(tokens[s[5]], "FROM") || !IsName(tokens[s[6]]))
        return;
    const QString target = NameOf(tokens[s[2]]);
    const QString source = NameOf(tokens[s[6]]);
    const QList<FieldDef> sourceFields = Fields(fieldsOf, source);
    const QList<FieldDef> targetFields = Fields(fieldsOf, target);
    if (sourceFields.isEmpty() || targetFields.isEmpty())
        return; // SQLite reports the missing table itself
    QStringList names;
    // Each source field must exist in the target under the same name, ignoring case; otherwise
    // this raises, naming the field.
    for (const FieldDef &f : sourceFields) {
        if (!HasField(targetFields, f.name))
            RaiseEngine(EngineError::UnknownInsertField, f.name);
        names.append(QuoteName(f.name));
    }
    const QString list = names.join(QLatin1Char(','));
    // Example: "INSERT INTO t SELECT * FROM s WHERE x" with source fields a and b becomes "INSERT
    // INTO t ("a","b") SELECT "a","b" FROM s WHERE x". The star is replaced, and everything from
    // FROM on is kept as written.
    QList<Token> rebuilt = tokens.mid(0, s[2] + 1);
    rebuilt.append({Tok::Op, QStringLiteral(" (") + list + QStringLiteral(") ")});
    rebuilt.append(tokens[s[3]]);
    rebuilt.append({Tok::Op, QLatin1Char(' ') + list + QLatin1Char(' ')});
    rebuilt.append(tokens.mid(s[5]));
    tokens = rebuilt;
}

// The tables a statement names after FROM, JOIN, UPDATE or INTO.
QStringList ReferencedTables(const QList<Token> &tokens)
{
    QStringList tables;
    const QList<qsizetype> s = Significant(tokens);
    // The name must be the very next significant token, so a parenthesized subquery after FROM
    // adds nothing.
    for (qsizetype k = 0; k + 1 < s.size(); ++k) {
        const Token &t = tokens[s[k]];
        if ((IsKeyword(t, "FROM") || IsKeyword(t, "JOIN") || IsKeyword(t, "UPDATE") || IsKeyword(t, "INTO")) &&
            IsName(tokens[s[k + 1]]))
            tables.append(NameOf(tokens[s[k + 1]]));
    }
    return tables;
}

bool IsComparison(const QString &op)
{
    static const QSet<QString> ops = {QStringLiteral("="),  QStringLiteral("=="), QStringLiteral("<>"),
                                      QStringLiteral("!="), QStringLiteral("<"),  QStringLiteral(">"),
                                      QStringLiteral("<="), QStringLiteral(">=")};
    return ops.contains(op);
}

void ScaleCurrencyLiterals(QList<Token> &tokens, const FieldsOfTable &fieldsOf)
{
    const QStringList tables = ReferencedTables(tokens);
    // A qualifier is matched against table names only. Without a qualifier, the first referenced
    // table that has the column decides whether it is currency.
    auto isCurrency = [&](const QString &qualifier, const QString &column) {
        for (const QString &table : tables) {
            if (!qualifier.isEmpty() && table.compare(qualifier, Qt::CaseInsensitive) != 0)
                continue;
            for (const FieldDef &f : Fields(fieldsOf, table)) {
                if (f.name.compare(column, Qt::CaseInsensitive) == 0)
                    return f.type == FieldType::Currency;
            }
        }
        return false;
    };
    const QList<qsizetype> s = Significant(tokens);
    // Looks for a name, then a comparison, then a number with an optional sign. Example: "Amount >
    // -5" on a currency field merges the sign into the literal. It blanks the "-" token and writes
    // Currency::fromDouble(-5).raw() in place of "5".
    for (qsizetype k = 0; k + 2 < s.size(); ++k) {
        if (!IsName(tokens[s[k]]) || tokens[s[k + 1]].kind != Tok::Op || !IsComparison(tokens[s[k + 1]].text))
            continue;
        qsizetype numberAt = k + 2;
        QString sign;
        if (tokens[s[numberAt]].text == QLatin1String("-") || tokens[s[numberAt]].text == QLatin1String("+")) {
            sign = tokens[s[numberAt]].text;
            if (++numberAt >= s.size())
                break;
        }
        if (tokens[s[numberAt]].kind != Tok::Number)
            continue;
        // "t.Amount" is qualified by t; a lone "Amount" is unqualified.
        const bool qualified = k >= 2 && tokens[s[k - 1]].text == QLatin1String(".") && IsName(tokens[s[k - 2]]);
        if (!isCurrency(qualified ? NameOf(tokens[s[k - 2]]) : QString(), NameOf(tokens[s[k]])))
            continue;
        const Currency amount = Currency::fromDouble((sign + tokens[s[numberAt]].text).toDouble());
        if (!sign.isEmpty())
            tokens[s[numberAt - 1]].text.clear();
        tokens[s[numberAt]].text = QString::number(amount.raw());
    }
}

} // namespace

QString QuoteName(const QString &name)
{
    QString inner = name;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString TranslateSql(const QString &sql, const FieldsOfTable &fieldsOf)
{
    QList<Token> tokens = Tokenize(sql);
    // The order matters: the star is dropped before the insert expansion and the currency scaling
    // look at the significant tokens.
    DropStarAfterDelete(tokens);
    ExpandInsertSelectStar(tokens, fieldsOf);
    ScaleCurrencyLiterals(tokens, fieldsOf);
    return Join(tokens);
}

QString LeadingKeyword(const QString &sql)
{
    // Returns the first non-blank token in upper case, whatever its kind, or an empty string for
    // blank text.
    const QList<Token> tokens = Tokenize(sql);
    for (const Token &t : tokens) {
        if (t.kind != Tok::Space)
            return t.text.toUpper();
    }
    return QString();
}

std::optional<SingleTableQuery> ParseSingleTableQuery(const QString &sql)
{
    const QList<Token> tokens = Tokenize(sql);
    const QList<qsizetype> s = Significant(tokens);
    // A bare table name stands for all of that table's fields, with no condition.
    if (s.size() == 1 && IsName(tokens[s[0]]))
        return SingleTableQuery{NameOf(tokens[s[0]]), {}, QString()};
    if (s.size() < 4 || !IsKeyword(tokens[s[0]], "SELECT"))
        return std::nullopt;
    qsizetype k = 1;
    QStringList columns;
    // Accepts "*", "t.*" or a comma-separated list of names. For a qualified name only the field
    // part is kept, and DISTINCT or an empty list fails the parse.
    if (tokens[s[k]].text == QLatin1String("*")) {
        ++k;
    } else if (k + 2 < s.size() && IsName(tokens[s[k]]) && tokens[s[k + 1]].text == QLatin1String(".") &&
               tokens[s[k + 2]].text == QLatin1String("*")) {
        k += 3;
    } else {
        while (k < s.size()) {
            if (k + 2 < s.size() && IsName(tokens[s[k]]) && tokens[s[k + 1]].text == QLatin1String("."))
                k += 2; // a qualified name: keep the field part
            if (!IsName(tokens[s[k]]) || IsKeyword(tokens[s[k]], "FROM") || IsKeyword(tokens[s[k]], "DISTINCT"))
                return std::nullopt;
            columns.append(NameOf(tokens[s[k]]));
            ++k;
            if (k < s.size() && tokens[s[k]].text == QLatin1String(",")) {
                ++k;
                continue;
            }
            break;
        }
    }
    if (k + 1 >= s.size() || !IsKeyword(tokens[s[k]], "FROM") || !IsName(tokens[s[k + 1]]))
        return std::nullopt;
    const QString table = NameOf(tokens[s[k + 1]]);
    const qsizetype next = k + 2;
    // Only WHERE or ORDER may follow the table, so a join, an alias or GROUP BY fails the parse.
    if (next < s.size() && !IsKeyword(tokens[s[next]], "WHERE") && !IsKeyword(tokens[s[next]], "ORDER"))
        return std::nullopt;
    // Example: "SELECT a, x.b FROM t ORDER BY a;" gives table t, columns a and b, and the tail
    // "ORDER BY a". The tail is the text after the table name, trimmed, without trailing
    // semicolons.
    QString tail = Join(tokens, s[k + 1] + 1).trimmed();
    while (tail.endsWith(QLatin1Char(';')))
        tail.chop(1);
    return SingleTableQuery{table, columns, tail};
}
