#pragma once

#include "CsvTable.h"

class Recordset;
struct CsvContext;

// The figures of each company report as CSV rows: one row per line the report prints,
// from the report's own row function, with the company and the employee on every row
// and the amounts unrounded. Quebec amounts are left empty for other employees, as the
// pages leave them blank. The reports' company totals are not repeated: they are the
// sums of the rows.
CsvTable SummaryCsv(Recordset &rows, const CsvContext &context);
CsvTable EmployeeListCsv(Recordset &rows, const CsvContext &context);
CsvTable PayPeriodCsv(Recordset &rows, const CsvContext &context);
// The remittable GST/HST (bGST) or QST.
CsvTable TaxCsv(Recordset &rows, const CsvContext &context, bool bGST);
