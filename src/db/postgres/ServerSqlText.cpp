/*
 * Rewrites a statement for the server by cutting it into pieces (blanks, words, quoted names,
 * strings, numbers, parameters, date literals, operators), rewriting those pieces in place, and
 * joining them back with each piece's before and after text. ServerDialect runs the passes in a
 * fixed order: parameters and dates first, then the list of significant pieces and the names the
 * catalogue knows, then Yes/No comparisons, ORDER BY and LIKE, and last the quoting of names.
 * Every pass after Significant shares one index list, so no pass adds or removes pieces; each only
 * changes a text, clears it, or attaches wrappers.
 */
#include "ServerSqlText.h"

#include "EngineError.h"

#include <QDate>
#include <QHash>
#include <QList>

namespace {

// Op is the fallback kind: any single character no other branch takes, or one of the two-character
// operators.
enum class Kind { Space, Word, Quoted, String, Number, Param, Date, Op };

// A run of the statement's text; joining every piece's before, text and after in order gives the
// output.
struct Piece {
    Kind kind;
    QString text;
    QString before = {}; // wrapped around the text at the end, after names are quoted
    QString after = {};
};

// Words may hold digits and $, but Split takes a piece that starts with a digit as a Number first,
// so "1abc" becomes the Number "1" and the Word "abc".
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The end of a quoted piece that opens at `from` ('...', "...", [...], `...`, #...#).
qsizetype ClosingAt(const QString &sql, qsizetype from)
{
    const QChar open = sql[from];
    const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
    // Single quotes, double quotes and backticks escape themselves by doubling; brackets and #
    // have no escape.
    const bool doubles = open == QLatin1Char('\'') || open == QLatin1Char('"') || open == QLatin1Char('`');
    for (qsizetype j = from + 1; j < sql.size(); ++j) {
        if (sql[j] != close)
            continue;
        // A doubled closing character is skipped as an escaped one. For 'a''b' the pair at 2 and 3
        // is passed over, and the result is 6, one past the last quote.
        if (doubles && j + 1 < sql.size() && sql[j + 1] == close) {
            ++j;
            continue;
        }
        return j + 1;
    }
    // An unclosed quote runs to the end of the statement, so the rest of the statement becomes one
    // piece.
    return sql.size();
}

// Cuts the statement into pieces whose texts, joined, give back the statement exactly; each branch
// sets j to one past the piece's end.
QList<Piece> Split(const QString &sql)
{
    QList<Piece> pieces;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype j = i + 1;
        Kind kind = Kind::Op;
        if (c.isSpace()) {
            while (j < sql.size() && sql[j].isSpace())
                ++j;
            kind = Kind::Space;
        } else if (c == QLatin1Char('\'')) {
            j = ClosingAt(sql, i);
            kind = Kind::String;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            j = ClosingAt(sql, i);
            kind = Kind::Quoted;
        } else if (c == QLatin1Char('#')) {
            j = ClosingAt(sql, i);
            kind = Kind::Date;
        } else if (c == QLatin1Char('?')) {
            while (j < sql.size() && sql[j].isDigit())
                ++j;
            kind = Kind::Param;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < sql.size() && sql[i + 1].isDigit())) {
            while (j < sql.size() && (sql[j].isDigit() || sql[j] == QLatin1Char('.')))
                ++j;
            kind = Kind::Number;
        } else if (IsWordChar(c)) {
            while (j < sql.size() && IsWordChar(sql[j]))
                ++j;
            kind = Kind::Word;
        } else if (j < sql.size()) {
            static const QStringList pairs = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                              QStringLiteral("!="), QStringLiteral("||")};
            if (pairs.contains(sql.mid(i, 2)))
                j = i + 2;
        }
        pieces.append({kind, sql.mid(i, j - i)});
        i = j;
    }
    return pieces;
}

// Keywords match only Word pieces, compared without regard to case, so a quoted "order" is never
// taken for ORDER.
bool Is(const Piece &p, const char *keyword)
{
    return p.kind == Kind::Word && p.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Strips the outer delimiters of a Quoted piece. Only double-quoted names undo doubled quotes
// ("a""b" gives a"b); other kinds come back unchanged.
QString Unquoted(const Piece &p)
{
    if (p.kind != Kind::Quoted)
        return p.text;
    QString inner = p.text.mid(1, p.text.size() - 2);
    if (p.text.startsWith(QLatin1Char('"')))
        inner.replace(QLatin1String("\"\""), QLatin1String("\""));
    return inner;
}

bool IsName(const Piece &p)
{
    return p.kind == Kind::Word || p.kind == Kind::Quoted;
}

// The statement without blanks: indexes of the pieces that count.
QList<qsizetype> Significant(const QList<Piece> &pieces)
{
    QList<qsizetype> at;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != Kind::Space)
            at.append(i);
    }
    return at;
}

// "?" and "?N" as the server's "$N".
void NumberParameters(QList<Piece> &pieces)
{
    // For ?, ?5, ? the pieces become $1, $5, $6: a bare ? follows the highest number seen so far,
    // not the count of parameters.
    int highest = 0;
    for (Piece &p : pieces) {
        if (p.kind != Kind::Param)
            continue;
        const int n = p.text.size() > 1 ? p.text.mid(1).toInt() : highest + 1;
        highest = std::max(highest, n);
        p.text = QLatin1Char('$') + QString::number(n);
    }
}

// #12/31/2001# (month first, as the program writes them) as DATE '2001-12-31'.
void DateLiterals(QList<Piece> &pieces)
{
    for (Piece &p : pieces) {
        if (p.kind != Kind::Date)
            continue;
        const QString inner = p.text.mid(1, p.text.size() - 2).trimmed();
        // Month-first is tried before ISO, so #2001-12-31# is still accepted; text that reads as
        // neither raises a syntax error naming the literal.
        QDate date = QDate::fromString(inner, QStringLiteral("M/d/yyyy"));
        if (!date.isValid())
            date = QDate::fromString(inner, Qt::ISODate);
        if (!date.isValid())
            RaiseEngine(EngineError::SyntaxError, p.text);
        p.text = QStringLiteral("DATE '") + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    }
}

QString Quote(const QString &name)
{
    return QuoteName(name);
}

// The names the statement refers to, keyed in lower case so that lookups ignore case. A field name
// found in two referenced tables keeps the later table's definition.
struct Names {
    QHash<QString, QString> tables;  // lower-case -> stored
    QHash<QString, FieldDef> fields; // lower-case field -> field, of any referenced table
    QHash<QString, QString> aliases; // lower-case -> as written after AS
};

// Walks the significant pieces once. Any name after AS is an alias, and any name the catalogue
// maps to a stored table adds that table and all its fields. Without a tableName function only
// aliases are found.
Names Referenced(const QList<Piece> &pieces, const QList<qsizetype> &s, const ServerCatalogue &catalogue)
{
    Names names;
    for (qsizetype k = 0; k < s.size(); ++k) {
        const Piece &p = pieces[s[k]];
        if (k > 0 && Is(pieces[s[k - 1]], "AS") && IsName(p))
            names.aliases.insert(Unquoted(p).toLower(), Unquoted(p));
        if (!IsName(p) || !catalogue.tableName)
            continue;
        const QString stored = catalogue.tableName(Unquoted(p));
        // A table already seen is skipped, so its fields are fetched only once.
        if (stored.isEmpty() || names.tables.contains(stored.toLower()))
            continue;
        names.tables.insert(stored.toLower(), stored);
        if (catalogue.fieldsOf) {
            for (const FieldDef &f : catalogue.fieldsOf(stored))
                names.fields.insert(f.name.toLower(), f);
        }
    }
    return names;
}

// Names quoted in their stored spelling; what is no known name (a keyword, a function)
// stays as written.
void QuoteNames(QList<Piece> &pieces, const QList<qsizetype> &s, const Names &names)
{
    for (qsizetype k = 0; k < s.size(); ++k) {
        Piece &p = pieces[s[k]];
        if (!IsName(p))
            continue;
        // called means the next significant piece is "(", qualifier means it is ".", and afterDot
        // means the previous one is ".".
        const bool called = k + 1 < s.size() && pieces[s[k + 1]].text == QLatin1String("(");
        const bool qualifier = k + 1 < s.size() && pieces[s[k + 1]].text == QLatin1String(".");
        const bool afterDot = k > 0 && pieces[s[k - 1]].text == QLatin1String(".");
        const QString key = Unquoted(p).toLower();
        // "temp" at the front of a qualified name becomes pg_temp, unquoted, and the name after it
        // is then looked up as a table through afterTemp.
        if (qualifier && !afterDot && key == QLatin1String("temp")) {
            p.text = QStringLiteral("pg_temp");
            continue;
        }
        // A table's name may stand before a parenthesis (INSERT INTO t (...)); any
        // other word there calls a function.
        // "temp.Name" names a table too: the session's own.
        const bool afterTemp = afterDot && k >= 2 && pieces[s[k - 2]].text == QLatin1String("pg_temp");
        // The tests run in this order: table (not after a dot, except after pg_temp.), then a bare
        // word before "(" left alone as a function, then field, then alias, then any other quoted
        // name re-quoted as written. An unknown bare word stays as written, and the part after a
        // dot is looked up only as a field or alias.
        if ((!afterDot || afterTemp) && names.tables.contains(key))
            p.text = Quote(names.tables.value(key));
        else if (called && p.kind == Kind::Word)
            continue;
        else if (names.fields.contains(key))
            p.text = Quote(names.fields.value(key).name);
        else if (names.aliases.contains(key))
            p.text = Quote(names.aliases.value(key));
        else if (p.kind == Kind::Quoted)
            p.text = Quote(Unquoted(p));
    }
}

bool IsComparison(const QString &op)
{
    // Only equality and inequality count; < or > against a Yes/No field are left as written.
    return op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("!=");
}

// The field a name piece stands for, when it is one.
const FieldDef *FieldAt(const QList<Piece> &pieces, qsizetype at, const Names &names)
{
    // Only Word or Quoted pieces can be fields; in t.f the piece after the dot is looked up on its
    // own.
    if (!IsName(pieces[at]))
        return nullptr;
    auto found = names.fields.constFind(Unquoted(pieces[at]).toLower());
    return found == names.fields.constEnd() ? nullptr : &found.value();
}

// "Leased=0" as "Leased=false": the server keeps Yes/No as boolean.
void YesNoNumbers(QList<Piece> &pieces, const QList<qsizetype> &s, const Names &names)
{
    // Checks each field name followed by =, <> or != and a value. For Leased <> -1 the minus piece
    // is emptied and 1 becomes true, which gives Leased <> true.
    for (qsizetype k = 0; k + 2 < s.size(); ++k) {
        const FieldDef *field = FieldAt(pieces, s[k], names);
        if (!field || field->type != FieldType::Boolean || !IsComparison(pieces[s[k + 1]].text))
            continue;
        qsizetype at = k + 2;
        // A sign in front of the value is dropped, since -1 and 1 both mean true.
        if (pieces[s[at]].text == QLatin1String("-") && at + 1 < s.size())
            pieces[s[at++]].text.clear();
        // Only a number literal is replaced; a parameter or a column on the right stays as
        // written.
        if (pieces[s[at]].kind == Kind::Number)
            pieces[s[at]].text = pieces[s[at]].text.toDouble() != 0 ? QStringLiteral("true") : QStringLiteral("false");
    }
}

// LIKE as the file matches it: A to Z against their small letters, nothing else
// folded, no escape character unless the statement names one.
void LikeAsOnFile(QList<Piece> &pieces, const QList<qsizetype> &s)
{
    // An ESCAPE anywhere in the statement keeps every LIKE free of the added empty escape.
    bool escapes = false;
    for (qsizetype at : s)
        escapes = escapes || Is(pieces[at], "ESCAPE");
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (!Is(pieces[s[k]], "LIKE"))
            continue;
        // x LIKE 'a%' comes out as x COLLATE "C" ILIKE 'a%' ESCAPE ''. The ESCAPE is attached
        // after the one piece that follows LIKE, so the pattern is whole only when it is a single
        // string, parameter or name.
        pieces[s[k]].before = QStringLiteral("COLLATE \"C\" ");
        pieces[s[k]].text = QStringLiteral("ILIKE");
        if (!escapes && k + 1 < s.size())
            pieces[s[k + 1]].after = QStringLiteral(" ESCAPE ''");
    }
}

// ORDER BY a text field as the file orders it.
void OrderAsOnFile(QList<Piece> &pieces, const QList<qsizetype> &s, const Names &names)
{
    // Finds the first ORDER BY; without one, k ends past the list and the item loop never runs.
    qsizetype k = 0;
    while (k + 1 < s.size() && !(Is(pieces[s[k]], "ORDER") && Is(pieces[s[k + 1]], "BY")))
        ++k;
    k += 2;
    while (k < s.size()) {
        // One item: a name, or a qualified one, then ASC/DESC, then a comma.
        qsizetype first = k;
        qsizetype last = k;
        // An item is a single name or name.name, and it counts as plain only when nothing,
        // ASC/DESC or a comma follows it.
        if (k + 2 < s.size() && pieces[s[k + 1]].text == QLatin1String(".") && IsName(pieces[s[k + 2]]))
            last = k + 2;
        qsizetype next = last + 1;
        if (next < s.size() && (Is(pieces[s[next]], "ASC") || Is(pieces[s[next]], "DESC")))
            ++next;
        const bool plain = next >= s.size() || pieces[s[next]].text == QLatin1String(",");
        const FieldDef *field = FieldAt(pieces, s[last], names);
        // Name ASC becomes lower(Name COLLATE "C") ASC NULLS FIRST. A non-text field or any other
        // expression keeps the server's order but still gets the nulls clause.
        if (plain && field && (field->type == FieldType::Text || field->type == FieldType::Memo)) {
            pieces[s[first]].before = QStringLiteral("lower(");
            pieces[s[last]].after = QStringLiteral(" COLLATE \"C\")");
        }
        // On to the next item at this level.
        int depth = 0;
        // Moves to the comma that ends this item, counting parentheses; a ")" that closes an
        // enclosing level, or a LIMIT, ends the whole ORDER BY.
        k = last + 1;
        bool ended = false;
        while (k < s.size() && !(depth == 0 && pieces[s[k]].text == QLatin1String(","))) {
            if (pieces[s[k]].text == QLatin1String("("))
                ++depth;
            else if (pieces[s[k]].text == QLatin1String(")"))
                --depth;
            if (depth < 0 || Is(pieces[s[k]], "LIMIT")) {
                ended = true;
                break;
            }
            ++k;
        }
        // Nulls come first in rising order and last in falling order, as on the file
        // (the server's own order is the other way round).
        Piece &end = pieces[s[k - 1]];
        // The nulls clause goes after the item's last piece before the comma, LIMIT or closing
        // parenthesis.
        end.after += Is(end, "DESC") ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
        // After LIMIT or an unmatched ")" no items follow; otherwise k steps past the comma.
        if (ended)
            return;
        ++k;
    }
}

} // namespace

QString TranslateSqlForServer(const QString &sql, const ServerCatalogue &catalogue)
{
    // TranslateSql gets only the field lookup; the table lookup is used by ServerDialect alone.
    return ServerDialect(TranslateSql(sql, catalogue.fieldsOf), catalogue);
}

QString ServerDialect(const QString &sql, const ServerCatalogue &catalogue)
{
    QList<Piece> pieces = Split(sql);
    NumberParameters(pieces);
    DateLiterals(pieces);
    const QList<qsizetype> s = Significant(pieces);
    const Names names = Referenced(pieces, s, catalogue);
    // The YesNoNumbers, OrderAsOnFile and Referenced passes look names up by their unquoted text,
    // so they run before QuoteNames puts quotes into the Word pieces, which Unquoted would no
    // longer strip.
    YesNoNumbers(pieces, s, names);
    OrderAsOnFile(pieces, s, names);
    LikeAsOnFile(pieces, s);
    QuoteNames(pieces, s, names);
    QString text;
    for (const Piece &p : pieces)
        text += p.before + p.text + p.after;
    return text;
}
