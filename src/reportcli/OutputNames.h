#pragma once

#include "CliOptions.h"

#include <QString>

// The name of the file for one company's report: the company's number and name, the
// report and the year, as in "12 Acme Ltd summary 2001.pdf". Only letters, digits,
// blanks and . , - _ & ( ) + are kept from the company's name; any other character
// (a slash, a quote, a control character) becomes "_", so that every name is a valid
// file name here and on the bureau's other systems. The number keeps two companies of
// one name apart.
QString ReportFileName(int companyNumber, const QString &companyName, const QString &report, int year,
                       OutputFormat format);
