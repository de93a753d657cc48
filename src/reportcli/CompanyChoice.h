#pragma once

#include <QList>
#include <QString>

class Database;

// The companies that --company names: "all" (every company, in name order), a
// company's number, or its name (without regard to case). A name that several
// companies share must be given as a number.
struct CompanyChoice {
    QList<int> numbers;
    QString error; // a one-line message when nothing fits
};
CompanyChoice ChooseCompanies(Database &db, const QString &named);

// The employee that --employee names within the company: a number or a name (without
// regard to case). An employee of another company is refused.
struct EmployeeChoice {
    int number = -9999;
    QString error;
};
EmployeeChoice ChooseEmployee(Database &db, int companyNumber, const QString &named);
