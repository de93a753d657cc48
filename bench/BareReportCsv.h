/*
 * Reads each company's employees and their 2001 vehicles with one joined query, groups the rows
 * into Employee and Vehicle values, and computes each vehicle's benefit parts as it reads.
 * WriteCompany then turns one company's employees into six CSV texts held in memory, summing the
 * parts per employee for the benefit, pay-period, tax and slip rows. Each text is saved whole once
 * the company is done. Employees must reach WriteCompany grouped and in report order, which the
 * query's ORDER BY provides.
 */
#pragma once

// The baseline of the CSV report run: what writing the six company reports of a
// bureau takes at the least. One SELECT per company on a bare SQLite connection reads
// each employee's vehicles of the year, the benefit formulas give the figures, and the
// rows go out as CSV, one whole file per company and report, written as durably as the
// program writes its own (SaveWholeFile). The bench data has no combined vehicles,
// no salesperson, no optional calculation and no sort but by name, so the baseline
// needs none of those.
#include "Currency.h"
#include "EmployeeBenefit.h"
#include "FileSave.h"
#include "NumberFunctions.h"
#include "PayPeriodRows.h"
#include "TaxReportRows.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <sqlite3.h>
#include <vector>

namespace bare {

// One vehicle of an employee: year holds the figures read from the database and parts the benefit
// that BenefitOf computes from them.
struct Vehicle {
    QByteArray description;
    VehicleYear year;
    BenefitParts parts;
};

// One employee with the vehicles it has in 2001; included and includedQ are the federal and Quebec
// benefits already included to date.
struct Employee {
    int number = 0;
    QByteArray fileNumber, name, prov, department;
    bool quebec = false;
    int payPeriods = 0, periodsToDate = 0;
    Currency included, includedQ;
    std::vector<Vehicle> vehicles;
};

// Copies exactly the column's bytes, calling sqlite3_column_bytes after sqlite3_column_text so the
// length is that of the text form.
inline QByteArray Column(sqlite3_stmt *s, int c)
{
    return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
}

// An amount with at least the cents and the further decimals it has, as CSV has it.
inline void Amount(QByteArray &out, Currency amount)
{
    // raw counts ten-thousandths of a dollar.
    const std::int64_t units = amount.raw();
    // Negating as unsigned keeps even the most negative raw value representable.
    std::uint64_t magnitude = units < 0 ? std::uint64_t(0) - std::uint64_t(units) : std::uint64_t(units);
    if (units < 0)
        out += '-';
    out += QByteArray::number(qulonglong(magnitude / 10000));
    char decimals[5];
    std::uint64_t fraction = magnitude % 10000;
    // Writes the four decimal digits from the right, zero-padded: a fraction of 50 gives "0050".
    for (int i = 3; i >= 0; --i, fraction /= 10)
        decimals[i] = char('0' + fraction % 10);
    int length = 4;
    // Drops trailing zeros but keeps at least two digits: raw 12345000 gives "1234.50", raw 12345
    // gives "1.2345", raw -5 gives "-0.0005".
    while (length > 2 && decimals[length - 1] == '0')
        --length;
    out += '.';
    out.append(decimals, length);
}

// An amount rounded to the cent, as CSV has money.
inline void Money(QByteArray &out, Currency amount)
{
    // Rounds through RoundCur before the text is written by Amount.
    Amount(out, RoundCur(Value(amount)));
}

// A text field, quoted when it needs to be.
inline void Text(QByteArray &out, const QByteArray &text)
{
    // Quotes only text holding a comma, quote, CR or LF, doubling inner quotes: a"b becomes
    // "a""b".
    if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r')) {
        QByteArray doubled = text;
        doubled.replace("\"", "\"\"");
        out += '"' + doubled + '"';
    } else {
        out += text;
    }
}

// The eight leading columns that every report's header starts with; Lead writes the matching
// values.
inline const char *Leading()
{
    return "Company number,Company,Employee number,File number,Name,Province,Department,Year";
}

// Writes the eight leading values in header order, ending with the fixed year 2001.
inline void Lead(QByteArray &out, int company, const QByteArray &companyName, const Employee &e)
{
    out += QByteArray::number(company);
    out += ',';
    Text(out, companyName);
    out += ',';
    out += QByteArray::number(e.number);
    out += ',';
    Text(out, e.fileNumber);
    out += ',';
    Text(out, e.name);
    out += ',';
    Text(out, e.prov);
    out += ',';
    Text(out, e.department);
    out += ",2001";
}

// The six reports' files of one company, from its employees in report order.
inline void WriteCompany(const QString &folder, int company, const QByteArray &companyName,
                         const std::vector<Employee> &employees)
{
    // Every file name starts with number and name: company 12 named Acme gives "12 Acme summary
    // 2001.csv".
    const QString stem = QStringLiteral("%1 %2 ").arg(company).arg(QString::fromUtf8(companyName));
    const auto save = [&](const char *report, const QByteArray &data) {
        SaveWholeFile(QDir(folder).filePath(stem + QLatin1String(report) + QStringLiteral(" 2001.csv")), data);
    };
    // Each report builds up whole in memory with CRLF line ends and is saved once, after every
    // employee.
    QByteArray summary = QByteArray(Leading()) + ",Federal benefit,Quebec benefit\r\n";
    QByteArray list = QByteArray(Leading()) +
                      ",Vehicle,Cost including taxes,Days available,Total km,Personal km,"
                      "Standby charge reimbursements,Operating cost reimbursements,Actual operating cost\r\n";
    QByteArray pay = QByteArray(Leading()) +
                     ",Pay periods,Pay periods to date,Federal year total,Federal included to date,"
                     "Federal per remaining pay period,Quebec year total,Quebec included to date,"
                     "Quebec per remaining pay period,Federal per remaining pay period (unrounded),"
                     "Quebec per remaining pay period (unrounded)\r\n";
    const QByteArray taxHeader = QByteArray(Leading()) +
                                 ",Standby charge,Operating cost benefit,Tax in standby charge,"
                                 "Tax in operating cost benefit,Total tax,Tax\r\n";
    // The GST and QST reports share the same header.
    QByteArray gst = taxHeader;
    QByteArray qst = taxHeader;
    QByteArray slips = QByteArray(Leading()) +
                       ",Federal taxable benefit (T4 code 34),Quebec taxable benefit (RL-1 boxes A and W),"
                       "GST/HST remitted,QST remitted,Federal included to date,Federal per remaining pay period,"
                       "Quebec included to date,Quebec per remaining pay period,Method\r\n";
    // The QST report is saved only when a Quebec employee has written a row into it.
    bool anyQuebec = false;
    for (const Employee &e : employees) {
        Currency benefit, standby, operating;
        for (const Vehicle &v : e.vehicles) {
            // Benefit totals the vehicles' benefits; standby and operating total the gross parts
            // that the tax reports use.
            benefit += v.parts.Benefit();
            standby += v.parts.grossStandbyCharge;
            operating += v.parts.grossOperatingCost;
            // The list report has one row per vehicle, the other reports one row per employee.
            Lead(list, company, companyName, e);
            list += ',';
            Text(list, v.description);
            list += ',';
            Money(list, v.year.cost);
            list += ',' + QByteArray::number(v.year.days) + ',' + QByteArray::number(v.year.totalKm) + ',' +
                    QByteArray::number(v.year.personalKm) + ',';
            Money(list, v.year.sbcReimb);
            list += ',';
            Money(list, v.year.opCostReimb);
            list += ',';
            Money(list, v.year.actualCost);
            list += "\r\n";
        }
        Lead(summary, company, companyName, e);
        summary += ',';
        Money(summary, benefit);
        summary += ',';
        // The Quebec benefit repeats the federal figure for Quebec employees and is an empty cell
        // for others.
        if (e.quebec)
            Money(summary, benefit);
        summary += "\r\n";

        // PerPay spreads the benefit against what is already included over the remaining periods:
        // 26 periods with 10 to date leave 16.
        const auto remaining = std::int16_t(e.payPeriods - e.periodsToDate);
        const Currency perPay = PerPay(benefit, e.included, remaining);
        const Currency perPayQ = PerPay(benefit, e.includedQ, remaining);
        Lead(pay, company, companyName, e);
        pay += ',' + QByteArray::number(e.payPeriods) + ',' + QByteArray::number(e.periodsToDate) + ',';
        Money(pay, benefit);
        pay += ',';
        Money(pay, e.included);
        pay += ',';
        Money(pay, perPay);
        pay += ',';
        if (e.quebec) {
            Money(pay, benefit);
            pay += ',';
            Money(pay, e.includedQ);
            pay += ',';
            Money(pay, perPayQ);
        } else {
            // Three empty cells keep the Quebec columns in place for employees outside Quebec.
            pay += ",,";
        }
        pay += ',';
        // The same per-period figures again, unrounded.
        Amount(pay, perPay);
        pay += ',';
        if (e.quebec)
            Amount(pay, perPayQ);
        pay += "\r\n";

        // remitted[1] is set only for Quebec employees and written only for them.
        Currency remitted[2];

        const QString prov = QString::fromUtf8(e.prov);
        // Every employee gets a GST/HST row; only a Quebec employee also gets a QST row.
        for (const bool bGST : {true, false}) {
            if (!bGST && !e.quebec)
                continue;
            anyQuebec = anyQuebec || !bGST;
            QByteArray &out = bGST ? gst : qst;
            // The tax held in the gross standby charge and operating cost, chosen by kind of tax
            // and province.
            const Currency standbyTax = TaxIncludedInStandby(standby, bGST, prov);
            const Currency operatingTax = TaxIncludedInOperating(operating, bGST, prov);
            remitted[bGST ? 0 : 1] = standbyTax + operatingTax;
            Lead(out, company, companyName, e);
            out += ',';
            Money(out, standby);
            out += ',';
            Money(out, operating);
            out += ',';
            Money(out, standbyTax);
            out += ',';
            Money(out, operatingTax);
            out += ',';
            Money(out, standbyTax + operatingTax);
            out += bGST ? ",GST/HST\r\n" : ",QST\r\n";
        }

        // Slips carry the benefit rounded to whole dollars.
        const Currency dollars = benefit.roundedToDollars();
        Lead(slips, company, companyName, e);
        slips += ',';
        Money(slips, dollars);
        slips += ',';
        if (e.quebec)
            Money(slips, dollars);
        slips += ',';
        Money(slips, remitted[0]);
        slips += ',';
        if (e.quebec)
            Money(slips, remitted[1]);
        slips += ',';
        Money(slips, e.included);
        slips += ',';
        Money(slips, perPay);
        slips += ',';
        if (e.quebec) {
            Money(slips, e.includedQ);
            slips += ',';
            Money(slips, perPayQ);
        } else {
            // One more comma leaves both Quebec cells empty, keeping the column count.
            slips += ',';
        }
        slips += ",regular\r\n";
    }
    save("summary", summary);
    save("list", list);
    save("pay-period", pay);
    save("gst", gst);
    if (anyQuebec)
        save("qst", qst);
    save("slips", slips);
}

// Writes every company's six reports into `folder`.
inline void WriteAllCsv(const QString &database, const QString &folder)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *companies = nullptr;
    // Companies are written in order of name.
    sqlite3_prepare_v2(db, "SELECT CompanyNumber, Name1 FROM Company ORDER BY Name1", -1, &companies, nullptr);
    sqlite3_stmt *rows = nullptr;
    // Keeps vehicles with days this year that were available by the end of 2001 and either have
    // the blank return date '0100-01-01' or were returned in 2001 or later; ISO text compares as
    // dates. Ordering by name, then number, keeps each employee's rows together.
    sqlite3_prepare_v2(
        db,
        "SELECT e.EmployeeNumber, e.FileNumber, e.Name, e.Prov, e.Department, e.PayPeriods, "
        "e.PayPeriodsToDateCur, e.TBIncludedCur, e.TBIncludedQCur, e.Salesperson, e.UseOptionalCalc, "
        "v.Description, v.CostType, v.Cost, v.GST, v.PST, v.DaysAvailableCur, v.TotalKmCur, v.PersonalKmCur, "
        "v.SBCReimbCur, v.OpCostReimbCur, v.ActualCostCur "
        "FROM Vehicle v CROSS JOIN Employee e ON e.EmployeeNumber = v.EmployeeNumber "
        "WHERE v.CompanyNumber = ?1 AND e.CompanyNumber = ?1 AND v.DaysAvailableCur > 0 AND v.DateAvailable <= '2001-12-31' "
        "AND (v.DateReturned = '0100-01-01' OR v.DateReturned >= '2001-01-01') "
        "ORDER BY e.Name, e.EmployeeNumber, v.VehicleNumber",
        -1, &rows, nullptr);
    QHash<QByteArray, bool> seen;
    while (sqlite3_step(companies) == SQLITE_ROW) {
        const int company = sqlite3_column_int(companies, 0);
        const QByteArray companyName = Column(companies, 1);
        std::vector<Employee> employees;
        sqlite3_bind_int(rows, 1, company);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const int number = sqlite3_column_int(rows, 0);
            // A new employee starts when the number changes, which relies on the ORDER BY grouping
            // each employee's rows.
            if (employees.empty() || employees.back().number != number) {
                Employee e;
                e.number = number;
                e.fileNumber = Column(rows, 1);
                e.name = Column(rows, 2);
                e.prov = Column(rows, 3);
                e.department = Column(rows, 4);
                // Quebec is chosen by province "QC" in any case.
                e.quebec = qstricmp(e.prov.constData(), "QC") == 0;
                e.payPeriods = sqlite3_column_int(rows, 5);
                e.periodsToDate = sqlite3_column_int(rows, 6);
                e.included = Currency::fromRaw(sqlite3_column_int64(rows, 7));
                e.includedQ = Currency::fromRaw(sqlite3_column_int64(rows, 8));
                employees.push_back(std::move(e));
            }
            BenefitTerms terms;
            terms.salesperson = sqlite3_column_int(rows, 9) != 0;
            terms.useOptionalCalc = sqlite3_column_int(rows, 10) != 0;
            Vehicle v;
            v.description = Column(rows, 11);
            v.year.costType = QString::fromUtf8(Column(rows, 12));
            // The cost including taxes is the sum of the raw Cost, GST and PST.
            v.year.cost = Currency::fromRaw(sqlite3_column_int64(rows, 13) + sqlite3_column_int64(rows, 14) +
                                            sqlite3_column_int64(rows, 15));
            v.year.days = std::int16_t(sqlite3_column_int(rows, 16));
            v.year.totalKm = sqlite3_column_int(rows, 17);
            v.year.personalKm = sqlite3_column_int(rows, 18);
            v.year.sbcReimb = Currency::fromRaw(sqlite3_column_int64(rows, 19));
            v.year.opCostReimb = Currency::fromRaw(sqlite3_column_int64(rows, 20));
            v.year.actualCost = Currency::fromRaw(sqlite3_column_int64(rows, 21));
            // BenefitOf gives the vehicle's benefit parts for the year from these figures and
            // terms.
            v.parts = BenefitOf(v.year, true, terms);
            employees.back().vehicles.push_back(std::move(v));
        }
        // Resetting lets the same statement be bound and run again for the next company.
        sqlite3_reset(rows);
        // A company with no qualifying vehicle gets no files at all.
        if (!employees.empty())
            WriteCompany(folder, company, companyName, employees);
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(companies);
    sqlite3_close(db);
}

} // namespace bare
