#pragma once

#include "CsvTable.h"

class Recordset;
struct CsvContext;

// The slip amounts as CSV: one row per employee with a vehicle in the year, never
// more, whatever the sort; the columns of the manual page's table, amounts with two
// decimals, the Quebec ones empty for the other employees.
void SlipAmountsCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
