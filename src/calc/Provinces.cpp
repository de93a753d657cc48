/*
 * Keeps the list of province codes that the screens fill their combo boxes from and that IsProv
 * checks entries against. ProvSetup must run first, since the other functions read ProvinceList as
 * it stands.
 */
#include "Provinces.h"

#include <QCoreApplication>

#include "ErrorHandling.h"
#include "IniFile.h"
#include "Prompts.h"

QStringList ProvinceList;

void ProvSetup()
{
    GuardedVoid(QStringLiteral("TlvW.ProvSetup"), [] {
        ProvinceList.clear();
        for (const char *code : {"AB", "BC", "MB", "NB", "NF", "NS", "NT", "ON", "PE", "QC", "SK", "YT"})
            ListSetup(ProvinceList, QString::fromLatin1(code));
    });
}

void LoadComboProv(const std::function<void(const QString &)> &addItem)
{
    GuardedVoid(QStringLiteral("TlvW.LoadComboProv"), [&] {
        for (const QString &code : std::as_const(ProvinceList))
            addItem(code);
    });
}

bool IsQuebecProv(const QString &prov)
{
    return prov.compare(QLatin1String("QC"), Qt::CaseInsensitive) == 0;
}

bool IsProv(const QString &code)
{
    return Guarded(QStringLiteral("TlvW.IsProv"), false, [&] {
        for (const QString &entry : std::as_const(ProvinceList)) {
            // Only each entry's first two characters are compared with the whole code, with case
            // ignored.
            if (entry.left(2).compare(code, Qt::CaseInsensitive) == 0)
                return true;
        }
        // The message is shown here, so callers get only the false.
        MsgBox(QCoreApplication::translate("Calc", "Please enter a valid province code."), MsgButtons::OK,
               MsgIcon::Exclamation, QCoreApplication::translate("Calc", "Province code invalid"));
        return false;
    });
}
