#pragma once

// A large folder of the DOS product's tables, written with shapelib: `companies`
// companies sharing `employees` employees evenly, two vehicles per employee, and per
// employee the pay data of 2001 and 2002, per vehicle the real 2001 and planning 2002
// figures. Used where the size matters: the killed runs and the benchmark.
#include "DosFolder.h"

#include <QDir>

namespace GeneratedDosFolder {

inline QByteArray Text(const char *prefix, int number)
{
    return QByteArray(prefix) + QByteArray::number(number);
}

// The two-digit-year date of a vehicle: spread over 1998 to 2002.
inline QByteArray VehicleDate(int vehicle)
{
    const int year = 98 + vehicle % 5;
    return QByteArray::number(year % 100).rightJustified(2, '0') +
           QByteArray::number(1 + vehicle % 12).rightJustified(2, '0') +
           QByteArray::number(1 + vehicle % 28).rightJustified(2, '0');
}

inline bool Write(const QString &folder, int companies, int employees)
{
    const auto at = [&](const char *name) { return QDir(folder).filePath(QLatin1String(name)); };
    QList<DbfTest::Row> co, cm, emp, pl, car, an;
    for (int c = 1; c <= companies; ++c) {
        co.append({c, Text("F", c), Text("Company ", c), Text("Contact ", c), Text("Street ", c), QVariant(),
                   QByteArray("Montr\x82"
                              "al"),
                   QByteArray(1, char('A' + c % 12)), QByteArray("H2X 1Y1"), QByteArray(c % 2 ? "N" : "Y"), 26});
        cm.append({c, QByteArray("2001"), 25000 + c});
        cm.append({c, QByteArray("2002"), 26000 + c});
    }
    for (int e = 1; e <= employees; ++e) {
        const int company = 1 + (e - 1) % companies;
        emp.append({e, company, Text("Employee ", e), Text("E", e), QByteArray(1, char('A' + e % 12)),
                    QByteArray(e % 3 ? "N" : "Y"), 26});
        pl.append({e, QByteArray("2001"), e % 26, 100 + e % 1000, 110 + e % 1000});
        pl.append({e, QByteArray("2002"), 0, 0, 0});
        for (int k = 0; k < 2; ++k) {
            const int v = 2 * e - 1 + k;
            car.append({v, e, Text("Vehicle ", v), Text("SN", v), VehicleDate(v), QVariant(),
                        QByteArray(v % 2 ? "L" : "P"), 20000 + v % 10000, QByteArray("M"), 1600, 1400});
            an.append({e, v, QByteArray("2001"), QByteArray("R"), 0, 20000 + v % 5000, 4000, 0, 0, 0});
            an.append({e, v, QByteArray("2002"), QByteArray("P"), 365, 25000, 5000, 0, 0, 0});
        }
    }
    using namespace DosFolder;
    return DbfTest::Write(at("TL_CO.DBF"), CoColumns(), co) && DbfTest::Write(at("TL_CM.DBF"), CmColumns(), cm) &&
           DbfTest::Write(at("TL_EMP.DBF"), EmpColumns(), emp) && DbfTest::Write(at("TL_PL.DBF"), PlColumns(), pl) &&
           DbfTest::Write(at("TL_CAR.DBF"), CarColumns(), car) && DbfTest::Write(at("TL_AN.DBF"), AnColumns(), an);
}

} // namespace GeneratedDosFolder
