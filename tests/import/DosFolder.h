/*
 * Builds, in a folder a test gives, the six tables the import reads, each written by
 * DbfTest::Write from a column list and a list of rows whose cells follow that list's order. The
 * fixed column lists live in function-local statics, built once and handed out by reference. The
 * car and employee lists are built on each call, so a test can ask for a variant and write that
 * one table again. WriteAll chains the six writes with &&, so it stops at the first failure and
 * returns false, leaving the later tables unwritten.
 */
#pragma once

// A folder of the DOS product's six tables, written with shapelib in code page 850:
// two companies (a third one deleted), three employees and three vehicles with their
// yearly details. Tests change a table by writing it again before the import.
#include "DbfWriter.h"

#include <QDir>
#include <QTemporaryDir>

namespace DosFolder {

using DbfTest::Column;
using DbfTest::Row;

inline const QList<Column> &CoColumns()
{
    // Static, so the list outlives every call and the returned reference stays valid; CO_NO and
    // CO_PAIE are the only numeric columns.
    static const QList<Column> columns = {{"CO_NO", 'N', 4},    {"CO_FILE", 'C', 15}, {"CO_NAME", 'C', 40},
                                          {"CO_CONT", 'C', 40}, {"CO_ADR1", 'C', 30}, {"CO_ADR2", 'C', 30},
                                          {"CO_VIL", 'C', 30},  {"CO_PROV", 'C', 1},  {"CO_CP", 'C', 10},
                                          {"CO_CONC", 'C', 1},  {"CO_PAIE", 'N', 3}};
    return columns;
}

inline const QList<Column> &CmColumns()
{
    // CM_COST keeps two decimals, which the 32000.5 written by WriteAll needs.
    static const QList<Column> columns = {{"CM_NO", 'N', 6}, {"CM_YEAR", 'C', 4}, {"CM_COST", 'N', 10, 2}};
    return columns;
}

inline const QList<Column> &PlColumns()
{
    static const QList<Column> columns = {{"PL_E_NO", 'N', 8},
                                          {"PL_YEAR", 'C', 4},
                                          {"PL_DATE", 'N', 3},
                                          {"PL_INCL", 'N', 12, 2},
                                          {"PL_INCLP", 'N', 12, 2}};
    return columns;
}

inline const QList<Column> &AnColumns()
{
    static const QList<Column> columns = {{"AN_E_NO", 'N', 8},    {"AN_C_NO", 'N', 8},    {"AN_YEAR", 'C', 4},
                                          {"AN_TYPE", 'C', 1},    {"AN_D_AV", 'N', 3},    {"AN_KMT", 'N', 7},
                                          {"AN_KMP", 'N', 7},     {"AN_R_D", 'N', 10, 2}, {"AN_R_F", 'N', 10, 2},
                                          {"AN_R_FR", 'N', 10, 2}};
    return columns;
}

// Returned by value, not as a static, because the list without CAR_TLOC is built from the full one
// on each call.
inline QList<Column> CarColumns(bool withCostType = true)
{
    QList<Column> columns = {{"CAR_NO", 'N', 6},      {"CAR_E_NO", 'N', 6},     {"CAR_DESC", 'C', 40},
                             {"CAR_SN", 'C', 20},     {"CAR_DT_A", 'C', 6},     {"CAR_DT_R", 'C', 6},
                             {"CAR_STA", 'C', 1},     {"CAR_COST", 'N', 12, 2}, {"CAR_TLOC", 'C', 1},
                             {"CAR_TVP", 'N', 12, 2}, {"CAR_GST", 'N', 12, 2}};
    // Index 8 is CAR_TLOC; CarRows takes out the cell at the same index, so the rows still line up
    // with these columns.
    if (!withCostType)
        columns.removeAt(8);
    return columns;
}

inline QList<Row> CarRows(bool withCostType = true)
{
    // Each row holds eleven cells in the order of CarColumns; a blank return date is written
    // either as six blanks or as a null field.
    QList<Row> rows = {
        // Leased, available from the last day of 2049: no days in 2001 or 2002.
        {100, 10, QByteArray("Leased coup\x82"), QByteArray("SN100"), QByteArray("491231"), QByteArray("      "),
         QByteArray("L"), 500, QByteArray("M"), 40, 35},
        // Bought (a cost type "M" in the file notwithstanding) on 1 March 2001: 306 days
        // in 2001, 365 in 2002.
        {101, 10, QByteArray("Bought sedan"), QByteArray("SN101"), QByteArray("010301"), QVariant(), QByteArray("P"),
         30000, QByteArray("M"), 2400, 2100},
        // Leased from 1 January 1950 to 31 December 2001: 365 days in 2001, none in 2002.
        {102, 11, QByteArray("Old wagon"), QByteArray("SN102"), QByteArray("500101"), QByteArray("011231"),
         QByteArray("L"), 400, QByteArray("M"), 32, 28},
    };
    // Must mirror CarColumns(false): leaving the cell in would put each cell from index 8 on under
    // the wrong column.
    if (!withCostType) {
        for (Row &row : rows)
            row.removeAt(8);
    }
    return rows;
}

// payType sets the dBASE type of EMP_PAIE, so a test can store the pay field as something other
// than a number while the width stays 3.
inline QList<Column> EmpColumns(char payType = 'N')
{
    return {{"EMP_NO", 'N', 6},   {"EMP_C_NO", 'N', 4}, {"EMP_NAME", 'C', 30},   {"EMP_FILE", 'C', 15},
            {"EMP_PROV", 'C', 1}, {"EMP_VEND", 'C', 1}, {"EMP_PAIE", payType, 3}};
}

inline QList<Row> EmpRows()
{
    // The third employee's EMP_VEND is a QVariant(), written as a blank field; the employee
    // numbers 10, 11 and 20 are those CarRows and TL_AN refer to.
    return {{10, 1, QByteArray("Andr\x82 Tremblay"), QByteArray("E-10"), QByteArray("G"), QByteArray("N"), 26},
            {11, 1, QByteArray("Bob Smith"), QByteArray("E-11"), QByteArray("F"), QByteArray("Y"), 26},
            {20, 2, QByteArray("Carol Jones"), QByteArray("E-20"), QByteArray("A"), QVariant(), 12}};
}

inline bool WriteAll(const QString &folder)
{
    // Paths keep the upper-case names; DbfTest::Write renames shapelib's lower-case .dbf back to
    // them.
    const auto at = [&](const char *name) { return QDir(folder).filePath(QLatin1String(name)); };
    // The split literals end the hex escape, which would otherwise take the following e or a as
    // one more hex digit. The third company, row index 2, is marked deleted, and language driver 0
    // leaves the header without a code page.
    return DbfTest::Write(
               at("TL_CO.DBF"), CoColumns(),
               {{1, QByteArray("F-1"),
                 QByteArray("Soci\x82t\x82 G\x82n\x82rale Lt\x82"
                            "e"),
                 QByteArray("Jean Roy"), QByteArray("1 rue Sainte-Catherine"), QVariant(),
                 QByteArray("Montr\x82"
                            "al"),
                 QByteArray("G"), QByteArray("H2X 1Y1"), QByteArray("N"), 26},
                {2, QByteArray("F-2"), QByteArray("Lower Case Province Ltd"), QVariant(), QByteArray("2 Main St"),
                 QVariant(), QByteArray("Regina"), QByteArray("g"), QByteArray("S4P 0A1"), QByteArray("Y"), 12},
                {3, QByteArray("F-3"), QByteArray("Gone Inc"), QVariant(), QVariant(), QVariant(), QVariant(),
                 QByteArray("F"), QVariant(), QByteArray("N"), 12}},
               0, {2}) &&
           DbfTest::Write(at("TL_CM.DBF"), CmColumns(),
                          {{1, QByteArray("2001"), 30000}, {1, QByteArray("2002"), 32000.5}}) &&
           DbfTest::Write(at("TL_EMP.DBF"), EmpColumns(), EmpRows()) &&
           DbfTest::Write(at("TL_PL.DBF"), PlColumns(),
                          {{10, QByteArray("2001"), 13, 1500, 1600}, {10, QByteArray("2002"), 2, 200, 210}}) &&
           DbfTest::Write(at("TL_CAR.DBF"), CarColumns(), CarRows()) &&
           DbfTest::Write(at("TL_AN.DBF"), AnColumns(),
                          {{10, 101, QByteArray("2001"), QByteArray("R"), 0, 20000, 5000, 100, 50, 0},
                           {10, 101, QByteArray("2001"), QByteArray("P"), 200, 18000, 4000, 0, 0, 0},
                           {10, 101, QByteArray("2002"), QByteArray("P"), 300, 25000, 6000, 0, 0, 0},
                           {11, 102, QByteArray("2001"), QByteArray("R"), 100, 10000, 1000, 0, 0, 0}});
}

} // namespace DosFolder
