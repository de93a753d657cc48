#pragma once

#include "EmployeeBenefit.h"

// The benefit terms of the current employee as stored (its salesperson and optional
// calculation flags) with the current company's stored average costs. Without a
// current employee or company, the missing parts are false and 0.
BenefitTerms CurrentBenefitTerms();
// True when the current employee's stored province is "QC" (without regard to case).
bool CurrentEmployeeInQuebec();
