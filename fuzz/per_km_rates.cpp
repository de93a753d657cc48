// The per-user settings store from which start-up reads the four per-km rates and the
// company current at the last exit: the input is the whole store file. Whatever it
// holds, each rate ends up a number the rate box would accept (0 to 0.99).
#include "FuzzSupport.h"
#include "OpenDatabase.h"
#include "PerKmRates.h"
#include "ProgramState.h"
#include "Settings.h"

#include <QDir>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::SetUp();
    Fuzz::WriteFile(QDir(SettingsFolder()).filePath(ApplicationTitle + QStringLiteral(".ini")),
                    QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    LoadPerKmRates();
    for (float rate : {KmRateThisYear, KmRateThisYearSman, KmRateNextYear, KmRateNextYearSman})
        FUZZ_CHECK(std::isfinite(rate) && rate >= 0.0f && rate <= 0.99f, QString::number(rate));
    (void)SavedCompanyNumber();
    return 0;
}
