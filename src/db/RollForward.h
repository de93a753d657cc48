#pragma once

#include <QString>

// Rolls this year's file "Tlv2001.mdb" (a fresh copy of last year's, not open) one
// year on. Asks once whether last year's planning figures become this year's current
// figures (Yes) or current figures start at zero (No); the new planning year starts at
// zero, except the days available in 2002, computed from the vehicle's dates. A
// company's planned average cost, when above zero, becomes its current one either way.
// A failure ends the update where it happened ("TlvW.RollForward"); the records
// already rolled keep their new values.
void RollForward();

// The question asked before the update.
QString RollForwardQuestion();
