/*
 * Finds the record screens (Employee, Company, Vehicle) by window name, creates one from a
 * name-to-factory table when it is not open, and runs their save questions. OpenScreen only finds
 * an existing window, while BringScreenForward falls back to the table. A screen that is not open
 * asks nothing.
 */
#include "RecordScreen.h"

#include "Employee.h"

#include "Company.h"

#include "Vehicle.h"

#include "Prompts.h"
#include "WindowFunctions.h"

#include <QHash>

namespace {

using Factory = std::function<RecordScreen *()>;

// One line per screen: how the screen of that name is created.
const QHash<QString, Factory> &Factories()
{
    // A function-local static, built once on first use. A name not in it gives an empty Factory.
    static const QHash<QString, Factory> factories{
        {QStringLiteral("Employee"), [] { return new Employee; }},
        {QStringLiteral("Company"), [] { return new Company; }},
        {QStringLiteral("Vehicle"), [] { return new Vehicle; }},
    };
    return factories;
}

int AskSaveOn(const QString &name)
{
    RecordScreen *screen = OpenScreen(name);
    // A closed screen gives NothingAsked, which is never treated as a cancel.
    return screen ? screen->AskSave() : NothingAsked;
}

} // namespace

RecordScreen *OpenScreen(const QString &name)
{
    return qobject_cast<RecordScreen *>(FindWindow(name));
}

RecordScreen *BringScreenForward(const QString &name)
{
    // When the window is already open it is focused and returned, so no second copy is created.
    if (SetFocusTo(name))
        return OpenScreen(name);
    const Factory create = Factories().value(name);
    if (!create)
        return nullptr;
    RecordScreen *screen = create();
    screen->show();
    return screen;
}

int AskSaveCompany()
{
    return AskSaveOn(QStringLiteral("Company"));
}

int AskSaveEmployee()
{
    return AskSaveOn(QStringLiteral("Employee"));
}

int AskSaveVehicle()
{
    return AskSaveOn(QStringLiteral("Vehicle"));
}

bool AskSaveRecordScreens()
{
    // The && chain short-circuits. Vehicle is asked first, then Employee, then Company, and a
    // Cancel stops the later questions.
    return AskSaveVehicle() != MsgAnswer::Cancel && AskSaveEmployee() != MsgAnswer::Cancel &&
           AskSaveCompany() != MsgAnswer::Cancel;
}
