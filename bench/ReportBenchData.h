#pragma once

// The report benchmarks' database: a fresh program folder with company 1 of the
// given number of employees (every seventh in Quebec) and company 2 of 50, which the
// reports leave out, each employee with two owned cars.
#include "DbState.h"
#include "OpenDatabase.h"
#include "ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

// Adds the two companies, their employees and their cars in one transaction.
inline void FillReportCompanies(int employees)
{
    Database &db = AppDb();
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO Company (Name1, Name2, Prov) VALUES ('Big Fleet', '', 'ON')"));
    db.Execute(QStringLiteral("INSERT INTO Company (Name1, Name2, Prov) VALUES ('Small', '', 'ON')"));
    for (int company = 1; company <= 2; ++company) {
        const int count = company == 1 ? employees : 50;
        for (int i = 0; i < count; ++i) {
            db.Execute(QStringLiteral("INSERT INTO Employee (CompanyNumber, Name, FileNumber, Prov, Department) "
                                      "VALUES (?, ?, ?, ?, 'SALES')"),
                       {Value(company), Value(QStringLiteral("EMPLOYEE %1").arg(i, 5, 10, QLatin1Char('0'))),
                        Value(QStringLiteral("F%1").arg(i)),
                        Value(i % 7 == 0 ? QStringLiteral("QC") : QStringLiteral("ON"))});
        }
    }
    db.Execute(QStringLiteral(
        "INSERT INTO Vehicle (CompanyNumber, EmployeeNumber, Description, DateAvailable, DateReturned, Leased, "
        "CostType, Cost, PST, GST, DaysAvailableCur, DaysAvailablePlan, TotalKmCur, TotalKmPlan, PersonalKmCur, "
        "PersonalKmPlan, SBCReimbCur, SBCReimbPlan, OpCostReimbCur, OpCostReimbPlan, ActualCostCur, ActualCostPlan) "
        "SELECT CompanyNumber, EmployeeNumber, 'Car', '2001-01-01', '0100-01-01', 1 = 0, 'C', "
        "(10000 + EmployeeNumber % 50 * 500) * 10000, 0, 0, 365, 365, 30000, 30000, 20000, 20000, 0, 0, 0, 0, 0, 0 "
        "FROM Employee, (SELECT 1 UNION ALL SELECT 2) AS two"));
    db.CommitTrans();
}

inline void OpenFreshReportDatabase(const QString &folder, int employees)
{
    CloseAppDatabase();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The sales-tax rules read the rate file beside the database; the build puts one
    // beside the program.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/PROV2001.ini"),
                QDir(folder).filePath(QStringLiteral("PROV2001.ini")));
    qputenv("TOLVANE_HOME", folder.toUtf8());
    InitProgramState();
    OpenDatabase();
    FillReportCompanies(employees);
    CloseAppDatabase();
    OpenDatabase();
}
