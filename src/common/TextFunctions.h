#pragma once

#include "Value.h"

#include <QChar>
#include <QString>

// Text routines of the shared module `Functions`. A failure goes through the standard
// error tail under "Functions.<name>", except in StripFileName, which ignores it.

// Null gives the empty text; numbers and money read with the locale's decimal
// separator and no thousands separators, dates in the short date style with the full
// year, yes/no as "True" or "False".
QString CStrX(const Value &value);
// True when the value is null or its text is empty once blanks are trimmed off.
bool IsEmptyString(const Value &value);

// The keystroke filter of numeric text boxes: whether the typed character `keyCode` is
// allowed under the class letters (any case): "F" file-name characters, "N" numbers,
// "P" telephone, "Z" no decimals, "+" no minus sign, "Y" yes/no. Backspace, Tab and
// Enter always pass. A rejected key sounds ErrorSound and gives false.
bool IsValidKey(QChar keyCode, const QString &classes);

// The larger / smaller of two values; on equal values, or when either is null, b.
// Numbers (and numeric texts) compare by value, dates by date, anything else as text
// without regard to case.
Value Maximum(const Value &a, const Value &b);
Value Minimum(const Value &a, const Value &b);

// The text (null counts as empty) padded with blanks and cut to `width` characters.
QString PadR(const Value &text, int width);
// Replaces `find` (compared without regard to case) by `replace` until the text holds
// no `find` at all. An empty `find` leaves the text as it is; a `replace` that itself
// contains `find` is put in once for each occurrence of the original text.
QString StrTran(const Value &text, const QString &find, const QString &replace = QString());
// The folder part of a path: what comes before the last "\" or "/", or the empty text.
QString StripFileName(const Value &path);
