#pragma once

#include <QString>

// The four per-km rates of the operating cost benefit, in single precision: the
// standard and the salesperson rate of the current (2001) and the planning (2002)
// year. They are per user: kept in the settings store under ApplicationTitle, section
// "Factors", each under its own name as key, as the text of the number ("0.16").
extern float KmRateThisYear;
extern float KmRateThisYearSman;
extern float KmRateNextYear;
extern float KmRateNextYearSman;

constexpr float DefaultKmRate = 0.16f;
constexpr float DefaultKmRateSman = 0.13f;

// Sets the four rates to their defaults (0.16, 0.13, 0.16, 0.13); writes nothing.
// Failures: "TlvW.SetConstants".
void SetConstants();

// The start-up step: SetConstants, then each rate from the settings store, with the
// default just set where the store holds none, or holds no rate from 0 to 0.99.
void LoadPerKmRates();

// Asks for the four rates in turn with GetPerKmRate, each answer taking effect at
// once, then writes all four to the settings store. Failures: "TlvW.GetConstants".
void GetConstants();

// Asks for one rate in an input box titled "Enter per km rate for operating cost
// benefit calculation", offering `currentRate`. An empty answer (or Cancel) gives
// `currentRate`; a text that is no number, or a number outside 0 to 0.99, is refused
// with a message and the box shows again. Failures: "TlvW.GetPerKmRate", 0.
float GetPerKmRate(const QString &prompt, float currentRate);

// The File menu's "Reset per km rates to default rates": asks (Yes is the default);
// on Yes sets the defaults and asks for each rate with the default offered, then
// writes all four. Returns whether the user answered Yes.
// Failures: "MainScrn.mnuFileResetConstants_Click", false.
bool ResetPerKmRates();
