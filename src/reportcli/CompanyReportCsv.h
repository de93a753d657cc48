#pragma once

#include "CsvTable.h"

class Recordset;
struct CsvContext;

// The figures of each company report as CSV rows, from the report's own row function,
// with the company and the employee on every row: one row per employee (per vehicle for
// the list), even where the cost order prints an employee more than once. Amounts to the
// cent; the per-pay amounts also unrounded, in columns named so. Quebec amounts are left
// empty for other employees, as the pages leave them blank. The reports' company totals
// are not repeated: they are the sums of the rows.
void SummaryCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
void EmployeeListCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
void PayPeriodCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
// The remittable GST/HST (bGST) or QST, with one header for both and the tax named in
// a column of its own.
void TaxCsv(Recordset &rows, const CsvContext &context, bool bGST, CsvTable &table);
