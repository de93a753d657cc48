#pragma once

#include <functional>

class Database;
class Recordset;

// In the record being added or edited, sets every null yes/no field to false and every
// null field of another type except date, text and memo to 0; dates and texts stay
// null, and so does a field the engine numbers itself. Does not write the record.
// Returns the number of values set.
int FixNullFlds(Recordset &set);

// What the scan of the whole file tells the screen and asks it.
struct NullScanCallbacks {
    // The share of the tables begun, 0 to 100, as each table starts.
    std::function<void(int percent)> gauge;
    // Asked every 20 records: true stops the scan there.
    std::function<bool()> stopRequested;
};

// Replaces the null yes/no and numeric values (FixNullFlds) in every record of every
// table of the file except the hidden and system ones, in one transaction. A stop
// keeps the replacements made so far. A failure undoes the scan and raises it.
// Returns the number of values replaced.
int FixDbNullFlds(Database &db, const NullScanCallbacks &callbacks = {});
