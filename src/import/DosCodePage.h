#pragma once

#include <QByteArrayView>
#include <QString>

// The DOS files carry no code page of their own unless their language driver byte
// names one; their texts are then read in the code page the user chose, 850 unless
// told otherwise.
namespace DosCodePage {
constexpr int Multilingual = 850;
constexpr int CanadianFrench = 863;
constexpr int UnitedStates = 437;
} // namespace DosCodePage

// The code page a dBASE language driver byte names, or 0 when it names none (0, or a
// value we do not know).
int CodePageOfLanguageDriver(int languageDriver);

// The bytes decoded from the IBM/Windows code page `codePage` ("CP850" to iconv).
// A byte the code page does not define becomes U+FFFD. Failure 5 (invalid procedure
// call) for a code page the system cannot convert.
QString DecodeDos(QByteArrayView bytes, int codePage);
