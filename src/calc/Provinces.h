#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The twelve province codes, in the order the province boxes list them:
// AB, BC, MB, NB, NF, NS, NT, ON, PE, QC, SK, YT. Filled by ProvSetup at start-up.
extern QStringList ProvinceList;

// Fills ProvinceList. It starts from an empty list, so calling it again does not
// repeat the codes. Failures: "TlvW.ProvSetup".
void ProvSetup();

// Hands every code of ProvinceList, in list order, to `addItem`; the screens pass a
// function that adds the code to their province combo box. Failures: "TlvW.LoadComboProv".
void LoadComboProv(const std::function<void(const QString &)> &addItem);

// True for Quebec's code "QC", in any case: the one test of a stored or chosen
// province for Quebec.
bool IsQuebecProv(const QString &prov);

// True when `code` is one of ProvinceList, without regard to case ("qc" is valid).
// Otherwise shows "Please enter a valid province code." titled "Province code invalid"
// with the exclamation icon and gives false. Failures: "TlvW.IsProv", false.
bool IsProv(const QString &code);
