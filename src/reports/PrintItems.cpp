/*
 * Page size in inches: portrait is 8.5 inches wide; landscape swaps width and height, so Legal
 * landscape is 14 by 8.5.
 */
#include "PrintItems.h"

namespace {
constexpr double LetterLength = 11;
constexpr double LegalLength = 14;
constexpr double PaperWidth = 8.5;

double Length(int paperSize)
{
    return paperSize == 1 ? LetterLength : LegalLength;
}
} // namespace

double PaperSetup::widthInches() const
{
    return orientation == 1 ? PaperWidth : Length(paperSize);
}

double PaperSetup::heightInches() const
{
    return orientation == 1 ? Length(paperSize) : PaperWidth;
}
