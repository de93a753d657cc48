/*
 * Turns the text given for --company or --employee into company or employee numbers, or into a
 * one-line error. ChooseCompanies and ChooseEmployee each read their whole table through ReadAll.
 * They try the text as a whole number first, then match it as a name with ByName. A number that
 * matches nothing falls through to the name search, so a company named "12" is still found when no
 * company has number 12.
 */
#include "CompanyChoice.h"

#include "Database.h"
#include "Functions.h"

#include <optional>

namespace {

// One row of either query. A company has no owner, so the company query selects 0 into that column
// and keeps the three-column shape that ReadAll reads.
struct Named {
    int number = 0;
    int owner = 0; // an employee's company
    QString name;
};

// Every row of the query: its number, owner and name, in the query's order.
QList<Named> ReadAll(Database &db, const QString &sql)
{
    QList<Named> all;
    const std::unique_ptr<Recordset> set = db.OpenRecordset(sql, RecordsetType::Snapshot);
    // An empty set is returned before MoveFirst is called on it.
    if (set->RecordCount() == 0)
        return all;
    for (set->MoveFirst(); !set->IsEOF(); set->MoveNext())
        all.append({CLngX(set->field(0)), CLngX(set->field(1)), CStrX(set->field(2))});
    return all;
}

// Empty or non-numeric text, such as "Acme", gives nullopt, which sends the caller on to the name
// search.
std::optional<int> WholeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QList<Named> ByName(const QList<Named> &all, const QString &name)
{
    QList<Named> found;
    for (const Named &one : all) {
        // Stored names are trimmed before the case-blind compare, and both callers pass trimmed
        // text, so " acme " matches a stored "Acme ".
        if (one.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            found.append(one);
    }
    return found;
}

} // namespace

CompanyChoice ChooseCompanies(Database &db, const QString &named)
{
    CompanyChoice choice;
    const QString wanted = named.trimmed();
    const QList<Named> all = ReadAll(
        db, QStringLiteral("SELECT CompanyNumber, 0 AS Owner, Name1 FROM Company ORDER BY Name1, CompanyNumber"));
    // "all" takes every company in the query's order, by name and then by number; only an empty
    // table makes it an error.
    if (wanted.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        for (const Named &company : all)
            choice.numbers.append(company.number);
        if (all.isEmpty())
            choice.error = QStringLiteral("the database holds no company");
        return choice;
    }
    if (const std::optional<int> number = WholeNumber(wanted)) {
        for (const Named &company : all) {
            if (company.number == *number) {
                choice.numbers.append(company.number);
                return choice;
            }
        }
    }
    const QList<Named> found = ByName(all, wanted);
    // A name shared by two companies gives the "2 companies are named" error rather than picking
    // one.
    if (found.size() == 1)
        choice.numbers.append(found[0].number);
    else if (found.isEmpty())
        choice.error = QStringLiteral("no company ") + wanted;
    else
        choice.error = QString::number(found.size()) + QStringLiteral(" companies are named ") + wanted +
                       QStringLiteral("; name one by its number");
    return choice;
}

EmployeeChoice ChooseEmployee(Database &db, int companyNumber, const QString &named)
{
    EmployeeChoice choice;
    const QString wanted = named.trimmed();
    const QList<Named> all = ReadAll(
        db, QStringLiteral("SELECT EmployeeNumber, CompanyNumber, Name FROM Employee ORDER BY Name, EmployeeNumber"));
    // The first row with that number settles it: if that employee belongs to another company, the
    // result is an error at once, with no name search.
    if (const std::optional<int> number = WholeNumber(wanted)) {
        for (const Named &employee : all) {
            if (employee.number != *number)
                continue;
            if (employee.owner == companyNumber)
                choice.number = employee.number;
            else
                choice.error = QStringLiteral("employee ") + wanted +
                               QStringLiteral(" is not an employee of company ") + QString::number(companyNumber);
            return choice;
        }
    }
    // Only names within the chosen company count, so the same name in another company causes no
    // ambiguity.
    QList<Named> own;
    for (const Named &employee : ByName(all, wanted)) {
        if (employee.owner == companyNumber)
            own.append(employee);
    }
    if (own.size() == 1)
        choice.number = own[0].number;
    else if (own.isEmpty())
        choice.error =
            QStringLiteral("company ") + QString::number(companyNumber) + QStringLiteral(" has no employee ") + wanted;
    else
        choice.error = QString::number(own.size()) + QStringLiteral(" employees of company ") +
                       QString::number(companyNumber) + QStringLiteral(" are named ") + wanted +
                       QStringLiteral("; name one by its number");
    return choice;
}
