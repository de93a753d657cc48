#pragma once

#include "Currency.h"

#include <QStringView>
#include <optional>

// An amount of money kept as text in an old file, read the way people write amounts in
// English or in French: "12.50", "$1,234.56", "(12.50)", "12,50 $", "1 234,56 $". A
// comma followed by other than exactly three digits is a decimal comma; otherwise a
// comma separates thousands. nullopt when the text is no amount ("lots", the empty
// text); failure 6 when the amount is beyond the range of money.
std::optional<Currency> ReadStoredAmount(QStringView text);
