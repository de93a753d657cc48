#pragma once

#include "CsvTable.h"

class Recordset;
struct CsvContext;

// The figures of the per-employee reports as CSV rows, with the company and the
// employee on every row, amounts to the cent, factors and rates with fixed decimals. A row is written only where the
// report prints a page (a form) for it.

// One row per employee and vehicle: the figures of its detailed computation page, from
// the page's own figures (DetailFigures), and whether it gets the federal page, the
// Quebec page or both (their amounts are the same). The optional calculation's
// amounts are left empty where the page prints one column, and the per-km operating
// cost amounts where it prints the note that reimbursements cover operating costs.
// "Taxable benefit", last, is the one the summary adds up: the optional total when the
// optional calculation is used, else the regular total.
void DetailCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
// One row per form: what the data entry form prints from the database. Where the form
// prints an entry line (an empty text, an amount of 0, no date) the field is empty.
void EntryFormCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
// One row per election form: federal or Quebec, the vehicle it was printed for, and the
// company's second name line.
void ElectionCsv(Recordset &rows, const CsvContext &context, CsvTable &table);
