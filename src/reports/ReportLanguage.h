#pragma once

#include "Language.h"
#include "Value.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The language a report is printed in, which may differ from the interface's: a
// bilingual bureau prints an English employee's form from a French interface. A run
// sets it for the reports it draws (ReportLanguageScope); the reports write their
// texts, amounts and dates in it.

// The language of the reports being drawn: the interface's outside a run.
Language ReportLanguage();
// The locale the reports' amounts and dates are written with.
QLocale ReportLocale();

// Reports drawn while it lives are in `language`; the one before comes back after.
class ReportLanguageScope {
  public:
    explicit ReportLanguageScope(Language language);
    ~ReportLanguageScope();
    ReportLanguageScope(const ReportLanguageScope &) = delete;
    ReportLanguageScope &operator=(const ReportLanguageScope &) = delete;

  private:
    bool m_had;
    Language m_before;
};

// A text of the "Reports" context in the report's language. Mark the source with
// QT_TRANSLATE_NOOP("Reports", "...") so that the catalogue has it; a source that needs
// two translations has a disambiguation (QT_TRANSLATE_NOOP3's second text).
QString ReportText(const char *source, const char *disambiguation = nullptr);

// A vehicle's description as a report prints it: the name the report work table gives a
// row of combined vehicles ("COMBINED VEHICLES") in the report's language; any other
// value as it is.
Value ReportDescription(const Value &description);

// Amounts and dates as the report's language writes them.
QString ReportDollars(const Value &value);
QString ReportCents(const Value &value);
QString ReportInt(const Value &value);
QString ReportLong(const Value &value);
// Money with the dollar sign where the language writes one ("1 234 $" in French).
QString ReportMoney(const Value &value);
QString ReportMoneyCents(const Value &value);
QString ReportDate(const Value &value);
// A number as a plain text, without separators, with the language's decimal separator
// ("1234.5", "1234,5").
QString ReportPlain(const Value &value);
QString ReportDate4(const Value &value);
